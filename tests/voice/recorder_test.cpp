// The recorder's window driven as a user drives it, against real sound
// servers the test starts: a PulseAudio or PipeWire server whose default
// input is a remapped monitor of a second null sink, into which the test
// plays a generated letter while the window records.
//
// With QIRAZO_TEST_RECORDINGS set, the take is kept in that folder and left
// there, for the end-to-end test that then hears it through the program.

#include "resources/wave.h"
#include "support/soundserver.h"

#include "core/letters.h"
#include "core/voicetake.h"
#include "voice/lettertile.h"
#include "voice/voicewindow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>
#include <numbers>

Q_DECLARE_METATYPE(SoundServer::Kind)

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

    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    auto u32 = [&f](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&f](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = std::uint32_t(s.size() * 2);
    f.write("RIFF");
    u32(36 + bytes);
    f.write("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    f.write("data");
    u32(bytes);
    f.write(reinterpret_cast<const char*>(s.data()), qint64(bytes));
}

template <typename T> T* child(QWidget& w, const char* name) {
    T* c = w.findChild<T*>(QLatin1String(name));
    if (c == nullptr)
        qFatal("no child %s", name);
    return c;
}

QString status(QWidget& w) {
    return child<QLabel>(w, "status")->text();
}

// The window says `why`, offers no Record, and a press on it leaves no
// folder behind.
void expectNothingRecorded(const char* why) {
    QTemporaryDir dir;
    voice::VoiceWindow w(voice::UserRecordings(dir.path() + "/recordings"));
    w.show();
    QTRY_VERIFY_WITH_TIMEOUT(status(w).contains(QLatin1String(why)), 10000);
    QVERIFY(!child<QPushButton>(w, "record")->isEnabled());
    QTest::mouseClick(child<QPushButton>(w, "record"), Qt::LeftButton);
    QTest::qWait(300);
    QVERIFY(!QDir(dir.path() + "/recordings").exists());
}

// Presses Record once the window offers it, and waits until it records.
void startRecording(QWidget& w) {
    auto* record = child<QPushButton>(w, "record");
    QTRY_VERIFY_WITH_TIMEOUT(record->isEnabled(), 10000);
    QTest::mouseClick(record, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(status(w).startsWith("Recording"), 10000);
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

} // namespace

class RecorderTest : public QObject {
    Q_OBJECT
private slots:
    void shippedPeakIsMeasured();
    void noSoundServer();
    void noInputDevice();
    void recordsLetter_data();
    void recordsLetter();
    void silentTakeIsNotKept();
    void takeEndsAtTheLimit();

private:
    std::unique_ptr<SoundServer> serverWithInput(SoundServer::Kind kind, QString& missing);
};

// The level every kept take is brought to is the shipped recordings' own.
void RecorderTest::shippedPeakIsMeasured() {
    int loudest = 0;
    for (const core::Letter& l : core::kLetters) {
        std::string error;
        const auto wave =
            readWave(std::string(QIRAZO_SOURCE_DIR "/resources/recordings/") + l.recording, error);
        QVERIFY2(wave, error.c_str());
        for (std::int16_t s : wave->samples)
            loudest = std::max(loudest, std::abs(int(s)));
    }
    QCOMPARE(loudest, int(core::kShippedPeak));
}

void RecorderTest::noSoundServer() {
    QTemporaryDir dir;
    qputenv("PULSE_SERVER", QFile::encodeName(dir.path() + "/no-server"));
    expectNothingRecorded("No sound server");
}

// A server with an output only: its one source is the output's monitor.
void RecorderTest::noInputDevice() {
    if (!SoundServer::installed(SoundServer::Kind::PulseAudio)) {
        if (qgetenv("CI") == "true")
            QFAIL("PulseAudio is not installed");
        QSKIP("PulseAudio is not installed");
    }
    SoundServer server(SoundServer::Kind::PulseAudio);
    QVERIFY(server.start());
    server.useFromThisProcess();
    expectNothingRecorded("No input device");
}

// Empty when the server's programs are missing; `missing` then says which.
std::unique_ptr<SoundServer> RecorderTest::serverWithInput(SoundServer::Kind kind,
                                                           QString& missing) {
    if (!SoundServer::installed(kind) || QStandardPaths::findExecutable("paplay").isEmpty()) {
        missing = QStringLiteral("%1 or paplay is not installed").arg(SoundServer::name(kind));
        return nullptr;
    }
    auto server = std::make_unique<SoundServer>(kind);
    if (!server->start()) {
        qWarning("%s did not start", SoundServer::name(kind));
        return nullptr;
    }
    server->useFromThisProcess();
    if (!addInput()) {
        qWarning("no input could be added");
        return nullptr;
    }
    return server;
}

// A missing server fails in CI, where everything is installed, and is
// skipped elsewhere.
#define NEED_SERVER(server, kind)                                                                  \
    QString missing;                                                                               \
    const auto server = serverWithInput(kind, missing);                                            \
    if (!missing.isEmpty()) {                                                                      \
        if (qgetenv("CI") == "true")                                                               \
            QFAIL(qPrintable(missing));                                                            \
        QSKIP(qPrintable(missing));                                                                \
    }                                                                                              \
    QVERIFY(server)

void RecorderTest::recordsLetter_data() {
    QTest::addColumn<SoundServer::Kind>("kind");
    QTest::newRow("PulseAudio") << SoundServer::Kind::PulseAudio;
    QTest::newRow("PipeWire") << SoundServer::Kind::PipeWire;
}

// Record, stop, keep: a 48 kHz 16-bit mono file of the voice with a short
// margin of silence around it, at the shipped recordings' peak, marked on
// its letter; back to the shipped voice removes it.
void RecorderTest::recordsLetter() {
    QFETCH(SoundServer::Kind, kind);
    NEED_SERVER(server, kind);
    QTemporaryDir dir;
    const QByteArray outside = qgetenv("QIRAZO_TEST_RECORDINGS");
    const QString folder =
        outside.isEmpty() ? dir.path() + "/recordings" : QFile::decodeName(outside);
    const QString signal = dir.path() + "/letter.wav";
    writeLetterSignal(signal);

    voice::VoiceWindow w{voice::UserRecordings(folder)};
    w.show();
    auto* tile = child<voice::LetterTile>(w, "letter1");
    QVERIFY(tile->isChecked());
    QVERIFY(!tile->ownVoice());

    startRecording(w);
    if (QTest::currentTestFailed())
        return;
    QProcess feed;
    feed.start("paplay", {QStringLiteral("--device=%1").arg(kFeedSink), signal});
    // The window goes on while the letter is said: its meter moves.
    int loudest = 0;
    while (!feed.waitForFinished(20)) {
        QCoreApplication::processEvents();
        loudest = std::max(loudest, w.findChild<QProgressBar*>("level")->value());
    }
    QCOMPARE(feed.exitCode(), 0);
    QVERIFY2(loudest > 50, QByteArray::number(loudest));
    QTest::mouseClick(child<QPushButton>(w, "stop"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>(w, "keep")->isEnabled(), 10000);
    QVERIFY2(!QFile::exists(folder + "/a.wav"), "kept before Keep was pressed");
    QCOMPARE(child<QPushButton>(w, "record")->text(), QStringLiteral("Record again"));
    QTest::mouseClick(child<QPushButton>(w, "keep"), Qt::LeftButton);
    QVERIFY(tile->ownVoice());
    QVERIFY(QDir(folder).entryList(QDir::Files | QDir::Hidden) == QStringList{"a.wav"});

    std::string error;
    const auto kept = readWave((folder + "/a.wav").toStdString(), error);
    QVERIFY2(kept, error.c_str());
    QCOMPARE(kept->sampleRate, 48000);
    QCOMPARE(kept->bitsPerSample, 16);
    QCOMPARE(kept->channels, 1);
    int peak = 0;
    for (std::int16_t s : kept->samples)
        peak = std::max(peak, std::abs(int(s)));
    QVERIFY2(std::abs(peak - core::kShippedPeak) <= 1, QByteArray::number(peak));
    // The vowel, found in the file, has the margin of silence before the
    // hiss in front of it and after it, give or take a 10-ms window.
    const LoudStretch vowel = loudStretch(kept->samples, core::kShippedPeak * 6 / 10);
    const auto ms = [](std::size_t samples) { return int(samples * 1000 / kRate); };
    const int before = ms(vowel.first);
    const int after = ms(kept->samples.size() - 1 - vowel.last);
    const int voice = ms(vowel.last - vowel.first);
    QVERIFY2(std::abs(voice - kVowelMs) <= 20, QByteArray::number(voice));
    QVERIFY2(before >= core::kTakeMarginMs + kHissMs - 10 &&
                 before <= core::kTakeMarginMs + kHissMs + 15,
             QByteArray::number(before));
    QVERIFY2(after >= core::kTakeMarginMs - 10 && after <= core::kTakeMarginMs + 15,
             QByteArray::number(after));

    // Listening plays it and gives the window back.
    QTest::mouseClick(child<QPushButton>(w, "listen"), Qt::LeftButton);
    QVERIFY(!child<QPushButton>(w, "listen")->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>(w, "listen")->isEnabled(), 10000);

    if (!outside.isEmpty())
        return;
    QTest::mouseClick(child<QPushButton>(w, "shipped"), Qt::LeftButton);
    QVERIFY(!QFile::exists(folder + "/a.wav"));
    QVERIFY(!tile->ownVoice());
}

// A take in which nothing was said leaves nothing behind.
void RecorderTest::silentTakeIsNotKept() {
    NEED_SERVER(server, SoundServer::Kind::PulseAudio);
    QTemporaryDir dir;
    const QString folder = dir.path() + "/recordings";
    voice::VoiceWindow w{voice::UserRecordings(folder)};
    w.show();
    startRecording(w);
    if (QTest::currentTestFailed())
        return;
    QTest::qWait(800);
    QTest::mouseClick(child<QPushButton>(w, "stop"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(status(w).contains("Nothing was heard"), 10000);
    QVERIFY(!child<QPushButton>(w, "keep")->isEnabled());
    QVERIFY(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A take nobody stops is stopped at the limit and kept up to there.
void RecorderTest::takeEndsAtTheLimit() {
    NEED_SERVER(server, SoundServer::Kind::PulseAudio);
    QTemporaryDir dir;
    const QString folder = dir.path() + "/recordings";
    const QString signal = dir.path() + "/letter.wav";
    writeLetterSignal(signal);
    voice::VoiceWindow w{voice::UserRecordings(folder)};
    w.show();
    startRecording(w);
    if (QTest::currentTestFailed())
        return;
    QElapsedTimer recording;
    recording.start();
    QProcess feed;
    feed.start("paplay", {QStringLiteral("--device=%1").arg(kFeedSink), signal});
    QVERIFY(feed.waitForFinished(10000));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder + "/a.wav"),
                             (voice::kTakeLimitSeconds + 20) * 1000);
    const auto seconds = recording.elapsed() / 1000;
    QVERIFY2(seconds >= voice::kTakeLimitSeconds - 1, QByteArray::number(seconds));
    QVERIFY(status(w).contains("one minute"));
    QVERIFY(child<voice::LetterTile>(w, "letter1")->ownVoice());
    QVERIFY(!child<QPushButton>(w, "stop")->isEnabled());
    QVERIFY(child<QPushButton>(w, "record")->isEnabled());
}

QTEST_MAIN(RecorderTest)
#include "recorder_test.moc"
