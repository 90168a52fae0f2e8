// Readings on real sound servers: PulseAudio, and PipeWire through its
// PulseAudio layer, each started by the test with a null sink whose monitor is
// recorded. Every recording of a reading has its own constant level and
// length, so the capture shows whether each was heard whole (one piece, full
// length), in order, and how much silence came between them; also while a
// busy loop per core competes for the machine.

#include "platform/playbackgate.h"
#include "platform/playsound.h"
#include "playbackfixture.h"
#include "support/capture.h"
#include "support/soundserver.h"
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

    void connectAndRecord(const std::string& capturePath) {
        // The first sound opens the connection, as the first press does.
        testwav::writeWav16(path("warm.wav"), kRate, 1, std::vector<std::int16_t>(480, 0));
        ASSERT_TRUE(PlaySoundA(path("warm.wav").c_str(), nullptr, SND_FILENAME));
        ASSERT_TRUE(server_->startRecording(capturePath));
        // PipeWire sets its cycle anew when the recorder joins, and may drop
        // a cycle meanwhile: that is the recorder's doing, so let it settle.
        QThread::msleep(500);
    }
};

TEST_P(ReadingTest, EveryRecordingIsHeardWholeInOrderWithShortSilences) {
    const std::string capturePath = path("capture.raw");
    ASSERT_NO_FATAL_FAILURE(connectAndRecord(capturePath));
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

    // A loaded machine makes the server itself drop out now and then: it
    // plays silence where it had nothing in time (PipeWire: a whole cycle of
    // its graph), and a recording comes in pieces, or loses what came late.
    // Those are counted (the benchmark's figure) and the pieces of one
    // recording are put together again. What must hold is the program's part:
    // every recording, in order, no frame more than it has, none missing
    // without a dropout, and no silence between two recordings that the
    // design puts there.
    struct Heard {
        capture::Piece piece;
        std::size_t silenceWithin = 0;
    };
    std::vector<Heard> got;
    int dropouts = 0;
    std::string heard;
    for (const capture::Piece& p : capture::pieces(capture::read(capturePath), kTolerance)) {
        heard += std::to_string(p.level) + ":" + std::to_string(p.frames * 1000 / kRate) + "ms ";
        if (!got.empty() && std::abs(p.level - got.back().piece.level) <= kTolerance) {
            got.back().piece.frames += p.frames;
            got.back().silenceWithin += p.silenceBefore;
            ++dropouts;
        } else {
            got.push_back({p});
        }
    }
    std::vector<double> silences;
    std::size_t missing = 0;
    for (std::size_t p = 1; p < got.size(); ++p)
        silences.push_back(static_cast<double>(got[p].piece.silenceBefore) * 1000.0 / kRate);
    ASSERT_EQ(got.size(), static_cast<std::size_t>(kLetters)) << "heard " << heard;
    for (int i = 0; i < kLetters; ++i) {
        const auto& h = got[static_cast<std::size_t>(i)];
        EXPECT_NEAR(h.piece.level, levelOf(i), kTolerance)
            << "recording " << i << "; heard " << heard;
        ASSERT_LE(h.piece.frames, framesOf(i)) << "recording " << i << "; heard " << heard;
        const std::size_t lost = framesOf(i) - h.piece.frames;
        const std::size_t silenceAround =
            h.silenceWithin + (i > 0 ? h.piece.silenceBefore : 0) +
            (i + 1 < kLetters ? got[static_cast<std::size_t>(i) + 1].piece.silenceBefore : 0);
        // A server that ran dry may also skip what came late (PulseAudio
        // plays on from where it would have been): frames are missing only
        // where silence was heard.
        EXPECT_TRUE(lost == 0 || silenceAround > 0) << "recording " << i << " lost " << lost
                                                    << " frames without a dropout; heard " << heard;
        missing += lost;
    }
    std::printf("%s: %d dropouts, %zu frames lost to them\n", GetParam().label, dropouts, missing);
    std::sort(silences.begin(), silences.end());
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
// with that end whole too.
TEST_P(ReadingTest, ARecordingThatComesLateLeavesTheEndBeforeItWhole) {
    const std::string capturePath = path("capture.raw");
    ASSERT_NO_FATAL_FAILURE(connectAndRecord(capturePath));
    // From before the stream runs dry to after the sink has played it out.
    const int pausesMs[] = {0, 15, 30, 45, 60, 75, 90, 120};
    constexpr int kSounds = static_cast<int>(std::size(pausesMs)) + 1;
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

    // Pieces of one level are one recording broken by a dropout of the
    // server; a recording heard short without one lost its end.
    std::vector<std::pair<capture::Piece, bool>> got; // and whether it came in pieces
    std::string heard;
    for (const capture::Piece& p : capture::pieces(capture::read(capturePath), kTolerance)) {
        heard += std::to_string(p.level) + ":" + std::to_string(p.frames * 1000 / kRate) + "ms ";
        if (!got.empty() && std::abs(p.level - got.back().first.level) <= kTolerance) {
            got.back().first.frames += p.frames;
            got.back().second = true;
        } else {
            got.push_back({p, false});
        }
    }
    ASSERT_EQ(got.size(), static_cast<std::size_t>(kSounds)) << "heard " << heard;
    for (int i = 0; i < kSounds; ++i) {
        const auto& [piece, broken] = got[static_cast<std::size_t>(i)];
        EXPECT_NEAR(piece.level, levelOf(i), kTolerance)
            << "recording " << i << "; heard " << heard;
        EXPECT_TRUE(broken || piece.frames == framesOf(i))
            << "recording " << i << " (then a pause of " << (i < kSounds - 1 ? pausesMs[i] : 0)
            << " ms) heard " << piece.frames << " frames of " << framesOf(i) << "; heard " << heard;
    }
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
