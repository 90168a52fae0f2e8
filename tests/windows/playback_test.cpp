// The Windows sound output heard: the cross-built probe plays recordings
// through qirazo-sound.dll under Wine, into a PulseAudio server the test
// starts with a null sink whose monitor two recorders record. Recordings of
// known constant levels and lengths (support/testreading.h) show in the
// recording which was heard, whole or not, in which order, with how much
// silence between them.

#include "core/chime.h"
#include "support/capture.h"
#include "support/ci.h"
#include "support/heardwhole.h"
#include "support/soundserver.h"
#include "support/stallprobe.h"
#include "support/testreading.h"
#include "support/wavwriter.h"
#include "wineprobe.h"

#include <gtest/gtest.h>

#include <QThread>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace testreading;

// One server and one Wine prefix for all cases: making the prefix takes
// Wine some seconds.
class WindowsPlaybackTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        problem_ = WineProbe::missing();
        if (problem_.empty() && !SoundServer::installed(SoundServer::Kind::PulseAudio))
            problem_ = "PulseAudio is not installed";
        if (!problem_.empty())
            return;
        server_ = std::make_unique<SoundServer>(SoundServer::Kind::PulseAudio);
        if (!server_->start()) {
            problem_ = "PulseAudio did not start";
            broken_ = true;
            return;
        }
        wine_ = std::make_unique<WineProbe>(*server_);
        if (!wine_->makePrefix(problem_))
            broken_ = true;
    }
    static void TearDownTestSuite() {
        wine_.reset();
        server_.reset();
    }

    void SetUp() override {
        // What is installed but does not work fails; what is missing fails
        // only in CI, which installs everything.
        if (!problem_.empty()) {
            if (broken_ || inCi())
                FAIL() << problem_;
            GTEST_SKIP() << problem_;
        }
        ASSERT_TRUE(dir_.isValid());
    }

    std::string path(const std::string& name) const {
        return dir_.filePath(QString::fromStdString(name)).toStdString();
    }
    std::vector<std::string> capturePaths() const {
        return {path("capture0.raw"), path("capture1.raw")};
    }

    // Writes recordings 0 .. count-1 of the test reading and names them.
    QStringList writeRecordings(int count) const {
        QStringList names;
        for (int i = 0; i < count; ++i) {
            testwav::writeWav16(path(nameOf(i)), kRate, 1,
                                std::vector<std::int16_t>(framesOf(i), levelOf(i)));
            names << QString::fromStdString(nameOf(i));
        }
        return names;
    }

    // Runs the probe while both recorders record; every sound started.
    WineProbe::Run playRecorded(const QStringList& args) {
        EXPECT_TRUE(server_->startRecording(capturePaths()));
        QThread::msleep(300);
        WineProbe::Run run = wine_->run(args, dir_.path().toStdString());
        server_->stopRecording();
        EXPECT_EQ(run.status, 0) << run.output;
        return run;
    }

    std::vector<std::vector<capture::Heard>> heard() const {
        std::vector<std::vector<capture::Heard>> out;
        for (const auto& p : capturePaths())
            out.push_back(capture::heard(capture::read(p), kTolerance));
        return out;
    }

    static std::string about(int i) { return std::string("recording ").append(std::to_string(i)); }

    QTemporaryDir dir_;
    static inline std::string problem_;
    static inline bool broken_ = false;
    static inline std::unique_ptr<SoundServer> server_;
    static inline std::unique_ptr<WineProbe> wine_;
};

TEST_F(WindowsPlaybackTest, AReadingIsHeardWholeInOrderWithoutSilenceBetween) {
    constexpr int kCount = 10;
    const QStringList names = writeRecordings(kCount);
    StallProbe stalls;
    const WineProbe::Run run = playRecorded(names);
    stalls.stop();
    ASSERT_EQ(run.sounds.size(), static_cast<std::size_t>(kCount)) << run.output;
    for (const auto& s : run.sounds)
        EXPECT_EQ(s.outcome, "File") << run.output;

    const auto recorders = heard();
    ASSERT_NO_FATAL_FAILURE(expectHeardWhole(recorders, kCount, stalls, about));
    const std::vector<double> silences = silencesBetweenMs(recorders.front());
    const double median = silences[silences.size() / 2];
    std::printf("waveOut under Wine: silence between recordings median %.1f ms, worst %.1f ms\n",
                median, silences.back());
    EXPECT_LE(median, 12.0);
}

