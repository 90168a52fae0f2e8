#include "sound/pulseoutput.h"

#include "core/programname.h"
#include "sound/choosesound.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <thread>
#include <utility>

namespace sound {
namespace {

using Clock = std::chrono::steady_clock;

// How long connecting may take before the output counts as absent: a server
// that accepts but never answers must not hold the caller.
constexpr std::chrono::seconds kConnectTimeout{2};
// How long a program that ends right after a sound waits for that sound's end
// to be heard, at most: a server that stops playing must not hold the exit.
constexpr std::chrono::seconds kPlayOutTimeout{2};
// Added to the sink's latency as told, which is measured a little before it
// is read: corked a little late costs a few frames of silence, too early the
// sink drops the end of the sound.
constexpr pa_usec_t kSettleMarginUsec = 10 * PA_USEC_PER_MSEC;

std::uint32_t msToBytes(int ms) {
    return static_cast<std::uint32_t>(kOutputRate / 1000 * ms * kFrameBytes);
}

void forget(pa_operation* op) {
    if (op != nullptr)
        pa_operation_unref(op);
}

class Lock {
public:
    explicit Lock(pa_threaded_mainloop* l) : l_(l) { pa_threaded_mainloop_lock(l_); }
    ~Lock() { pa_threaded_mainloop_unlock(l_); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    pa_threaded_mainloop* l_;
};

} // namespace

PulseOutput::PulseOutput() {
    loop_ = pa_threaded_mainloop_new();
    if (loop_ != nullptr && pa_threaded_mainloop_start(loop_) < 0) {
        pa_threaded_mainloop_free(loop_);
        loop_ = nullptr;
    }
}

PulseOutput::~PulseOutput() {
    if (loop_ == nullptr)
        return;
    {
        const Lock lock(loop_);
        // The background preparation may still be connecting when the
        // program ends; let it finish (it gives up after kConnectTimeout).
        waitFor(Clock::now() + kConnectTimeout, [this] { return !connecting_; });
        // A sound counts as heard a little before its end, and the sink plays
        // what it was handed after that: a program that ends right after a
        // sound (closed during a reading) lets its end be heard before it
        // disconnects, which would make the sink drop it.
        waitPlayedOut();
        listener_ = nullptr;
        disconnect();
    }
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
}

void PulseOutput::waitFor(const Clock::time_point& deadline, auto&& done) {
    // The library's own wait has no timeout: poll instead, unlocked between
    // looks so that the loop thread can run the callbacks.
    while (!done() && Clock::now() < deadline) {
        pa_threaded_mainloop_unlock(loop_);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        pa_threaded_mainloop_lock(loop_);
    }
}

void PulseOutput::awaitOperation(pa_operation* op, const Clock::time_point& deadline, auto&& done) {
    waitFor(deadline, done);
    if (op != nullptr) {
        // Its answer, should it still come, must not reach the waiter's
        // variables once the wait is over.
        pa_operation_cancel(op);
        pa_operation_unref(op);
    }
}

void PulseOutput::waitPlayedOut() {
    waitFor(Clock::now() + kPlayOutTimeout, [this] { return quiet_ || !ready(); });
}

bool PulseOutput::ready() const {
    return context_ != nullptr && pa_context_get_state(context_) == PA_CONTEXT_READY &&
           stream_ != nullptr && pa_stream_get_state(stream_) == PA_STREAM_READY;
}

bool PulseOutput::connect() {
    if (ready())
        return true;
    const auto deadline = Clock::now() + kConnectTimeout;
    // Connecting waits with the lock let go, so another thread (the first
    // sound while the background preparation connects) may get here
    // meanwhile: it waits for that connection instead of tearing it down.
    if (connecting_) {
        waitFor(deadline, [this] { return !connecting_; });
        return ready();
    }
    connecting_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{connecting_};
    disconnect();

    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), core::kProgramName);
    if (context_ == nullptr)
        return false;
    pa_context_set_state_callback(context_, &PulseOutput::contextChanged, this);
    // No autospawn: a desktop without a server has no sound, and a server
    // started here would outlive the program.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        disconnect();
        return false;
    }
    auto contextSettled = [this] {
        const auto s = pa_context_get_state(context_);
        return s == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(s);
    };
    waitFor(deadline, contextSettled);
    if (pa_context_get_state(context_) != PA_CONTEXT_READY) {
        disconnect();
        return false;
    }

    const pa_sample_spec spec{PA_SAMPLE_S16NE, kOutputRate, kOutputChannels};
    stream_ = pa_stream_new(context_, core::kProgramName, &spec, nullptr);
    dry_ = true;
    quiet_ = true;
    if (stream_ == nullptr) {
        disconnect();
        return false;
    }
    pa_stream_set_state_callback(stream_, &PulseOutput::streamChanged, this);
    pa_stream_set_write_callback(stream_, &PulseOutput::writable, this);
    pa_stream_set_underflow_callback(stream_, &PulseOutput::underflow, this);
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<std::uint32_t>(-1);
    attr.tlength = msToBytes(kBufferMs);
    // Playing starts with the first frame written.
    attr.prebuf = kFrameBytes;
    attr.minreq = msToBytes(kRequestMs);
    attr.fragsize = static_cast<std::uint32_t>(-1);
    // The buffer asked for is the whole latency, the server's part included.
    corked_ = true;
    if (pa_stream_connect_playback(
            stream_, nullptr, &attr,
            static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_CORKED),
            nullptr, nullptr) < 0) {
        disconnect();
        return false;
    }
    auto streamSettled = [this] {
        const auto s = pa_stream_get_state(stream_);
        return s == PA_STREAM_READY || !PA_STREAM_IS_GOOD(s);
    };
    waitFor(deadline, streamSettled);
    if (!ready()) {
        disconnect();
        return false;
    }
    const pa_buffer_attr* granted = pa_stream_get_buffer_attr(stream_);
    targetBytes_ = granted ? granted->tlength : attr.tlength;
    const std::size_t request = granted ? granted->minreq : attr.minreq;
    // Heard a cycle of the server ahead, but never before the stream was
    // full once.
    heardBytes_ =
        std::min<std::size_t>(std::max<std::size_t>(request, msToBytes(kLeadMs)), targetBytes_ / 2);
    return true;
}

