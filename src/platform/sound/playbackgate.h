#pragma once

// The one place that knows whether a sound is playing. It starts each sound
// on the backend, waits until the backend says it has been heard (in a nested
// event loop that leaves user input queued, so windows keep painting), and
// holds the program's own actions that must not run inside a sound until it
// is over. It lets the output go once nothing has played for a while.

#include "core/soundbackend.h"

#include <QObject>

#include <functional>

namespace platform {

// Plays `name` through the backend and waits for its end. False when the
// named file did not play (the default sound played instead, there is no
// output, the output went away, or another sound is playing).
bool playSound(const char* name);

// True while a sound is being played and waited for, or a series of sounds
// (SoundSeries) is in progress.
bool soundPlaying();

// For as long as it lives the sounds played are one series (a reading): the
// moments between them count as playing, so nothing held for the sound runs
// there.
class SoundSeries {
public:
    SoundSeries();
    ~SoundSeries();
    SoundSeries(const SoundSeries&) = delete;
    SoundSeries& operator=(const SoundSeries&) = delete;
};

// Runs `action` once no sound is playing: at once when idle, otherwise from
// the event loop after the current sound (in a reading: after the whole
// reading, as each next sound starts before the held action runs). `context`
// bounds its lifetime. Held actions run in the order they were given.
void whenSoundIdle(QObject* context, std::function<void()> action);

// Replaces the backend for the rest of the run (nullptr restores the default)
// and returns the one it replaced.
core::SoundBackend* setSoundBackend(core::SoundBackend* backend);

// How long the output is kept after the last sound.
inline constexpr int kReleaseAfterMs = 5000;

} // namespace platform
