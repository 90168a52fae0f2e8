// Readings on real sound servers: PulseAudio, and PipeWire through its
// PulseAudio layer, each started by the test with a null sink whose monitor is
// recorded. Every recording of a reading has its own constant level and
// length, so the capture shows whether each was heard whole (one piece, full
// length), in order, and how much silence came between them; also while a
// busy loop per core competes for the machine.

#include "platform/sound/playbackgate.h"
#include "platform/sound/playsound.h"
#include "playbackfixture.h"
#include "support/capture.h"
#include "support/heardwhole.h"
#include "support/soundserver.h"
#include "support/stallprobe.h"
#include "support/testreading.h"
#include "support/wavwriter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

using namespace testreading;

struct ServerCase {
    const char* label;
    SoundServer::Kind kind;
    bool busy;
};

void PrintTo(const ServerCase& c, std::ostream* os) {
    *os << c.label;
}

class ServerFixture {
protected:
    // Starts the server; false (with the test failed or skipped) when it
    // cannot.
    bool startServer(SoundServer::Kind kind) {
        if (!SoundServer::installed(kind)) {
            if (inCi())
                ADD_FAILURE() << SoundServer::name(kind) << " is not installed";
            return false;
        }
        server_ = std::make_unique<SoundServer>(kind);
        if (!server_->start()) {
            ADD_FAILURE() << SoundServer::name(kind) << " did not start";
            return false;
        }
        server_->useFromThisProcess();
        platform::setSoundBackend(&testOutput());
        return true;
    }

    void stopServer() {
        testOutput().release();
        server_.reset();
    }

    std::string path(const std::string& name) const {
        return dir_.filePath(QString::fromStdString(name)).toStdString();
    }

    QTemporaryDir dir_;
    std::unique_ptr<SoundServer> server_;
};

class ReadingTest : public ServerFixture, public testing::TestWithParam<ServerCase> {
protected:
    void SetUp() override {
        if (!SoundServer::installed(GetParam().kind) && !inCi())
            GTEST_SKIP() << SoundServer::name(GetParam().kind) << " is not installed";
        ASSERT_TRUE(startServer(GetParam().kind));
        for (int i = 0; i < kLetters; ++i)
            testwav::writeWav16(path(nameOf(i)), kRate, 1,
                                std::vector<std::int16_t>(framesOf(i), levelOf(i)));
    }
    void TearDown() override { stopServer(); }

    // Two recorders, each a client of its own. A server's monitor is not
    // always what its sink played: now and then PipeWire gives one of two
    // recorders of the same sink a silent cycle where the other has sound.
    // A break that both recorders hear alike is the sink's.
    std::vector<std::string> capturePaths() const {
        return {path("capture0.raw"), path("capture1.raw")};
    }

    void connectAndRecord() {
        // The first sound opens the connection, as the first press does.
        testwav::writeWav16(path("warm.wav"), kRate, 1, std::vector<std::int16_t>(480, 0));
        ASSERT_TRUE(PlaySoundA(path("warm.wav").c_str(), nullptr, SND_FILENAME));
        ASSERT_TRUE(server_->startRecording(capturePaths()));
        // PipeWire sets its cycle anew when a recorder joins, and may drop
        // a cycle meanwhile: that is the recorder's doing, so let it settle.
        QThread::msleep(500);
    }

    // What each recorder heard.
    std::vector<std::vector<capture::Heard>> heard() const {
        std::vector<std::vector<capture::Heard>> out;
        for (const auto& p : capturePaths())
            out.push_back(capture::heard(capture::read(p), kTolerance));
        return out;
    }
};

TEST_P(ReadingTest, EveryRecordingIsHeardWholeInOrderWithShortSilences) {
    ASSERT_NO_FATAL_FAILURE(connectAndRecord());
    StallProbe stalls;
    {
        std::unique_ptr<BusyCores> busy;
        if (GetParam().busy)
            busy = std::make_unique<BusyCores>();
        // One reading, as the read button plays it.
        const platform::SoundSeries reading;
        for (int i = 0; i < kLetters; ++i)
            EXPECT_TRUE(PlaySoundA(path(nameOf(i)).c_str(), nullptr, SND_FILENAME)) << i;
    }
    server_->stopRecording();
    stalls.stop();

    const auto recorders = heard();
    ASSERT_NO_FATAL_FAILURE(expectHeardWhole(recorders, kLetters, stalls, [](int i) {
        return std::string("recording ").append(std::to_string(i));
    }));
    const std::vector<double> silences = silencesBetweenMs(recorders.front());
    const double median = silences[silences.size() / 2];
    const double worst = silences.back();
    std::printf("%s: silence between recordings median %.1f ms, worst %.1f ms\n", GetParam().label,
                median, worst);
    // Generous next to the goal (12 ms median): this catches a silence that
    // the design inserts, not a slow machine.
    EXPECT_LE(median, 20.0);
}

// A recording of a reading counts as heard some tens of milliseconds before
// its end, so that the next follows without silence. When the next comes
// later than that (the reading walks over text that has no recording, or a
// click held during the reading plays after it), the stream runs dry while the
// sink still plays that end: the next sound must go right behind it, whole,
// with that end whole too. Later still, PipeWire has padded the drained
// stream's last cycle and plays on behind the padding: a sound written behind
// the last one then lost its start (at pauses of 45 and 60 ms).
TEST_P(ReadingTest, ARecordingThatComesLateLeavesTheEndBeforeItWhole) {
    ASSERT_NO_FATAL_FAILURE(connectAndRecord());
    // From before the stream runs dry to after the sink has played it out.
    const int pausesMs[] = {0, 15, 30, 45, 60, 75, 90, 120};
    constexpr int kSounds = static_cast<int>(std::size(pausesMs)) + 1;
    StallProbe stalls;
    {
        std::unique_ptr<BusyCores> busy;
        if (GetParam().busy)
            busy = std::make_unique<BusyCores>();
        const platform::SoundSeries reading;
        for (int i = 0; i < kSounds; ++i) {
            EXPECT_TRUE(PlaySoundA(path(nameOf(i)).c_str(), nullptr, SND_FILENAME)) << i;
            if (i + 1 < kSounds)
                QThread::msleep(static_cast<unsigned long>(pausesMs[i]));
        }
    }
    server_->stopRecording();
    stalls.stop();

    expectHeardWhole(heard(), kSounds, stalls, [&](int i) {
        return std::string("recording ")
            .append(std::to_string(i))
            .append(" (after a pause of ")
            .append(std::to_string(i > 0 ? pausesMs[i - 1] : 0))
            .append(" ms)");
    });
}

const ServerCase kCases[] = {
    {"pulseaudio", SoundServer::Kind::PulseAudio, false},
    {"pulseaudio_busy", SoundServer::Kind::PulseAudio, true},
    {"pipewire", SoundServer::Kind::PipeWire, false},
    {"pipewire_busy", SoundServer::Kind::PipeWire, true},
};
INSTANTIATE_TEST_SUITE_P(Servers, ReadingTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
