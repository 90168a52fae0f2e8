/*
 * Routes test playback through the player that sdlSoundPlayer returns, and closes the sound device
 * when asked.
 */
#include "serverbackend.h"

#include "playsound.h"
#include "sdlplayer.h"

namespace testbackend {

void useServerBackend() {
    platform::setSoundPlayer(&platform::sdlSoundPlayer());
}

void releaseDevice() {
    platform::closeSoundDevice();
}

} // namespace testbackend
