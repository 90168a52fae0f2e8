// Plays the recordings named on its command line through the Windows sound
// module (qirazo-sound.dll beside it), as the program plays them, and prints
// per sound how it started and when it was told heard. The Linux-side test
// (playback_test.cpp) runs it under Wine and records what comes out.
//
//   playback_probe [--playsound] [--apart MS] [--release] NAME...
//
// By default the names are one reading: each started as soon as the one
// before was told heard, followed by another but the last. --apart MS plays
// each alone instead, the next MS milliseconds after the one before was
// heard; --release lets the output go after each. --playsound plays through
// the system's PlaySoundA(name, NULL, SND_FILENAME | SND_SYNC) on a thread
// of its own, one call after another, in place of the module.
//
// One line per sound, times in milliseconds from just before the first start:
//   sound INDEX OUTCOME START END
// OUTCOME is File, DefaultSound or NoOutput (PlaySoundA tells only File or
// NoOutput). The exit status is 0 when every sound was heard.

#include "core/soundbackend.h"

// clang-format off: mmsystem.h needs what windows.h declares.
#include <windows.h>
#include <mmsystem.h>
// clang-format on

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Outcome = core::SoundStart::Outcome;

struct Options {
    bool playSound = false;
    int apartMs = -1; // a reading unless >= 0
    bool release = false;
    std::vector<const char*> names;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--playsound") == 0)
            o.playSound = true;
        else if (std::strcmp(argv[i], "--release") == 0)
            o.release = true;
        else if (std::strcmp(argv[i], "--apart") == 0 && i + 1 < argc)
            o.apartMs = std::atoi(argv[++i]);
        else if (argv[i][0] == '-')
            return false;
        else
            o.names.push_back(argv[i]);
    }
    return !o.names.empty();
}

const char* nameOf(Outcome o) {
    switch (o) {
    case Outcome::File:
        return "File";
    case Outcome::DefaultSound:
        return "DefaultSound";
    case Outcome::NoOutput:
        break;
    }
    return "NoOutput";
}

// Waits for one sound's end, as the program's playback gate does.
class Ending final : public core::SoundListener {
public:
    void soundEnded(bool heard) override {
        const std::lock_guard lock(mutex_);
        ended_ = true;
        heard_ = heard;
        changed_.notify_all();
    }
    // Whether the end came, heard, before the deadline.
    bool heardBy(Clock::time_point deadline) {
        std::unique_lock lock(mutex_);
        changed_.wait_until(lock, deadline, [this] { return ended_; });
        const bool heard = ended_ && heard_;
        ended_ = false;
        return heard;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool ended_ = false;
    bool heard_ = false;
};

core::SoundBackend* loadModule() {
    wchar_t exe[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, exe, MAX_PATH);
    if (n == 0 || n == MAX_PATH)
        return nullptr;
    std::wstring path(exe, n);
    path.erase(path.find_last_of(L"\\/") + 1);
    path += L"qirazo-sound.dll";
    HMODULE module = LoadLibraryW(path.c_str());
    if (module == nullptr)
        return nullptr;
    using Entry = core::SoundBackend* (*)();
    // Through the generic function type, which any procedure may be cast to.
    auto entry = reinterpret_cast<Entry>(
        reinterpret_cast<void (*)()>(GetProcAddress(module, "qirazo_sound_backend")));
    return entry != nullptr ? entry() : nullptr;
}

class Report {
public:
    double ms(Clock::time_point t) const {
        return std::chrono::duration<double, std::milli>(t - origin_).count();
    }
    void sound(std::size_t i, Outcome o, Clock::time_point start, Clock::time_point end) const {
        std::printf("sound %zu %s %.1f %.1f\n", i, nameOf(o), ms(start), ms(end));
        std::fflush(stdout);
    }

private:
    Clock::time_point origin_ = Clock::now();
};

int throughModule(const Options& o) {
    core::SoundBackend* backend = loadModule();
    if (backend == nullptr) {
        std::fprintf(stderr, "qirazo-sound.dll cannot be loaded\n");
        return 2;
    }
    const Report report;
    Ending ending;
    int status = 0;
    for (std::size_t i = 0; i < o.names.size(); ++i) {
        const bool followed = o.apartMs < 0 && i + 1 < o.names.size();
        const auto start = Clock::now();
        const core::SoundStart s = backend->start(o.names[i], ending, followed);
        bool heard = false;
        if (s.outcome != Outcome::NoOutput) {
            // As the gate: two seconds past the sound's length at most.
            const auto limit = std::chrono::duration<double>(s.seconds + 2.0);
            heard = ending.heardBy(start + std::chrono::duration_cast<Clock::duration>(limit));
            if (!heard)
                backend->abandon();
        }
        report.sound(i, s.outcome, start, Clock::now());
        if (!heard)
            status = 1;
        if (o.release)
            backend->release();
        if (o.apartMs >= 0 && i + 1 < o.names.size())
            std::this_thread::sleep_for(std::chrono::milliseconds(o.apartMs));
    }
    // As the program before it ends: the device goes once the end is heard.
    backend->release();
    return status;
}

int throughPlaySound(const Options& o) {
    const Report report;
    int status = 0;
    for (std::size_t i = 0; i < o.names.size(); ++i) {
        const auto start = Clock::now();
        BOOL played = FALSE;
        std::thread([&] {
            played = PlaySoundA(o.names[i], nullptr, SND_FILENAME | SND_SYNC);
        }).join();
        report.sound(i, played ? Outcome::File : Outcome::NoOutput, start, Clock::now());
        if (!played)
            status = 1;
        if (o.apartMs >= 0 && i + 1 < o.names.size())
            std::this_thread::sleep_for(std::chrono::milliseconds(o.apartMs));
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: playback_probe [--playsound] [--apart MS] [--release] NAME...\n");
        return 2;
    }
    return o.playSound ? throughPlaySound(o) : throughModule(o);
}
