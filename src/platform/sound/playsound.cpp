/*
 * Hands file-name requests to the playback gate. A null name or a call without SND_FILENAME fails.
 */
#include "platform/sound/playsound.h"

#include "platform/sound/playbackgate.h"

bool PlaySoundA(const char* name, void* /*module*/, unsigned flags) {
    if (name == nullptr || (flags & SND_FILENAME) == 0)
        return false;
    return platform::playSound(name);
}
