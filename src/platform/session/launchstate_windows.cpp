#include "platform/session/launchstate.h"

#include <windows.h>

namespace platform {

// A shortcut set to "Run: Minimised" or "Maximised", or a program that starts
// this one with a show command, says so in the start-up information.
Qt::WindowState launchState(int, char**) {
    STARTUPINFOW info{};
    info.cb = sizeof info;
    GetStartupInfoW(&info);
    if (!(info.dwFlags & STARTF_USESHOWWINDOW))
        return Qt::WindowNoState;
    switch (info.wShowWindow) {
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
    case SW_MINIMIZE:
    case SW_FORCEMINIMIZE:
        return Qt::WindowMinimized;
    case SW_SHOWMAXIMIZED:
        return Qt::WindowMaximized;
    default:
        return Qt::WindowNoState;
    }
}

} // namespace platform
