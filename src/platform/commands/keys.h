#pragma once

// What a key stands for when it names a command or a menu. The actions'
// shortcut keys and the menu bar's access keys both ask here, so a key means
// the same to both under every keyboard layout.

#include <cstdint>

class QKeyEvent;

namespace platform {

// The virtual-key code of a key press: for a letter or digit its upper-case
// Latin character, for Delete the Delete code, 0 for any other key. A key
// that types a letter of the Latin script counts as that letter (on a French
// keyboard the key that types a is A); a key that types a letter of another
// script (an Arabic layout) counts as the letter at its place on a US
// keyboard, as the desktop the program was designed for does.
std::uint16_t virtualKeyOf(const QKeyEvent& event);

// The letter or digit of a key, as virtualKeyOf finds it, or 0 for any other
// key: what access keys are compared with.
char accessCharOf(const QKeyEvent& event);

// The shortcut number of a key press, or 0 for a key no shortcut can name.
std::uint16_t shortcutOf(const QKeyEvent& event);

// The letter or digit on the key with X keycode `keycode` (evdev code + 8)
// on a US keyboard, or 0.
char usKeyAt(std::uint32_t keycode);

} // namespace platform
