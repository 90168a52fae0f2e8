#pragma once

// Work that needs the window to have the keyboard. On Wayland a drop-down
// menu is a window of its own: when it closes, the program is left without
// the keyboard until the compositor hands it back to the window below, a
// moment later (seen with KWin and Qt 6.4). Whatever works on the window's
// focused control in that moment finds none.

#include <chrono>
#include <functional>

class QWidget;

namespace platform {

// Runs `work` at once if `window` is the active window; otherwise once it is
// active again and has given the focus back to its focused control, or when
// `limit` has passed without that.
void runWhenActive(QWidget* window, std::function<void()> work, std::chrono::milliseconds limit);

} // namespace platform
