#pragma once

// Playback of wave files by name, in the shape of the Windows multimedia call
// the program was designed around: PlaySoundA(name, nullptr, SND_FILENAME)
// plays the file to its end and only then returns. The waiting, and the input
// held meanwhile, belong to the playback gate (playbackgate.h).

inline constexpr unsigned SND_FILENAME = 0x20000;

// Plays the wave file `name` (looked up from the working directory) and
// returns once the last sample has been heard. A file that cannot be played is
// replaced by the default sound. Returns false when the named file did not
// play. A call made while another sound is playing returns false at once:
// sounds never nest.
bool PlaySoundA(const char* name, void* module, unsigned flags);
