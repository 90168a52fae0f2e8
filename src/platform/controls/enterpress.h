#pragma once

// Enter presses the focused button, as Space does, though no button of the
// program is a default button: the main window's Enter would otherwise reach
// nothing, and the about window's OK would need Space. Held down, Enter
// presses once; with Shift, Ctrl or Alt it is another key.

class QAbstractButton;
class QKeyEvent;

namespace platform {

// Whether the key press is an Enter that presses the button it reaches.
bool pressesFocusedButton(const QKeyEvent& event);

// Lets Enter press `button` while it has the focus; for buttons that are not
// ours to subclass.
void clickOnEnter(QAbstractButton* button);

} // namespace platform