void PulseOutput::disconnect() {
    stopSettling();
    if (stream_ != nullptr) {
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_set_write_callback(stream_, nullptr, nullptr);
        pa_stream_set_underflow_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
        stream_ = nullptr;
    }
    if (context_ != nullptr) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
    }
}

core::SoundStart PulseOutput::start(const char* name, core::SoundListener& listener,
                                    bool followed) {
    if (loop_ == nullptr)
        return {};
    const Lock lock(loop_);
    // Without an output not even the default sound can be heard: fail at once.
    if (!connect())
        return {};
    checkDrain();
    ChosenSound chosen = chooseSound(name);
    source_ = std::move(chosen.source);
    listener_ = &listener;
    followed_ = followed;
    draining_ = false;
    stats_.firstWrite = Clock::now();
    // A stream paused after its last sound was heard may still count the
    // silence it was played on with (PipeWire pads a drained stream's last
    // cycle): start afresh. A stream that ran dry while the sink still plays
    // the end of the sound before (one told heard early, that another was to
    // follow) is not flushed: that would drop the end from the sink. The
    // first write goes where playing is now, right behind it (see feed()).
    if (dry_ && quiet_)
        forget(pa_stream_flush(stream_, nullptr, nullptr));
    // The end of the sound before is not waited for any more: this one
    // follows it in the stream.
    stopSettling();
    quiet_ = false;
    feed();
    if (corked_) {
        corked_ = false;
        forget(pa_stream_cork(stream_, 0, nullptr, nullptr));
    }
    return chosen.start;
}

