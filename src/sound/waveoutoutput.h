#pragma once

// Sound out through the Windows waveOut API (winmm): one device opened at
// 48 kHz, 16-bit stereo, kept while sounds follow each other and closed when
// idle. A few short buffers are kept queued, filled from the recording by a
// thread of the output's own as the device hands them back; each recording
// is queued right behind the previous one, so that a reading plays without
// silence between letters. A buffer the device has handed back (WHDR_DONE)
// has been played, as far as the API tells: the end of a sound is its last
// buffer handed back.

#include "core/soundbackend.h"
#include "sound/wavesource.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace sound {

// kBuffers buffers of kBufferMs each are queued at most; a sound that
// another follows counts as heard once no more than kLeadMs of it is left
// queued, so that the next is queued behind it before the device runs dry.
inline constexpr int kWaveBuffers = 5;
inline constexpr int kWaveBufferMs = 20;
inline constexpr int kWaveLeadMs = 40;
// Silence queued behind the last sound: the device hands a buffer back a
// little before the sink has played all of it (under Wine, once it has passed
// it on to the sound server), and plays a last piece shorter than its period
// only once more comes behind it.
inline constexpr int kWaveTailMs = 40;

class WaveOutOutput final : public core::SoundBackend {
public:
    WaveOutOutput();
    ~WaveOutOutput() override;
    WaveOutOutput(const WaveOutOutput&) = delete;
    WaveOutOutput& operator=(const WaveOutOutput&) = delete;

    core::SoundStart start(const char* name, core::SoundListener& listener, bool followed) override;
    void abandon() override;
    void release() override;
    void prepare() override;

private:
    struct Buffer;

    // These run with mutex_ held.
    bool open();
    void close();
    // Hands back what the device has played and queues what the sound has
    // next; returns the listener to tell (outside the lock), if it is time.
    core::SoundListener* step(bool& heard);
    void collect();
    void feed();
    bool queue(Buffer& b, std::size_t frames, std::uint64_t sound);
    bool playedOut() const; // nothing is queued
    // Until what is queued has been played, and the tail behind the last
    // sound, so that the device can be closed; at most kPlayOutTimeout.
    void playOut(std::unique_lock<std::mutex>& lock);
    core::SoundListener* finish();

    void run(); // the feeding thread

    std::mutex mutex_;
    std::condition_variable quiet_; // nothing is queued any more
    void* device_ = nullptr;        // HWAVEOUT
    void* wake_ = nullptr;          // an event: a buffer is done, or there is work
    std::vector<std::unique_ptr<Buffer>> buffers_;

    std::unique_ptr<FrameSource> source_;
    core::SoundListener* listener_ = nullptr;
    bool followed_ = false;
    bool exhausted_ = false;       // the sound has been read to its end and queued
    bool failed_ = false;          // the device refused a buffer: the sound cannot end heard
    bool tailed_ = true;           // nothing was queued since the last tail of silence
    std::size_t tailLeft_ = 0;     // frames of that tail still to queue
    std::uint64_t sound_ = 0;      // the sound now playing, counted from 1
    std::size_t queuedFrames_ = 0; // of the sound now playing, not yet handed back
    bool stop_ = false;
    std::thread thread_;
};

} // namespace sound
