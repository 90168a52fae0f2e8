// The recorder's window driven as a user drives it, against real sound
// servers the test starts: a PulseAudio or PipeWire server whose default
// input is a remapped monitor of a second null sink, into which the test
// plays a generated letter while the window records. Each case starts a
// server of its own and is run in a process of its own (CTest runs them one
// by one with --gtest_filter).
//
// With QIRAZO_TEST_RECORDINGS set, the take is kept in that folder and left
// there, for the end-to-end test that then hears it through the program.

#include "resources/wave.h"
#include "support/ci.h"
#include "support/qtprinters.h"
#include "support/soundserver.h"
#include "support/wavwriter.h"

#include "core/letters.h"
#include "core/voicetake.h"
#include "voice/lettertile.h"
#include "voice/voicewindow.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>
#include <numbers>

// The server in a case's name and in its failures; in the enum's own
// namespace, the global one, where GoogleTest looks for it.
static void PrintTo(SoundServer::Kind kind, std::ostream* os) {
    *os << SoundServer::name(kind);
}

namespace {

constexpr int kRate = core::kTakeRate;
constexpr const char* kFeedSink = "qirazo_mic_feed";
constexpr const char* kInput = "qirazo_mic";

// Silence, a soft hiss (a consonant's start), a vowel, silence.
constexpr int kLeadMs = 700;
constexpr int kHissMs = 60;
constexpr int kVowelMs = 500;
constexpr int kTailMs = 700;

bool pactl(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("pactl"), args);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A second null sink whose monitor, remapped into a source of its own (a
// monitor is no input), is the server's default input.
bool addInput() {
    return pactl({"load-module", "module-null-sink", QStringLiteral("sink_name=%1").arg(kFeedSink),
                  "rate=48000", "channels=1", "format=s16le"}) &&
           pactl({"load-module", "module-remap-source",
                  QStringLiteral("master=%1.monitor").arg(kFeedSink),
                  QStringLiteral("source_name=%1").arg(kInput), "channels=1"}) &&
           pactl({"set-default-source", kInput});
}

void writeLetterSignal(const QString& path) {
    std::vector<std::int16_t> s;
    auto add = [&s](int ms, auto&& sample) {
        for (int i = 0; i < kRate * ms / 1000; ++i)
            s.push_back(std::int16_t(std::lround(sample(double(s.size()) / kRate))));
    };
    std::uint32_t noise = 1;
    add(kLeadMs, [](double) { return 0.0; });
    add(kHissMs, [&noise](double) {
        noise = noise * 1664525u + 1013904223u;
        return double(int(noise >> 20) - 2048) * 1.5; // about -27 dBFS
    });
    add(kVowelMs, [](double t) { return 6000 * std::sin(2 * std::numbers::pi * 220 * t); });
    add(kTailMs, [](double) { return 0.0; });
    testwav::writeWav16(path.toStdString(), kRate, 1, s);
}

// Plays the letter into the server's input.
void startFeed(QProcess& feed, const QString& signal) {
    feed.start("paplay", {QStringLiteral("--device=%1").arg(kFeedSink), signal});
    ASSERT_TRUE(feed.waitForStarted()) << "paplay did not start";
}

// A window without one of its controls cannot be driven at all.
template <typename T> T* child(QWidget& w, const char* name) {
    T* c = w.findChild<T*>(QLatin1String(name));
    if (c == nullptr)
        qFatal("no child %s", name);
    return c;
}

QString status(QWidget& w) {
    return child<QLabel>(w, "status")->text();
}

// Runs the event loop until `done`, for at most `ms`.
template <typename F> bool waitFor(F&& done, int ms = 10000) {
    return QTest::qWaitFor(std::forward<F>(done), ms);
}

// The window says `why`, offers no Record, and a press on it leaves no
// folder behind.
void expectNothingRecorded(const char* why) {
    QTemporaryDir dir;
    voice::VoiceWindow w(voice::UserRecordings(dir.path() + "/recordings"));
    w.show();
    ASSERT_TRUE(waitFor([&] { return status(w).contains(QLatin1String(why)); }))
        << "the window says " << status(w).toStdString();
    ASSERT_FALSE(child<QPushButton>(w, "record")->isEnabled());
    QTest::mouseClick(child<QPushButton>(w, "record"), Qt::LeftButton);
    QTest::qWait(300);
    EXPECT_FALSE(QDir(dir.path() + "/recordings").exists());
}

// Presses Record once the window offers it, and waits until it records.
void startRecording(QWidget& w) {
    auto* record = child<QPushButton>(w, "record");
    ASSERT_TRUE(waitFor([&] { return record->isEnabled(); }))
        << "the window says " << status(w).toStdString();
    QTest::mouseClick(record, Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return status(w).startsWith("Recording"); }))
        << "the window says " << status(w).toStdString();
}

