#pragma once

// What makes the sound behind PlaySoundA: it starts a recording and says,
// from whatever thread it runs on, when the recording has been heard. The
// waiting, and what the program does meanwhile, belong to the caller.

namespace core {

class SoundListener {
public:
    // Called once per started sound, from any thread: `heard` is false when
    // the output went away before the end.
    virtual void soundEnded(bool heard) = 0;

protected:
    ~SoundListener() = default;
};

struct SoundStart {
    enum class Outcome {
        File,         // the named file is playing
        DefaultSound, // it cannot be played; the default sound is playing instead
        NoOutput,     // nothing can be heard; nothing was started
    };
    Outcome outcome = Outcome::NoOutput;
    double seconds = 0; // how long the sound lasts, as far as known
};

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // Starts `name` (from the working directory), or the default sound in its
    // place, and returns at once. `listener` hears the end unless the start
    // reports NoOutput: once the last sample has been heard, or, when another
    // sound is `followed` right after this one (a reading), a little before,
    // so that the next can be started behind it without silence between them.
    virtual SoundStart start(const char* name, SoundListener& listener, bool followed) = 0;
    // The caller stopped waiting (the output stalled): stop at once, forget
    // the listener and let the output go, to be opened anew next time.
    virtual void abandon() = 0;
    // Nothing has played for a while: let the output go. The next start
    // opens it again.
    virtual void release() = 0;
    // Makes the output ready ahead of the first sound. Safe from any thread
    // and at the same time as start().
    virtual void prepare() {}
};

} // namespace core
