// The entry point the program looks up when it loads the sound module.

#include "sound/pulseoutput.h"

extern "C" __attribute__((visibility("default"))) core::SoundBackend* qirazo_sound_backend() {
    static sound::PulseOutput output;
    return &output;
}
