#include "platform/commands/keyplace.h"

#include <QKeyEvent>

namespace platform {

// Windows hands over the keyboard's own scan code, which for the letter and
// digit keys is the evdev code; the X keycode is 8 more.
std::uint32_t keyPlaceOf(const QKeyEvent& event) {
    const std::uint32_t scanCode = event.nativeScanCode();
    return scanCode == 0 ? 0 : scanCode + 8;
}

} // namespace platform
