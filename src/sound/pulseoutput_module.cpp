#include "sound/output.h"
#include "sound/pulseoutput.h"

namespace sound {

core::SoundBackend& platformOutput() {
    // Destroyed when the program ends, after the end of the last sound has
    // been heard (see ~PulseOutput()).
    static PulseOutput output;
    return output;
}

} // namespace sound