struct LoudStretch {
    std::size_t first = 0; // first sample above the threshold
    std::size_t last = 0;  // last one
};

LoudStretch loudStretch(const std::vector<std::int16_t>& s, int threshold) {
    LoudStretch r;
    bool found = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (std::abs(int(s[i])) > threshold) {
            if (!found)
                r.first = i;
            found = true;
            r.last = i;
        }
    }
    return r;
}

// The level every kept take is brought to is the shipped recordings' own.
TEST(Recorder, ShippedPeakIsMeasured) {
    int loudest = 0;
    for (const core::Letter& l : core::kLetters) {
        std::string error;
        const auto wave =
            readWave(std::string(QIRAZO_SOURCE_DIR "/resources/recordings/") + l.recording, error);
        ASSERT_TRUE(wave) << l.recording << ": " << error;
        for (std::int16_t s : wave->samples)
            loudest = std::max(loudest, std::abs(int(s)));
    }
    EXPECT_EQ(loudest, int(core::kShippedPeak));
}

TEST(Recorder, NoSoundServer) {
    QTemporaryDir dir;
    qputenv("PULSE_SERVER", QFile::encodeName(dir.path() + "/no-server"));
    expectNothingRecorded("No sound server");
}

// A server of the test's own, which this process's sound clients use. Its
// programs missing fail the test in CI and skip it elsewhere.
class ServerTest : public testing::Test {
protected:
    enum class Input {
        None, // the server's one source is its output's monitor
        Fed,  // an input the test plays into with paplay (addInput)
    };

    void startServer(SoundServer::Kind kind, Input input) {
        const bool withInput = input == Input::Fed;
        if (!SoundServer::installed(kind) ||
            (withInput && QStandardPaths::findExecutable("paplay").isEmpty())) {
            const std::string missing =
                std::string(SoundServer::name(kind)) + (withInput ? " or paplay" : "");
            if (inCi())
                FAIL() << missing << " is not installed";
            GTEST_SKIP() << missing << " is not installed";
        }
        server_ = std::make_unique<SoundServer>(kind);
        ASSERT_TRUE(server_->start()) << SoundServer::name(kind) << " did not start";
        server_->useFromThisProcess();
        if (withInput) {
            ASSERT_TRUE(addInput()) << "no input could be added";
        }
    }

    std::unique_ptr<SoundServer> server_;
};

class RecorderWithoutInput : public ServerTest {
protected:
    void SetUp() override { startServer(SoundServer::Kind::PulseAudio, Input::None); }
};

class RecorderOnPulseAudio : public ServerTest {
protected:
    void SetUp() override { startServer(SoundServer::Kind::PulseAudio, Input::Fed); }
};

class RecorderOnEachServer : public ServerTest,
                             public testing::WithParamInterface<SoundServer::Kind> {
protected:
    void SetUp() override { startServer(GetParam(), Input::Fed); }
};

TEST_F(RecorderWithoutInput, NoInputDevice) {
    expectNothingRecorded("No input device");
}

