/*
 * Records the default input through a PulseAudio threaded main loop. check() and start() lock the
 * loop and connect; once the context is ready the server is asked for its default source, and that
 * source's info either reports no input or, if a take is wanted, opens a mono float stream on it.
 * The read callback appends each fragment to the take and posts its peak, and stop(), the limit or
 * a failure posts the whole take. All callbacks run on the loop's thread and reach the window as
 * queued signals, except a missing loop, which ask() reports at once.
 */
#include "voice/capture.h"

#include "core/voicetake.h"

#include <pulse/pulseaudio.h>

#include <QMetaObject>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace voice {

namespace {

// Translated where they are shown, on the window's thread.
const char* const kNoServer = QT_TRANSLATE_NOOP(
    "voice::Capture", "No sound server answers, so there is no microphone to record from.");
const char* const kNoInput = QT_TRANSLATE_NOOP(
    "voice::Capture",
    "No input device: connect a microphone (or choose one in the sound settings) to record.");

} // namespace

// The client library's threaded main loop and what lives on it. Every member
// but `owner` is touched only with the loop's lock held.
struct Capture::Loop {
    Capture* owner = nullptr;
    pa_threaded_mainloop* mainloop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    // Set by start(); cleared by record() once it opens a stream, and by stop(), noInput() and
    // fail(). A later source answer starts a take only while it is still set.
    bool wantRecording = false; // start() is waiting for the source's answer
    // Mono float samples at core::kTakeRate, never more than kTakeLimitSeconds of them; finish()
    // moves them out.
    std::vector<float> take;

    // Runs `f` on the window's thread, unless the Capture is gone by then.
    template <typename F> void post(F&& f) {
        QMetaObject::invokeMethod(owner, std::forward<F>(f), Qt::QueuedConnection);
    }

    // Whether a stream was open is noted before it is dropped, so a take cut short by a failure
    // still reaches finished() with what it had. The context goes too, so the next ask() connects
    // afresh.
    void fail(const char* why) {
        const bool wasRecording = stream != nullptr;
        wantRecording = false;
        dropStream();
        dropContext();
        if (wasRecording)
            finish(false);
        post([o = owner, why] { emit o->unavailable(Capture::tr(why)); });
    }

    void dropStream() {
        if (stream == nullptr)
            return;
        // Callbacks are cleared before disconnecting, so the terminated state that disconnecting
        // brings cannot reach streamChanged() and so fail().
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_set_read_callback(stream, nullptr, nullptr);
        pa_stream_disconnect(stream);
        pa_stream_unref(stream);
        stream = nullptr;
    }

    void dropContext() {
        if (context == nullptr)
            return;
        // Cleared for the same reason: disconnecting must not call contextChanged() and re-enter
        // fail().
        pa_context_set_state_callback(context, nullptr, nullptr);
        pa_context_disconnect(context);
        pa_context_unref(context);
        context = nullptr;
    }

    void finish(bool limited) {
        dropStream();
        // The take is moved into the posted call; clear() then gives the moved-from vector a known
        // empty state.
        post([o = owner, t = std::move(take), limited] { emit o->finished(t, limited); });
        take.clear();
    }

