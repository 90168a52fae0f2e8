#include "platform/commands/keyplace.h"

#include <QKeyEvent>

namespace platform {

// On X11 the native scan code is the X keycode; natively on Wayland it is the
// same number of the compositor's keymap.
std::uint32_t keyPlaceOf(const QKeyEvent& event) {
    return event.nativeScanCode();
}

} // namespace platform
