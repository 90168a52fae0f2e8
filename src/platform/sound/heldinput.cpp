/*
 * Holds back user input while closeRequested pumps events, through a filter installed on the whole
 * application. The filter acts only while m_reading is set. Close events for the watched window
 * are swallowed and remembered. Input events are cloned, stored with their receiver, and replayed
 * by giveBack.
 */
#include "platform/sound/heldinput.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

namespace platform {
namespace {

// What the user does with the mouse, the keyboard, a pen or a touch screen:
// what the toolkit itself holds back during a sound.
bool isUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

} // namespace

HeldInput::HeldInput(QWindow* window) : m_window(window) {
    // An application-level filter sees every object's events before the receiver does.
    QCoreApplication::instance()->installEventFilter(this);
}

HeldInput::~HeldInput() {
    // The application object may already be gone when this is destroyed.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool HeldInput::closeRequested() {
    // Once a close has been seen, no more events are read or held.
    if (!m_closeRequested) {
        m_reading = true;
        // Twice: what the first pass takes from the display is delivered in
        // the second.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        m_reading = false;
    }
    return m_closeRequested;
}

void HeldInput::giveBack() {
    // The list is emptied before replaying, so input held by a nested read during a replay is kept
    // for a later giveBack.
    auto held = std::exchange(m_held, {});
    for (auto& [receiver, event] : held) {
        // The QPointer is null if the receiver was deleted meanwhile, and its event is dropped.
        if (receiver)
            QCoreApplication::sendEvent(receiver, event.get());
    }
}

bool HeldInput::eventFilter(QObject* receiver, QEvent* event) {
    // Events sent by the program, including giveBack's own sendEvent, are not spontaneous, so they
    // pass and replayed input is never held again.
    if (!m_reading || !event->spontaneous())
        return false;
    if (event->type() == QEvent::Close && m_window && receiver == m_window) {
        m_closeRequested = true;
        return true;
    }
    if (isUserInput(event->type())) {
        // The filtered event is destroyed after delivery, so a copy is kept.
        m_held.emplace_back(receiver, event->clone());
        return true;
    }
    return false;
}

} // namespace platform
