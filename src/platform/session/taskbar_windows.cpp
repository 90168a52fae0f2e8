#include "platform/session/taskbar.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

// Windows gives a task-bar button to every visible top-level window without
// an owner. An owned window has none, but stays above its owner; so the
// owner is a window of its own that is never shown, as the program's
// invisible application window was on the desktop it was designed for. It
// is the toolkit's transient parent, which the toolkit makes the owner as
// it shows the window (an owner set behind its back would be reset then).
QWindow* hiddenOwner() {
    static QWindow* const owner = [] {
        auto* w = new QWindow;
        w->create();
        return w;
    }();
    return owner;
}

} // namespace

void leaveOutOfTaskBar(QWidget* window) {
    // The offscreen platform of the tests has no Windows windows.
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return;
    if (QWindow* handle = window->windowHandle())
        handle->setTransientParent(hiddenOwner());
}

} // namespace platform