// Record, stop, keep: a 48 kHz 16-bit mono file of the voice with a short
// margin of silence around it, at the shipped recordings' peak, marked on
// its letter; back to the shipped voice removes it.
TEST_P(RecorderOnEachServer, RecordsLetter) {
    QTemporaryDir dir;
    const QByteArray outside = qgetenv("QIRAZO_TEST_RECORDINGS");
    const QString folder =
        outside.isEmpty() ? dir.path() + "/recordings" : QFile::decodeName(outside);
    const QString signal = dir.path() + "/letter.wav";
    writeLetterSignal(signal);

    voice::VoiceWindow w{voice::UserRecordings(folder)};
    w.show();
    auto* tile = child<voice::LetterTile>(w, "letter1");
    ASSERT_TRUE(tile->isChecked());
    ASSERT_FALSE(tile->ownVoice());

    ASSERT_NO_FATAL_FAILURE(startRecording(w));
    QProcess feed;
    ASSERT_NO_FATAL_FAILURE(startFeed(feed, signal));
    // The window goes on while the letter is said: its meter moves.
    int loudest = 0;
    while (!feed.waitForFinished(20)) {
        QCoreApplication::processEvents();
        loudest = std::max(loudest, child<QProgressBar>(w, "level")->value());
    }
    ASSERT_EQ(feed.exitCode(), 0);
    ASSERT_GT(loudest, 50);
    QTest::mouseClick(child<QPushButton>(w, "stop"), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return child<QPushButton>(w, "keep")->isEnabled(); }))
        << "the window says " << status(w).toStdString();
    ASSERT_FALSE(QFile::exists(folder + "/a.wav")) << "kept before Keep was pressed";
    ASSERT_EQ(child<QPushButton>(w, "record")->text(), QStringLiteral("Record again"));
    QTest::mouseClick(child<QPushButton>(w, "keep"), Qt::LeftButton);
    ASSERT_TRUE(tile->ownVoice());
    ASSERT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"a.wav"});

    std::string error;
    const auto kept = readWave((folder + "/a.wav").toStdString(), error);
    ASSERT_TRUE(kept) << error;
    EXPECT_EQ(kept->sampleRate, 48000);
    EXPECT_EQ(kept->bitsPerSample, 16);
    EXPECT_EQ(kept->channels, 1);
    int peak = 0;
    for (std::int16_t s : kept->samples)
        peak = std::max(peak, std::abs(int(s)));
    EXPECT_NEAR(peak, core::kShippedPeak, 1);
    // The vowel, found in the file, has the margin of silence before the
    // hiss in front of it and after it, give or take a 10-ms window.
    const LoudStretch vowel = loudStretch(kept->samples, core::kShippedPeak * 6 / 10);
    const auto ms = [](std::size_t samples) { return int(samples * 1000 / kRate); };
    const int before = ms(vowel.first);
    const int after = ms(kept->samples.size() - 1 - vowel.last);
    const int voice = ms(vowel.last - vowel.first);
    EXPECT_NEAR(voice, kVowelMs, 20);
    EXPECT_GE(before, core::kTakeMarginMs + kHissMs - 10);
    EXPECT_LE(before, core::kTakeMarginMs + kHissMs + 15);
    EXPECT_GE(after, core::kTakeMarginMs - 10);
    EXPECT_LE(after, core::kTakeMarginMs + 15);

    // Listening plays it and gives the window back.
    QTest::mouseClick(child<QPushButton>(w, "listen"), Qt::LeftButton);
    ASSERT_FALSE(child<QPushButton>(w, "listen")->isEnabled());
    ASSERT_TRUE(waitFor([&] { return child<QPushButton>(w, "listen")->isEnabled(); }));

    if (!outside.isEmpty())
        return;
    QTest::mouseClick(child<QPushButton>(w, "shipped"), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(folder + "/a.wav"));
    EXPECT_FALSE(tile->ownVoice());
}

INSTANTIATE_TEST_SUITE_P(Servers, RecorderOnEachServer,
                         testing::Values(SoundServer::Kind::PulseAudio,
                                         SoundServer::Kind::PipeWire),
                         [](const auto& info) {
                             return std::string(SoundServer::name(info.param));
                         });

// A take in which nothing was said leaves nothing behind.
TEST_F(RecorderOnPulseAudio, SilentTakeIsNotKept) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/recordings";
    voice::VoiceWindow w{voice::UserRecordings(folder)};
    w.show();
    ASSERT_NO_FATAL_FAILURE(startRecording(w));
    QTest::qWait(800);
    QTest::mouseClick(child<QPushButton>(w, "stop"), Qt::LeftButton);
    ASSERT_TRUE(waitFor([&] { return status(w).contains("Nothing was heard"); }))
        << "the window says " << status(w).toStdString();
    EXPECT_FALSE(child<QPushButton>(w, "keep")->isEnabled());
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A take nobody stops is stopped at the limit and kept up to there.
TEST_F(RecorderOnPulseAudio, TakeEndsAtTheLimit) {
    QTemporaryDir dir;
    const QString folder = dir.path() + "/recordings";
    const QString signal = dir.path() + "/letter.wav";
    writeLetterSignal(signal);
    voice::VoiceWindow w{voice::UserRecordings(folder)};
    w.show();
    ASSERT_NO_FATAL_FAILURE(startRecording(w));
    QElapsedTimer recording;
    recording.start();
    QProcess feed;
    ASSERT_NO_FATAL_FAILURE(startFeed(feed, signal));
    ASSERT_TRUE(feed.waitForFinished(10000));
    ASSERT_TRUE(waitFor([&] { return QFile::exists(folder + "/a.wav"); },
                        (voice::kTakeLimitSeconds + 20) * 1000))
        << "the window says " << status(w).toStdString();
    const auto seconds = recording.elapsed() / 1000;
    EXPECT_GE(seconds, voice::kTakeLimitSeconds - 1);
    EXPECT_TRUE(status(w).contains("one minute")) << status(w).toStdString();
    EXPECT_TRUE(child<voice::LetterTile>(w, "letter1")->ownVoice());
    EXPECT_FALSE(child<QPushButton>(w, "stop")->isEnabled());
    EXPECT_TRUE(child<QPushButton>(w, "record")->isEnabled());
}

} // namespace
