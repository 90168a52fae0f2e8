#pragma once

// Where a key sits on the keyboard, whatever the layout makes it type.

#include <cstdint>

class QKeyEvent;

namespace platform {

// The key's X keycode (its evdev code + 8), the numbering usKeyAt reads.
std::uint32_t keyPlaceOf(const QKeyEvent& event);

} // namespace platform
