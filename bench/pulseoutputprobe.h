#pragma once

// The playback benchmark's view into the sound output: how the stream fared,
// which the program itself never asks.

#include "sound/pulseoutput.h"

namespace sound {

class PulseOutputProbe {
public:
    static auto stats(PulseOutput& output) { return output.stats(); }
};

} // namespace sound
