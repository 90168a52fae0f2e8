#pragma once

// Before the application object is made: tells the toolkit which way to reach
// the screen in this session (core::platformOrder), unless the user has.

namespace platform {

void choosePlatform();

} // namespace platform
