/*
 * Decides which key presses count as Enter on a button, and lets a button that is not subclassed
 * click on them through an event filter the button owns.
 */
#include "platform/controls/enterpress.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace platform {
namespace {

class EnterClicks : public QObject {
public:
    explicit EnterClicks(QAbstractButton* button) : QObject(button), m_button(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_button && event->type() == QEvent::KeyPress &&
            pressesFocusedButton(*static_cast<QKeyEvent*>(event))) {
            m_button->click();
            // The key is used up, so the button's own key handling never sees it.
            return true;
        }
        return false;
    }

private:
    QAbstractButton* m_button;
};

} // namespace

bool pressesFocusedButton(const QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    const auto mods =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Keypad Enter counts as Return; other modifiers such as Meta are ignored.
    return enter && mods == Qt::NoModifier && !event.isAutoRepeat();
}

void clickOnEnter(QAbstractButton* button) {
    button->installEventFilter(new EnterClicks(button));
}

} // namespace platform
