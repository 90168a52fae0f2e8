#pragma once

// Sound out through the PulseAudio client library, which PulseAudio and
// PipeWire's PulseAudio layer both serve. One playback stream, kept while
// sounds follow each other and let go when idle; its server-side buffer is
// sized for a busy machine, and each recording is written right behind the
// previous one, so that a reading plays without silence between letters.

#include "core/soundbackend.h"
#include "sound/wavesource.h"

#include <chrono>
#include <cstdint>
#include <memory>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;
struct pa_operation;
struct pa_time_event;
struct pa_mainloop_api;
struct timeval;

namespace sound {

// The stream's buffer, asked of the server. The server plays from a buffer
// of kBufferMs in all (its own part included) and asks for more every
// kRequestMs; a sound that another follows counts as heard when no more than kLeadMs of it is
// left in the stream, so that the next recording can be written behind it
// before the stream runs dry. PipeWire's PulseAudio layer plays nothing of a
// cycle (a quantum, 21 ms by default) for which it holds less than a whole
// cycle of sound, unless the stream is drained: the next recording must be
// there a cycle ahead, and the end of the last one is played by draining.
inline constexpr int kBufferMs = 100;
inline constexpr int kRequestMs = 10;
inline constexpr int kLeadMs = 40;

class PulseOutput final : public core::SoundBackend {
public:
    PulseOutput();
    ~PulseOutput() override;
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    core::SoundStart start(const char* name, core::SoundListener& listener, bool followed) override;
    void abandon() override;
    void release() override;
    void prepare() override;

private:
    // How the stream has fared, read by the playback benchmark through
    // PulseOutputProbe (bench/pulseoutputprobe.h) and by nothing else.
    friend class PulseOutputProbe;
    // Underruns while a sound was being written, and when the last sound's
    // first piece was written.
    struct Stats {
        std::uint64_t underruns = 0;
        std::chrono::steady_clock::time_point firstWrite; // of the last sound
        // How long before the sink had played the end of the last sound not
        // followed by another that sound was told heard.
        std::chrono::steady_clock::duration toldEarly{};
    };
    Stats stats();

    // All of these run with the main loop's lock held.
    bool connect();
    void disconnect();
    bool ready() const;
    void feed();
    void finish(bool heard);
    void waitFor(const std::chrono::steady_clock::time_point& deadline, auto&& done);
    // Waits as waitFor() for an operation whose callback sets what `done`
    // reads, then cancels it, so that a late answer finds no waiter.
    void awaitOperation(pa_operation* op, const std::chrono::steady_clock::time_point& deadline,
                        auto&& done);
    // Until the sink has played the end of the last sound (or lost it).
    void waitPlayedOut();
    // Before a sound that comes while the one before is being drained:
    // whether the server has already played on past its end.
    void checkDrain();

    static void contextChanged(pa_context* c, void* self);
    static void streamChanged(pa_stream* s, void* self);
    static void writable(pa_stream* s, std::size_t bytes, void* self);
    static void underflow(pa_stream* s, void* self);
    static void drained(pa_stream* s, int success, void* self);
    static void timed(pa_stream* s, int success, void* self);
    static void settled(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* self);
    // The stream has handed all it held to the sink; its end is still to be
    // heard, after the sink's own latency.
    void ranDry();
    // The last sample written has been played by the sink.
    void playedOut();
    void stopSettling();

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    std::size_t targetBytes_ = 0; // the buffer the server granted
    std::size_t heardBytes_ = 0;  // what may be left when a sound counts as heard

    std::unique_ptr<FrameSource> source_;
    core::SoundListener* listener_ = nullptr;
    bool draining_ = false;
    bool followed_ = false;           // the listener is told before the end, see start()
    bool corked_ = false;             // paused by us while nothing plays
    bool dry_ = true;                 // the stream holds nothing more for the sink
    bool quiet_ = true;               // the sink has played everything written
    pa_time_event* settle_ = nullptr; // the end of what the sink still holds
    std::uint64_t writes_ = 0;        // writes so far
    std::uint64_t drainAt_ = 0;       // writes when the last drain was asked for
    bool connecting_ = false;         // a connection is being made, by one thread
    std::chrono::steady_clock::time_point toldHeard_; // when the last sound was told heard
    Stats stats_;
};

} // namespace sound