void PulseOutput::checkDrain() {
    // Only a sound told heard before its end leaves a drain under way.
    if (dry_ || writes_ != drainAt_ || !ready())
        return;
    // The server may have played on past the end of the last sound before
    // telling that the drain is over: PipeWire's layer pads a drained
    // stream's last cycle with silence once it holds less than a cycle, and
    // plays on from behind the padding. A sound that comes after that (the
    // reading walked over text without a recording, or a click held during
    // it came next) and were written behind the last would lose its start
    // to the padding. Ask where the server is. While it still holds some of
    // the last sound, its next cycle plays that whole, and this sound goes
    // right behind; the answer comes within a millisecond or so, well ahead
    // of the cycle after.
    bool updated = false;
    auto done = [](pa_stream*, int, void* flag) { *static_cast<bool*>(flag) = true; };
    awaitOperation(pa_stream_update_timing_info(stream_, done, &updated),
                   Clock::now() + std::chrono::milliseconds(kBufferMs),
                   [&] { return updated || dry_ || !ready(); });
    const pa_timing_info* t =
        updated && !dry_ && ready() ? pa_stream_get_timing_info(stream_) : nullptr;
    if (t != nullptr && t->read_index_corrupt == 0 && t->write_index_corrupt == 0 &&
        t->read_index >= t->write_index)
        dry_ = true; // written where playing is now, see feed()
}

void PulseOutput::feed() {
    if (!ready())
        return;
    std::size_t room = pa_stream_writable_size(stream_);
    while (source_ && !draining_ && room >= static_cast<std::size_t>(kFrameBytes)) {
        void* buffer = nullptr;
        std::size_t bytes = room;
        if (pa_stream_begin_write(stream_, &buffer, &bytes) < 0 || buffer == nullptr)
            return;
        bytes = std::min(bytes, room) / kFrameBytes * kFrameBytes;
        const std::size_t samples =
            source_->read({static_cast<std::int16_t*>(buffer), bytes / sizeof(std::int16_t)});
        if (samples == 0) {
            pa_stream_cancel_write(stream_);
            draining_ = true;
            source_.reset();
            // Plays what is left even when it is less than a cycle of the
            // server; a next sound written meanwhile follows it at once.
            drainAt_ = writes_;
            forget(pa_stream_drain(stream_, &PulseOutput::drained, this));
            break;
        }
        const std::size_t written = samples * sizeof(std::int16_t);
        // A stream that ran dry has been played on past its end (a drain
        // pads the last cycle with silence): the first write after it goes
        // where playing is now, or its start would be skipped.
        const pa_seek_mode_t seek = dry_ ? PA_SEEK_RELATIVE_ON_READ : PA_SEEK_RELATIVE;
        if (pa_stream_write(stream_, buffer, written, nullptr, 0, seek) < 0)
            return;
        dry_ = false;
        ++writes_;
        room -= std::min(room, written);
    }
    if (draining_ && listener_ != nullptr && followed_) {
        const std::size_t requested = std::min(pa_stream_writable_size(stream_), targetBytes_);
        if (targetBytes_ - requested <= heardBytes_)
            finish(true);
    }
}

void PulseOutput::finish(bool heard) {
    core::SoundListener* listener = std::exchange(listener_, nullptr);
    source_.reset();
    draining_ = false;
    if (listener != nullptr) {
        toldHeard_ = Clock::now();
        listener->soundEnded(heard);
    }
}

void PulseOutput::abandon() {
    if (loop_ == nullptr)
        return;
    const Lock lock(loop_);
    listener_ = nullptr;
    source_.reset();
    draining_ = false;
    if (!connecting_)
        disconnect();
}

void PulseOutput::release() {
    if (loop_ == nullptr)
        return;
    const Lock lock(loop_);
    if (listener_ != nullptr || connecting_)
        return;
    // Let go after the end of the last sound has been heard, not while the
    // sink still plays it.
    waitPlayedOut();
    if (listener_ == nullptr && !connecting_)
        disconnect();
}

