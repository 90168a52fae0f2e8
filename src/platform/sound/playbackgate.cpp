#include "platform/sound/playbackgate.h"
#include "platform/sound/soundmodule.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// How long past a sound's own length an output that has gone quiet is
// waited for before the wait gives up.
constexpr std::chrono::seconds kStallGrace{2};
// How often the wait looks at that deadline; the end itself is told.
constexpr std::chrono::milliseconds kWatchInterval{50};

core::SoundBackend* g_backend = nullptr;
bool g_playing = false;
int g_series = 0; // SoundSeries alive

struct Held {
    QPointer<QObject> context;
    std::function<void()> action;
};
std::vector<Held>& held() {
    static std::vector<Held> list;
    return list;
}

core::SoundBackend& backend() {
    return g_backend ? *g_backend : defaultSoundBackend();
}

bool onGuiThread() {
    auto* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

// Lets the output go once nothing has played for a while, so that the sound
// server and the card can sleep.
void scheduleRelease() {
    if (!onGuiThread())
        return;
    static QTimer* timer = [] {
        auto* t = new QTimer(QCoreApplication::instance());
        t->setSingleShot(true);
        t->setInterval(kReleaseAfterMs);
        QObject::connect(t, &QTimer::timeout, [] {
            if (!soundPlaying())
                backend().release();
        });
        // A program that ends right after a sound (a close during a reading
        // ends it once the recording playing has been told heard, a little
        // before its end) lets the output go first, which plays out what is
        // queued: the process's end would cut it.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [t] {
            if (t->isActive()) {
                t->stop();
                backend().release();
            }
        });
        return t;
    }();
    timer->start();
}

// The end of one sound, told by the backend from its own thread.
class Wait final : public core::SoundListener {
public:
    void soundEnded(bool heard) override {
        const std::lock_guard lock(mutex_);
        ended_ = true;
        heard_ = heard;
        ended.notify_all();
        if (loop_ != nullptr)
            QMetaObject::invokeMethod(loop_, "quit", Qt::QueuedConnection);
    }

    // Waits for the end or the deadline; true when the sound was heard.
    bool untilEnd(Clock::time_point deadline) {
        return onGuiThread() ? inEventLoop(deadline) : onCondition(deadline);
    }

    bool over() {
        const std::lock_guard lock(mutex_);
        return ended_;
    }

private:
    bool inEventLoop(Clock::time_point deadline) {
        QEventLoop loop;
        {
            const std::lock_guard lock(mutex_);
            if (ended_)
                return heard_;
            loop_ = &loop;
        }
        // However the wait ends, the backend must not post to a loop that no
        // longer exists.
        struct Detach {
            Wait& w;
            ~Detach() {
                const std::lock_guard lock(w.mutex_);
                w.loop_ = nullptr;
            }
        } detach{*this};

        QTimer watch;
        watch.setInterval(kWatchInterval);
        QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
            if (Clock::now() >= deadline)
                loop.quit();
        });
        watch.start();
        // Windows keep painting; mouse clicks, key presses and close requests
        // stay queued and are handled, in order, after the sound.
        while (!over() && Clock::now() < deadline) {
            if (loop.exec(QEventLoop::ExcludeUserInputEvents) == -1)
                // The application is shutting down and refuses to run event
                // loops; wait without one.
                return onCondition(deadline);
        }
        const std::lock_guard lock(mutex_);
        return ended_ && heard_;
    }

    bool onCondition(Clock::time_point deadline) {
        std::unique_lock lock(mutex_);
        ended.wait_until(lock, deadline, [&] { return ended_; });
        return ended_ && heard_;
    }

    std::mutex mutex_;
    std::condition_variable ended;
    bool ended_ = false;
    bool heard_ = false;
    QEventLoop* loop_ = nullptr;
};

void runHeld() {
    auto list = std::exchange(held(), {});
    for (auto& h : list) {
        if (!h.context)
            continue;
        // Run from the event loop, and only if no sound has started by then
        // (in a reading the next one starts at once): otherwise wait again.
        QObject* context = h.context;
        QMetaObject::invokeMethod(
            context,
            [context, action = std::move(h.action)]() mutable {
                whenSoundIdle(context, std::move(action));
            },
            Qt::QueuedConnection);
    }
}

// Marks a sound as playing for as long as it lives, also when an event
// handler run during the wait throws.
struct PlayingScope {
    PlayingScope() { g_playing = true; }
    ~PlayingScope() {
        g_playing = false;
        scheduleRelease();
        runHeld();
    }
};

} // namespace

bool playSound(const char* name) {
    if (g_playing)
        return false;
    const PlayingScope scope;
    core::SoundBackend& out = backend();
    Wait wait;
    // In a reading the next recording follows this one.
    const core::SoundStart started = out.start(name, wait, g_series > 0);
    if (started.outcome == core::SoundStart::Outcome::NoOutput)
        return false;

    bool heard = false;
    {
        // Left by an exception: the backend must stop telling this wait.
        struct Abandon {
            core::SoundBackend& out;
            Wait& wait;
            bool armed = true;
            ~Abandon() {
                if (armed && !wait.over())
                    out.abandon();
            }
        } abandon{out, wait};
        const auto length = std::chrono::duration<double>(started.seconds);
        heard = wait.untilEnd(Clock::now() + std::chrono::duration_cast<Clock::duration>(length) +
                              kStallGrace);
        abandon.armed = !wait.over();
    }
    return heard && started.outcome == core::SoundStart::Outcome::File;
}

bool soundPlaying() {
    return g_playing || g_series > 0;
}

SoundSeries::SoundSeries() {
    ++g_series;
}

SoundSeries::~SoundSeries() {
    --g_series;
    runHeld();
}

void whenSoundIdle(QObject* context, std::function<void()> action) {
    if (!soundPlaying()) {
        action();
        return;
    }
    held().push_back({context, std::move(action)});
}

core::SoundBackend* setSoundBackend(core::SoundBackend* backend) {
    return std::exchange(g_backend, backend);
}

} // namespace platform