// A press returns once its last sample has been heard. The probe's clock and
// the recording's are tied by a second sound started a known time after the
// press was told heard, from the same idle open device: the start of each
// reaches the sink equally late, so the silence between the two in the
// recording, against that known time, tells how long before (or after) its
// end the press was told heard.
TEST_F(WindowsPlaybackTest, APressReturnsOnceItsLastSampleIsHeard) {
    constexpr int kApartMs = 300;
    // The first opens the device; the second is the press, the third ties
    // the clocks.
    const QStringList names = writeRecordings(3);
    const WineProbe::Run run =
        playRecorded(QStringList{"--apart", QString::number(kApartMs)} + names);
    ASSERT_EQ(run.sounds.size(), 3u) << run.output;
    const auto recorders = heard();
    ASSERT_EQ(recorders.front().size(), 3u) << capture::describe(recorders.front(), kRate);
    const capture::Heard& press = recorders.front()[1];
    const capture::Heard& next = recorders.front()[2];
    ASSERT_TRUE(press.whole(framesOf(1))) << capture::describe(recorders.front(), kRate);

    const double apartMs = run.sounds[2].startMs - run.sounds[1].endMs;
    const double silenceMs = static_cast<double>(next.silenceBefore) * 1000.0 / kRate;
    const double earlyMs = apartMs - silenceMs;
    std::printf("a press was told heard %.1f ms before its last sample was heard\n", earlyMs);
    EXPECT_LE(earlyMs, 60.0) << "told heard after " << run.sounds[1].endMs - run.sounds[1].startMs
                             << " ms; heard " << capture::describe(recorders.front(), kRate);
}

// Whatever cannot be played sounds the default sound instead, whole, and is
// reported as such; the reading goes on behind it.
TEST_F(WindowsPlaybackTest, WhatCannotBePlayedSoundsTheDefaultSound) {
    struct Unplayable {
        const char* name;
        std::vector<std::uint8_t> bytes; // none: nothing is written
    };
    testwav::writeWav16(path("good.wav"), kRate, 1, std::vector<std::int16_t>(48000, 3000));
    std::vector<std::uint8_t> cut = testwav::readBytes(path("good.wav"));
    cut.resize(cut.size() / 2);
    const Unplayable files[] = {
        {"missing.wav", {}},
        {"cut_in_samples.wav", cut},
        {"text.wav", {'h', 'e', 'l', 'l', 'o'}},
    };
    QStringList names;
    for (const auto& f : files) {
        if (!f.bytes.empty())
            testwav::writeBytes(path(f.name), f.bytes);
        names << f.name;
    }
    std::filesystem::create_directory(path("directory.wav"));
    names << "directory.wav";

    const WineProbe::Run run = playRecorded(names);
    ASSERT_EQ(run.sounds.size(), static_cast<std::size_t>(names.size())) << run.output;
    for (const auto& s : run.sounds)
        EXPECT_EQ(s.outcome, "DefaultSound") << run.output;
    // The chime once per name, nothing of the files.
    const auto chime = core::chimeSamples(48000, 2);
    capture::Samples expected;
    for (qsizetype i = 0; i < names.size(); ++i)
        expected.insert(expected.end(), chime.begin(), chime.end());
    const auto got =
        capture::trimmed(capture::withoutSilence(capture::read(capturePaths().front())));
    expected = capture::trimmed(capture::withoutSilence(expected));
    ASSERT_EQ(got.size(), expected.size());
    EXPECT_TRUE(got == expected);
}

// Let go after every sound, the output is opened anew by the next.
TEST_F(WindowsPlaybackTest, AReleasedOutputOpensAgainForTheNextSound) {
    constexpr int kCount = 3;
    const QStringList names = writeRecordings(kCount);
    StallProbe stalls;
    const WineProbe::Run run = playRecorded(QStringList{"--release", "--apart", "0"} + names);
    stalls.stop();
    ASSERT_EQ(run.sounds.size(), static_cast<std::size_t>(kCount)) << run.output;
    expectHeardWhole(heard(), kCount, stalls, about);
}

} // namespace
