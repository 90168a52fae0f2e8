#pragma once

// The real backend for tests on a sound server.
namespace testbackend {

// Puts the program's own backend behind PlaySoundA.
void useServerBackend();
// Lets go of the device, so that the next sound connects anew (to whatever
// server the environment names then).
void releaseDevice();

} // namespace testbackend
