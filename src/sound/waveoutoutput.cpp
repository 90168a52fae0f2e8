#include "sound/waveoutoutput.h"

#include "sound/choosesound.h"
#include "sound/outputformat.h"

// clang-format off: mmsystem.h needs what windows.h declares.
#include <windows.h>
#include <mmsystem.h>
// clang-format on

#include <algorithm>
#include <span>
#include <utility>

namespace sound {
namespace {

constexpr std::size_t kBufferFrames = kOutputRate / 1000 * kWaveBufferMs;
constexpr std::size_t kLeadFrames = kOutputRate / 1000 * kWaveLeadMs;
constexpr std::size_t kTailFrames = kOutputRate / 1000 * kWaveTailMs;
// How long a program that ends right after a sound, or an idle release,
// waits for that sound's end to be heard, at most: a device that stops
// playing must not hold it.
constexpr std::chrono::seconds kPlayOutTimeout{2};
// The device signals every buffer it hands back; the feeding thread looks
// anyway after this long, should a signal be lost.
constexpr DWORD kWakeMs = 50;

HWAVEOUT handle(void* device) {
    return static_cast<HWAVEOUT>(device);
}

} // namespace

struct WaveOutOutput::Buffer {
    WAVEHDR header{};
    std::vector<std::int16_t> samples = std::vector<std::int16_t>(kBufferFrames * kOutputChannels);
    bool queued = false;
    std::uint64_t sound = 0; // whose samples it holds
    std::size_t frames = 0;
};

WaveOutOutput::WaveOutOutput() {
    for (int i = 0; i < kWaveBuffers; ++i)
        buffers_.push_back(std::make_unique<Buffer>());
    wake_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (wake_ != nullptr)
        thread_ = std::thread([this] { run(); });
}

WaveOutOutput::~WaveOutOutput() {
    {
        std::unique_lock lock(mutex_);
        // A program that ends right after a sound (closed during a reading)
        // lets its end be heard before the device closes and drops it.
        playOut(lock);
        listener_ = nullptr;
        source_.reset();
        close();
        stop_ = true;
    }
    if (wake_ != nullptr) {
        SetEvent(wake_);
        if (thread_.joinable())
            thread_.join();
        CloseHandle(wake_);
    }
}

bool WaveOutOutput::open() {
    if (device_ != nullptr)
        return true;
    if (wake_ == nullptr)
        return false;
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = kOutputChannels;
    format.nSamplesPerSec = kOutputRate;
    format.wBitsPerSample = 16;
    format.nBlockAlign = kFrameBytes;
    format.nAvgBytesPerSec = kOutputRate * kFrameBytes;
    // The default device (the mapper follows the system's choice), which
    // signals our event for every buffer it hands back.
    HWAVEOUT device = nullptr;
    if (waveOutOpen(&device, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(wake_), 0,
                    CALLBACK_EVENT) != MMSYSERR_NOERROR)
        return false;
    device_ = device;
    failed_ = false;
    return true;
}

void WaveOutOutput::close() {
    if (device_ == nullptr)
        return;
    // Hands every queued buffer back at once, played or not.
    waveOutReset(handle(device_));
    for (auto& b : buffers_) {
        if (b->queued)
            waveOutUnprepareHeader(handle(device_), &b->header, sizeof(WAVEHDR));
        b->queued = false;
    }
    waveOutClose(handle(device_));
    device_ = nullptr;
    queuedFrames_ = 0;
    tailLeft_ = 0;
    tailed_ = true;
    quiet_.notify_all();
}

core::SoundStart WaveOutOutput::start(const char* name, core::SoundListener& listener,
                                      bool followed) {
    // The file is opened before the lock: the feeding thread goes on
    // queueing the sound before meanwhile.
    ChosenSound chosen = chooseSound(name);
    const std::lock_guard lock(mutex_);
    // Without a device not even the default sound can be heard: fail at once.
    if (!open())
        return {};
    source_ = std::move(chosen.source);
    listener_ = &listener;
    followed_ = followed;
    exhausted_ = false;
    failed_ = false;
    ++sound_;
    queuedFrames_ = 0;
    // Right behind what is queued, silence or not.
    tailLeft_ = 0;
    // The first buffers go out from here, right behind what is queued of
    // the sound before; the feeding thread queues the rest as they play.
    feed();
    SetEvent(wake_);
    return chosen.start;
}

bool WaveOutOutput::queue(Buffer& b, std::size_t frames, std::uint64_t sound) {
    b.header = WAVEHDR{};
    b.header.lpData = reinterpret_cast<LPSTR>(b.samples.data());
    b.header.dwBufferLength = static_cast<DWORD>(frames * kFrameBytes);
    if (waveOutPrepareHeader(handle(device_), &b.header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR)
        return false;
    if (waveOutWrite(handle(device_), &b.header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR) {
        waveOutUnprepareHeader(handle(device_), &b.header, sizeof(WAVEHDR));
        return false;
    }
    b.queued = true;
    b.sound = sound;
    b.frames = frames;
    return true;
}

void WaveOutOutput::feed() {
    auto freeBuffer = [this]() -> Buffer* {
        auto free = std::find_if(buffers_.begin(), buffers_.end(),
                                 [](const auto& b) { return !b->queued; });
        return free != buffers_.end() ? free->get() : nullptr;
    };
    while (source_ != nullptr && !exhausted_ && !failed_) {
        Buffer* b = freeBuffer();
        if (b == nullptr)
            return;
        const std::span<std::int16_t> room(b->samples);
        std::size_t filled = 0;
        while (filled < room.size()) {
            const std::size_t n = source_->read(room.subspan(filled));
            if (n == 0) {
                exhausted_ = true;
                break;
            }
            filled += n;
        }
        if (filled == 0)
            break;
        // The sound's last buffer goes out short: the next sound's first
        // buffer follows it directly.
        if (!queue(*b, filled / kOutputChannels, sound_)) {
            failed_ = true;
            break;
        }
        tailed_ = false;
        queuedFrames_ += b->frames;
    }
    if (exhausted_ || failed_)
        source_.reset();
    // A sound that none follows is followed by silence: the device plays a
    // last piece shorter than its own period only once more comes behind it
    // (under Wine, a piece of a sound 9 ms from its end came some tens of
    // milliseconds late, apart from the rest), and the device can be closed
    // with nothing of the sound left in it.
    if (exhausted_ && !followed_ && !tailed_) {
        tailed_ = true;
        tailLeft_ = kTailFrames;
    }
    while (tailLeft_ > 0 && !failed_) {
        Buffer* b = freeBuffer();
        if (b == nullptr)
            return;
        const std::size_t frames = std::min(tailLeft_, kBufferFrames);
        std::fill_n(b->samples.begin(), frames * kOutputChannels, std::int16_t{0});
        if (!queue(*b, frames, 0)) // no sound's
            break;
        tailLeft_ -= frames;
    }
}

void WaveOutOutput::collect() {
    for (auto& b : buffers_) {
        // Set by the device before it signals the event the thread waited on.
        if (!b->queued || (b->header.dwFlags & WHDR_DONE) == 0)
            continue;
        waveOutUnprepareHeader(handle(device_), &b->header, sizeof(WAVEHDR));
        b->queued = false;
        if (b->sound == sound_)
            queuedFrames_ -= std::min(queuedFrames_, b->frames);
    }
}

bool WaveOutOutput::playedOut() const {
    return std::none_of(buffers_.begin(), buffers_.end(), [](const auto& b) { return b->queued; });
}

void WaveOutOutput::playOut(std::unique_lock<std::mutex>& lock) {
    const auto deadline = std::chrono::steady_clock::now() + kPlayOutTimeout;
    if (device_ == nullptr || listener_ != nullptr)
        return;
    // The last sound was one another was to follow, and none came.
    if (!tailed_) {
        tailed_ = true;
        tailLeft_ = kTailFrames;
        feed();
    }
    quiet_.wait_until(lock, deadline, [this] { return playedOut() && tailLeft_ == 0; });
}

core::SoundListener* WaveOutOutput::step(bool& heard) {
    if (device_ != nullptr) {
        collect();
        feed();
    }
    if (playedOut())
        quiet_.notify_all();
    if (listener_ == nullptr)
        return nullptr;
    if (failed_ || device_ == nullptr) {
        // The device refused the sound (it went away): the next sound opens
        // it anew.
        close();
        heard = false;
        return finish();
    }
    if (!exhausted_)
        return nullptr;
    // Alone, a sound is heard once its last buffer is handed back; followed,
    // a little before, so that the next is queued behind it in time.
    if (queuedFrames_ == 0 || (followed_ && queuedFrames_ <= kLeadFrames)) {
        heard = true;
        return finish();
    }
    return nullptr;
}

core::SoundListener* WaveOutOutput::finish() {
    source_.reset();
    return std::exchange(listener_, nullptr);
}

void WaveOutOutput::run() {
    for (;;) {
        WaitForSingleObject(wake_, kWakeMs);
        const std::lock_guard lock(mutex_);
        if (stop_)
            return;
        bool heard = false;
        // Told with the lock held, as a start or an abandon would see it: an
        // abandoned listener is never told.
        if (core::SoundListener* listener = step(heard))
            listener->soundEnded(heard);
    }
}

void WaveOutOutput::abandon() {
    const std::lock_guard lock(mutex_);
    listener_ = nullptr;
    source_.reset();
    close();
}

void WaveOutOutput::release() {
    std::unique_lock lock(mutex_);
    if (listener_ != nullptr)
        return;
    // Closed after the end of the last sound has been heard, not while the
    // device still plays it.
    playOut(lock);
    if (listener_ == nullptr)
        close();
}

void WaveOutOutput::prepare() {
    const std::lock_guard lock(mutex_);
    open();
}

} // namespace sound