void PulseOutput::prepare() {
    if (loop_ == nullptr)
        return;
    const Lock lock(loop_);
    connect();
}

PulseOutput::Stats PulseOutput::stats() {
    if (loop_ == nullptr)
        return {};
    const Lock lock(loop_);
    return stats_;
}

void PulseOutput::contextChanged(pa_context* c, void* self) {
    auto* out = static_cast<PulseOutput*>(self);
    if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(c)))
        out->finish(false);
}

void PulseOutput::streamChanged(pa_stream* s, void* self) {
    auto* out = static_cast<PulseOutput*>(self);
    if (!PA_STREAM_IS_GOOD(pa_stream_get_state(s)))
        out->finish(false);
}

void PulseOutput::writable(pa_stream*, std::size_t, void* self) {
    static_cast<PulseOutput*>(self)->feed();
}

void PulseOutput::underflow(pa_stream*, void* self) {
    auto* out = static_cast<PulseOutput*>(self);
    // Only counted: the end of a sound is told by its drain. An underflow is
    // told late, and may be one from the middle of the sound before; taken
    // for the end it would pause the stream with the end of this one unplayed.
    if (out->listener_ != nullptr && !out->draining_)
        ++out->stats_.underruns;
}

void PulseOutput::drained(pa_stream* s, int success, void* self) {
    auto* out = static_cast<PulseOutput*>(self);
    // Everything written up to the drain has been played. A drain that a
    // next sound caught up with says nothing about that sound, whose own
    // drain will tell.
    if (success != 0 && s == out->stream_ && out->writes_ == out->drainAt_ &&
        out->source_ == nullptr)
        out->ranDry();
}

void PulseOutput::ranDry() {
    dry_ = true;
    if (followed_)
        finish(true);
    // The drain is acknowledged once the sink has taken the last sample, not
    // once it has played it: the sink's own buffer (tens of milliseconds)
    // is still to be heard, and a sink that can rewind drops it when the
    // stream is corked or disconnected. Ask where playing is now, and wait
    // for that much.
    forget(pa_stream_update_timing_info(stream_, &PulseOutput::timed, this));
}

void PulseOutput::timed(pa_stream* s, int success, void* self) {
    auto* out = static_cast<PulseOutput*>(self);
    if (s != out->stream_ || !out->dry_ || out->quiet_ || out->context_ == nullptr)
        return;
    pa_usec_t left = 0;
    int negative = 0;
    if (success == 0 || pa_stream_get_latency(s, &left, &negative) < 0)
        left = static_cast<pa_usec_t>(kBufferMs) * PA_USEC_PER_MSEC; // the most it can hold
    else if (negative != 0)
        left = 0;
    out->stopSettling();
    out->settle_ = pa_context_rttime_new(out->context_, pa_rtclock_now() + left + kSettleMarginUsec,
                                         &PulseOutput::settled, out);
    if (out->settle_ == nullptr)
        out->playedOut();
}

void PulseOutput::settled(pa_mainloop_api* api, pa_time_event* e, const struct timeval*,
                          void* self) {
    auto* out = static_cast<PulseOutput*>(self);
    api->time_free(e);
    out->settle_ = nullptr;
    out->playedOut();
}

void PulseOutput::stopSettling() {
    if (settle_ != nullptr) {
        pa_threaded_mainloop_get_api(loop_)->time_free(settle_);
        settle_ = nullptr;
    }
}

void PulseOutput::playedOut() {
    quiet_ = true;
    finish(true);
    stats_.toldEarly = Clock::now() - toldHeard_ - std::chrono::microseconds(kSettleMarginUsec);
    // Paused while nothing plays, the server does not run on past the end of
    // what was written (and skip the start of the next sound) and does not
    // keep asking for more.
    if (source_ == nullptr && !corked_ && ready()) {
        corked_ = true;
        forget(pa_stream_cork(stream_, 1, nullptr, nullptr));
    }
}

} // namespace sound
