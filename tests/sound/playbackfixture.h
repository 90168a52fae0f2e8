#pragma once

// Each test plays through the program's PulseAudio output into a real sound
// server (PulseAudio with a null sink, started once per test program, from a
// private runtime directory), from a fresh temporary working directory; the
// sink's monitor is recorded from the start of the test. Without the server
// the tests skip, except in CI, where they fail.

#include "sound/pulseoutput.h"
#include "support/capture.h"
#include "support/ci.h"
#include "support/soundserver.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <chrono>
#include <string>

// The output the tests play through; let go between tests, so that each
// connects anew (to whatever server the environment names then).
sound::PulseOutput& testOutput();

// The server shared by the tests of one program; null when none can run.
SoundServer* sharedServer();

class PlaybackTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Stops recording, once everything played so far has come through, and
    // reads the recording (the test's own unless another was started).
    capture::Samples captured() const { return captured(capturePath()); }
    capture::Samples captured(const std::string& recording) const;
    // The same without the silences a server inserts when it falls behind on
    // a loaded machine: for tests of what is played rather than of when.
    capture::Samples heard() const { return capture::withoutSilence(captured()); }

    std::string path(const std::string& name) const;
    std::string capturePath() const { return path("capture.raw"); }

    static bool play(const char* name);

    SoundServer& server() const { return *sharedServer(); }

private:
    QTemporaryDir dir_;
    std::string oldCwd_;
};

// The time a call takes.
template <class F> std::chrono::duration<double> timed(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::steady_clock::now() - start;
}
