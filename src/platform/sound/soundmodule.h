#pragma once

// The sound backend the program plays through: a module beside the executable,
// so that the audio libraries cost nothing until the window is up.

#include "core/soundbackend.h"

namespace platform {

// The program's backend, loaded from the sound module next to the executable
// on first use. When the module cannot be loaded every call fails, as without
// any sound output.
core::SoundBackend& defaultSoundBackend();

// Loads the sound module and makes the output ready on a thread of its own,
// so that the first sound does not wait for it. Returns at once.
void prepareSoundInBackground();

} // namespace platform
