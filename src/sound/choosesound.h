#pragma once

// What a start plays, whatever the output: the named recording, read as it
// plays, or the default sound in its place when the recording cannot be
// played (missing, not a file, not a wave file, cut short, empty).

#include "core/soundbackend.h"
#include "sound/wavesource.h"

#include <memory>

namespace sound {

struct ChosenSound {
    std::unique_ptr<FrameSource> source; // never null
    core::SoundStart start;              // File or DefaultSound, and the length
};

ChosenSound chooseSound(const char* name);

} // namespace sound
