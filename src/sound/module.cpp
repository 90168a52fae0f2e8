// The entry point the program looks up when it loads the sound module.
// QIRAZO_SOUND_EXPORT is set by the build: the platform's way of exporting a
// symbol from a shared library.

#include "sound/output.h"

extern "C" QIRAZO_SOUND_EXPORT core::SoundBackend* qirazo_sound_backend() {
    return &sound::platformOutput();
}
