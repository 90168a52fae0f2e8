#include "sound/choosesound.h"

#include "core/chime.h"

#include <cstdint>
#include <vector>

namespace sound {
namespace {

// Made once, in the output format, the first time it is needed.
const std::vector<std::int16_t>& defaultSound() {
    static const std::vector<std::int16_t> chime = core::chimeSamples(kOutputRate, kOutputChannels);
    return chime;
}

} // namespace

ChosenSound chooseSound(const char* name) {
    using Outcome = core::SoundStart::Outcome;
    ChosenSound chosen;
    chosen.source = WaveSource::open(name);
    chosen.start.outcome = chosen.source ? Outcome::File : Outcome::DefaultSound;
    if (!chosen.source)
        chosen.source = std::make_unique<MemorySource>(defaultSound());
    chosen.start.seconds = chosen.source->seconds();
    return chosen;
}

} // namespace sound
