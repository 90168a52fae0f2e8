// Readings on real sound servers: PulseAudio, and PipeWire through its
// PulseAudio layer, each started by the test with a null sink whose monitor is
// recorded. Every recording of a reading has its own constant level and
// length, so the capture shows whether each was heard whole (one piece, full
// length), in order, and how much silence came between them; also while a
// busy loop per core competes for the machine.

#include "capture.h"
#include "playbackfixture.h"
#include "playbackgate.h"
#include "playsound.h"
#include "soundserver.h"
#include "testreading.h"
#include "wavwriter.h"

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
};

TEST_P(ReadingTest, EveryRecordingIsHeardWholeInOrderWithShortSilences) {
    const std::string capturePath = path("capture.raw");
    // The first sound opens the connection, as the first press does.
    testwav::writeWav16(path("warm.wav"), kRate, 1, std::vector<std::int16_t>(480, 0));
    ASSERT_TRUE(PlaySoundA(path("warm.wav").c_str(), nullptr, SND_FILENAME));
    ASSERT_TRUE(server_->startRecording(capturePath));
    // PipeWire sets its cycle anew when the recorder joins, and may drop a
    // cycle meanwhile: that is the recorder's doing, so let it settle first.
    QThread::msleep(500);
    {
        std::unique_ptr<BusyCores> busy;
        if (GetParam().busy)
            busy = std::make_unique<BusyCores>();
        for (int i = 0; i < kLetters; ++i)
            EXPECT_TRUE(PlaySoundA(path(nameOf(i)).c_str(), nullptr, SND_FILENAME)) << i;
    }
    server_->stopRecording();

    const auto got = capture::pieces(capture::read(capturePath), 2);
    std::vector<double> silences;
    std::string heard;
    for (std::size_t p = 0; p < got.size(); ++p) {
        heard += std::to_string(got[p].level) + ":" + std::to_string(got[p].frames * 1000 / kRate) +
                 "ms ";
        if (p > 0)
            silences.push_back(static_cast<double>(got[p].silenceBefore) * 1000.0 / kRate);
    }
    ASSERT_EQ(got.size(), static_cast<std::size_t>(kLetters)) << "heard " << heard;
    for (int i = 0; i < kLetters; ++i) {
        EXPECT_NEAR(got[i].level, levelOf(i), 2) << "recording " << i << "; heard " << heard;
        EXPECT_EQ(got[i].frames, framesOf(i)) << "recording " << i << "; heard " << heard;
    }
    std::sort(silences.begin(), silences.end());
    const double median = silences[silences.size() / 2];
    const double worst = silences.back();
    std::printf("%s: silence between recordings median %.1f ms, worst %.1f ms\n", GetParam().label,
                median, worst);
    // Generous next to the goal (12 ms median): this catches a silence that
    // the design inserts, not a slow machine.
    EXPECT_LE(median, 20.0);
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
