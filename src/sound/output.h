#pragma once

// The output this platform's sound module plays through, chosen at build
// time: the CMake list builds one of pulseoutput_module.cpp and
// waveoutoutput_module.cpp.

#include "core/soundbackend.h"

namespace sound {

// The one output of the program's run, made on the first call.
core::SoundBackend& platformOutput();

} // namespace sound
