#pragma once

// Stands in for the sound output behind the playback gate: remembers what was
// asked for, lets a test look at the window at the moment a sound starts, and
// says the sound has been heard from the event loop, so that every call goes
// through the gate's real wait.

#include "platform/sound/playbackgate.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class FakePlayer : public core::SoundBackend {
public:
    FakePlayer() { previous = platform::setSoundBackend(this); }
    ~FakePlayer() override { platform::setSoundBackend(previous); }

    core::SoundStart start(const char* name, core::SoundListener& listener, bool) override {
        played.emplace_back(name);
        if (onPlay)
            onPlay(name);
        listener_ = &listener;
        QTimer::singleShot(0, &alive_, [this] {
            if (auto* l = std::exchange(listener_, nullptr))
                l->soundEnded(true);
        });
        return {core::SoundStart::Outcome::File, 0.0};
    }
    void abandon() override { listener_ = nullptr; }
    void release() override {}

    std::vector<std::string> played;
    std::function<void(const char*)> onPlay;

private:
    core::SoundBackend* previous = nullptr;
    core::SoundListener* listener_ = nullptr;
    QObject alive_; // ends the pending report with the fake
};
