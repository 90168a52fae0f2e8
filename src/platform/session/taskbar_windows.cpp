#include "platform/session/taskbar.h"

#include <QGuiApplication>
#include <QWidget>

#include <windows.h>

namespace platform {
namespace {

// Windows gives a task-bar button to every visible top-level window without
// an owner. An owned window has none, but stays above its owner; so the
// owner is a window of its own that is never shown, as the program's
// invisible application window was on the desktop it was designed for.
HWND hiddenOwner() {
    static const HWND owner = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                                              nullptr, GetModuleHandleW(nullptr), nullptr);
    return owner;
}

} // namespace

void leaveOutOfTaskBar(QWidget* window) {
    // The offscreen platform of the tests has no Windows windows.
    if (QGuiApplication::platformName() != QLatin1String("windows") ||
        !window->testAttribute(Qt::WA_WState_Created))
        return;
    const auto hwnd = reinterpret_cast<HWND>(window->winId());
    if (HWND owner = hiddenOwner())
        SetWindowLongPtrW(hwnd, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
}

} // namespace platform
