/*
 * Gives the playback tests one sound output and one PulseAudio server, each made on first use and
 * kept for the whole program. SetUp points the program's sound at that output, moves into the
 * test's temporary directory and starts recording; TearDown undoes these in reverse.
 */
#include "playbackfixture.h"

#include "platform/sound/playbackgate.h"
#include "platform/sound/playsound.h"

#include <QDir>

#include <memory>

sound::PulseOutput& testOutput() {
    static sound::PulseOutput output;
    return output;
}

SoundServer* sharedServer() {
    // Built on the first call only: when PulseAudio is missing or fails to start it stays null and
    // is never tried again.
    static std::unique_ptr<SoundServer> server = [] {
        if (!SoundServer::installed(SoundServer::Kind::PulseAudio))
            return std::unique_ptr<SoundServer>();
        auto s = std::make_unique<SoundServer>(SoundServer::Kind::PulseAudio);
        if (!s->start())
            return std::unique_ptr<SoundServer>();
        return s;
    }();
    return server.get();
}

void PlaybackTest::SetUp() {
    if (sharedServer() == nullptr) {
        if (inCi())
            FAIL() << "no PulseAudio server could be started";
        GTEST_SKIP() << "PulseAudio is not installed or does not start";
    }
    // An earlier test may have killed the shared server, so it is started again.
    if (!server().running()) {
        ASSERT_TRUE(server().start());
    }
    ASSERT_TRUE(dir_.isValid());
    server().useFromThisProcess();
    platform::setSoundBackend(&testOutput());
    // Saved before moving; if SetUp stops before this, it stays empty and TearDown leaves the
    // directory alone.
    oldCwd_ = QDir::currentPath().toStdString();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    ASSERT_TRUE(server().startRecording(capturePath()));
}

void PlaybackTest::TearDown() {
    // Nothing was set up for a skipped test.
    if (sharedServer() == nullptr)
        return;
    server().stopRecording();
    testOutput().release();
    if (!oldCwd_.empty())
        QDir::setCurrent(QString::fromStdString(oldCwd_));
}

capture::Samples PlaybackTest::captured(const std::string& recording) const {
    server().stopRecording();
    return capture::read(recording);
}

std::string PlaybackTest::path(const std::string& name) const {
    return dir_.filePath(QString::fromStdString(name)).toStdString();
}

bool PlaybackTest::play(const char* name) {
    return PlaySoundA(name, nullptr, SND_FILENAME);
}
