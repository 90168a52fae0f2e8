#pragma once

// The desktop's own event sounds: the freedesktop sound theme through
// libcanberra on Linux, the sound scheme of the Control Panel on Windows.
// Asynchronous; a sound the desktop does not have is not heard, and nothing
// is reported.

namespace platform {

// Stops the event sound this program started last, if it still plays, and
// starts the one named by the freedesktop id `eventId`.
void playDesktopSound(const char* eventId);

} // namespace platform