    // Connects if need be; the default source is asked for once connected.
    void connect() {
        // A context still connecting asks nothing here: contextChanged() asks once it is ready,
        // and by then it sees the wantRecording that ask() set.
        if (context != nullptr) {
            if (pa_context_get_state(context) == PA_CONTEXT_READY)
                askDefaultSource();
            return;
        }
        pa_proplist* props = pa_proplist_new();
        pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "QIRAZO voice");
        pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "production");
        context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(mainloop),
                                               "QIRAZO voice", props);
        pa_proplist_free(props);
        pa_context_set_state_callback(context, &Loop::contextChanged, this);
        // With NOAUTOSPAWN no server is started when none runs, and that ends in kNoServer.
        if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            fail(kNoServer);
    }

    static void contextChanged(pa_context* c, void* self) {
        auto* l = static_cast<Loop*>(self);
        switch (pa_context_get_state(c)) {
        case PA_CONTEXT_READY:
            l->askDefaultSource();
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            l->fail(kNoServer);
            break;
        default:
            break;
        }
    }

    void askDefaultSource() {
        // The answer comes in serverInfo(); only a request that cannot be made fails here.
        pa_operation* op = pa_context_get_server_info(context, &Loop::serverInfo, this);
        if (op == nullptr)
            fail(kNoServer);
        else
            pa_operation_unref(op);
    }

    static void serverInfo(pa_context* c, const pa_server_info* info, void* self) {
        auto* l = static_cast<Loop*>(self);
        if (info == nullptr || info->default_source_name == nullptr) {
            l->noInput();
            return;
        }
        pa_operation* op = pa_context_get_source_info_by_name(c, info->default_source_name,
                                                              &Loop::sourceInfo, self);
        if (op == nullptr)
            l->noInput();
        else
            pa_operation_unref(op);
    }

    // A sink's monitor is what the desktop plays, not an input: a server that
    // offers nothing else has no microphone.
    static void sourceInfo(pa_context*, const pa_source_info* info, int eol, void* self) {
        auto* l = static_cast<Loop*>(self);
        // The list ends with eol > 0 and no info, which needs nothing more because the entry
        // before it has already answered; eol < 0 is an error.
        if (eol < 0 || (eol > 0 && info == nullptr)) {
            if (eol < 0)
                l->noInput();
            return;
        }
        if (info == nullptr)
            return;
        if (info->monitor_of_sink != PA_INVALID_INDEX) {
            l->noInput();
            return;
        }
        // available() is posted whether or not a take follows, so start() is also answered by
        // available() before started().
        l->post([o = l->owner] { emit o->available(); });
        if (l->wantRecording)
            l->record(info->name);
    }

    void noInput() {
        wantRecording = false;
        post([o = owner] { emit o->unavailable(Capture::tr(kNoInput)); });
    }

    void record(const char* source) {
        wantRecording = false;
        // Any earlier stream is dropped first, so only one take records at a time.
        dropStream();
        pa_sample_spec spec{};
        spec.format = PA_SAMPLE_FLOAT32NE;
        spec.rate = core::kTakeRate;
        spec.channels = 1;
        stream = pa_stream_new(context, "letter", &spec, nullptr);
        if (stream == nullptr) {
            fail(kNoInput);
            return;
        }
        take.clear();
        take.reserve(std::size_t(core::kTakeRate) * 5);
        pa_stream_set_state_callback(stream, &Loop::streamChanged, this);
        pa_stream_set_read_callback(stream, &Loop::readable, this);
        // Pieces of about 50 ms: a meter that moves smoothly, and a stop that
        // loses little.
        pa_buffer_attr attr{};
        attr.maxlength = std::uint32_t(-1);
        // At a kTakeRate of 48000 this is 48000 / 20 = 2400 samples, 9600 bytes.
        // PA_STREAM_ADJUST_LATENCY asks the server to deliver pieces of about that size.
        attr.fragsize = std::uint32_t(core::kTakeRate / 20 * sizeof(float));
        if (pa_stream_connect_record(stream, source, &attr, PA_STREAM_ADJUST_LATENCY) < 0)
            fail(kNoInput);
    }

    static void streamChanged(pa_stream* s, void* self) {
        auto* l = static_cast<Loop*>(self);
        switch (pa_stream_get_state(s)) {
        case PA_STREAM_READY:
            l->post([o = l->owner] { emit o->started(); });
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            l->fail(kNoInput);
            break;
        default:
            break;
        }
    }

    static void readable(pa_stream* s, std::size_t, void* self) {
        auto* l = static_cast<Loop*>(self);
        // At 48000 samples a second and 60 s, the limit is 2,880,000 samples.
        const std::size_t limit = std::size_t(core::kTakeRate) * kTakeLimitSeconds;
        const void* data = nullptr;
        std::size_t bytes = 0;
        // The stream check ends the loop once finish() or fail() has dropped or replaced the
        // stream.
        while (l->stream == s && pa_stream_readable_size(s) > 0) {
            // Zero bytes means nothing is queued, and then there is nothing to drop.
            if (pa_stream_peek(s, &data, &bytes) < 0 || bytes == 0)
                break;
            // n is clipped to the room left, so the take never passes the limit; the rest of the
            // fragment is dropped with it. A 2400-sample fragment with 1000 samples of room gives
            // n = 1000.
            const std::size_t n = std::min(bytes / sizeof(float), limit - l->take.size());
            float peak = 0;
            if (data == nullptr) {
                // A hole in the input: silence, so the take keeps its timing.
                l->take.insert(l->take.end(), n, 0.0f);
            } else {
                const std::size_t at = l->take.size();
                l->take.resize(at + n);
                std::memcpy(l->take.data() + at, data, n * sizeof(float));
                for (std::size_t i = at; i < at + n; ++i)
                    peak = std::max(peak, std::abs(l->take[i]));
            }
            pa_stream_drop(s);
            l->post([o = l->owner, peak] { emit o->level(peak); });
            if (l->take.size() >= limit) {
                // finish() drops the stream, so the loop returns instead of touching it again.
                l->finish(true);
                return;
            }
        }
    }
};

Capture::Capture(QObject* parent) : QObject(parent), loop_(std::make_unique<Loop>()) {
    loop_->owner = this;
    // A main loop that cannot be made or started leaves mainloop null. Every public call checks
    // for this, and ask() then reports kNoServer at once.
    loop_->mainloop = pa_threaded_mainloop_new();
    if (loop_->mainloop != nullptr && pa_threaded_mainloop_start(loop_->mainloop) < 0) {
        pa_threaded_mainloop_free(loop_->mainloop);
        loop_->mainloop = nullptr;
    }
}

Capture::~Capture() {
    if (loop_->mainloop == nullptr)
        return;
    // Stream and context are dropped under the lock so no callback reaches the Loop afterwards.
    // The loop is stopped only after unlocking, because pa_threaded_mainloop_stop must not be
    // called with the lock held.
    pa_threaded_mainloop_lock(loop_->mainloop);
    loop_->dropStream();
    loop_->dropContext();
    pa_threaded_mainloop_unlock(loop_->mainloop);
    pa_threaded_mainloop_stop(loop_->mainloop);
    pa_threaded_mainloop_free(loop_->mainloop);
}

void Capture::check() {
    ask(false);
}

void Capture::start() {
    ask(true);
}

void Capture::ask(bool record) {
    if (loop_->mainloop == nullptr) {
        emit unavailable(tr(kNoServer));
        return;
    }
    pa_threaded_mainloop_lock(loop_->mainloop);
    // OR: a check() while a start() waits does not cancel the take.
    loop_->wantRecording = loop_->wantRecording || record;
    loop_->connect();
    pa_threaded_mainloop_unlock(loop_->mainloop);
}

void Capture::stop() {
    if (loop_->mainloop == nullptr)
        return;
    pa_threaded_mainloop_lock(loop_->mainloop);
    // Stopped before the stream was opened, the take is empty; it still ends.
    if (loop_->stream != nullptr || loop_->wantRecording)
        loop_->finish(false);
    // Cleared afterwards, so a source answer still on its way starts nothing.
    loop_->wantRecording = false;
    pa_threaded_mainloop_unlock(loop_->mainloop);
}

} // namespace voice
