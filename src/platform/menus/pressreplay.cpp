#include "platform/menus/pressreplay.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace platform {
namespace {

// Gives `e` as a `type` to `window`, at the same place on the screen.
void sendTo(QWindow* window, QEvent::Type type, const QMouseEvent& e) {
    const QPointF global = e.globalPosition();
    const QPointF local = window->mapFromGlobal(global);
    QMouseEvent out(type, local, local, global, e.button(), e.buttons(), e.modifiers(),
                    e.pointingDevice());
    out.setTimestamp(e.timestamp());
    QCoreApplication::sendEvent(window, &out);
}

} // namespace

bool PressReplay::replay(QWidget* from, const QMouseEvent& press) {
    m_from = nullptr;
    m_fromWindow = nullptr;
    m_to = nullptr;
    QWidget* under = QApplication::widgetAt(press.globalPosition().toPoint());
    if (!under)
        return false;
    QWidget* top = under->window();
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != top)
        return false;
    QWindow* window = top->windowHandle();
    if (!window)
        return false;
    // The window system never saw the click (the drop-down held the mouse),
    // so the window it was made on is brought forward here.
    if (!top->isActiveWindow()) {
        top->activateWindow();
        top->raise();
    }
    m_from = from;
    m_fromWindow = from->windowHandle();
    m_to = window;
    // Sent at once, not posted: the release is already on its way, and it
    // must find the press delivered, or the button would stay down.
    sendTo(window, QEvent::MouseButtonPress, press);
    return true;
}

bool PressReplay::passOnRelease(QObject* watched, QEvent* event) {
    if (!m_to || event->type() != QEvent::MouseButtonRelease)
        return false;
    const QPointer<QWindow> to = m_to;
    m_to = nullptr;
    // Where the window system sent it: the drop-down's window, met first,
    // or the drop-down (a release given to it some other way).
    if (!watched || (watched != m_fromWindow && watched != m_from))
        return false;
    sendTo(to.data(), QEvent::MouseButtonRelease, *static_cast<QMouseEvent*>(event));
    return true;
}

} // namespace platform
