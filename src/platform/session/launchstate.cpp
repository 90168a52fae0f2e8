#include "platform/session/launchstate.h"

#include <QByteArray>

namespace platform {

// The X11 launch conventions for a window that starts iconic or maximised.
Qt::WindowState launchState(int argc, char** argv) {
    Qt::WindowState state = Qt::WindowNoState;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "-iconic" || arg == "--minimized")
            state = Qt::WindowMinimized;
        else if (arg == "--maximized")
            state = Qt::WindowMaximized;
    }
    return state;
}

} // namespace platform
