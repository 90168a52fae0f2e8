// The output's life: no server at all, a server killed in the middle of a
// sound and started again, outputs that come and go, calls made while a sound
// is being waited for, and a recording far larger than memory should hold.

#include "platform/sound/playbackgate.h"
#include "playbackfixture.h"
#include "support/wavwriter.h"

#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

void writeLevel(const std::string& path, std::int16_t level, double seconds) {
    testwav::writeWav16(
        path, 48000, 1,
        std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 48000), level));
}

bool hasLevel(const capture::Samples& s, std::int16_t level) {
    return std::find(s.begin(), s.end(), level) != s.end();
}

// Resident memory of this process, in bytes.
long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// Counts the ticks of a short timer: the event loop keeps turning while a
// sound is waited for.
struct Ticks {
    QTimer timer;
    int count = 0;
    Ticks() {
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] { ++count; });
        timer.start();
    }
};

} // namespace

TEST_F(PlaybackTest, WithoutServerFailsFastAndTheNextCallTriesAgain) {
    writeLevel(path("a.wav"), 4000, 0.05);
    testOutput().release();
    setenv("PULSE_SERVER", "unix:/nonexistent/qirazo-test", 1);
    bool played = true;
    const auto took = timed([&] { played = play("a.wav"); });
    EXPECT_FALSE(played);
    EXPECT_LT(took, 5s); // generous; what matters is that it does not hang
    EXPECT_FALSE(play("a.wav"));

    server().useFromThisProcess();
    EXPECT_TRUE(play("a.wav"));
    EXPECT_TRUE(hasLevel(captured(), 4000));
}

TEST_F(PlaybackTest, ServerKilledMidSoundEndsTheWaitAndTheRestartedServerPlays) {
    writeLevel(path("long.wav"), 4000, 10.0);
    Ticks ticks;
    QTimer::singleShot(500, [&] { server().kill(); });
    bool played = true;
    const auto took = timed([&] { played = play("long.wav"); });
    EXPECT_FALSE(played);
    EXPECT_LT(took, 4s); // well short of the 10 s sound
    // The window kept answering until the end of the wait.
    EXPECT_GE(ticks.count, 10);

    ASSERT_TRUE(server().start());
    ASSERT_TRUE(server().startRecording(capturePath()));
    writeLevel(path("short.wav"), 5000, 0.05);
    EXPECT_TRUE(play("short.wav"));
    EXPECT_TRUE(hasLevel(captured(), 5000));
}

// Headphones plugged in and pulled out while the program runs: each press
// plays on the output that is the default at that moment, whether the output
// was still open from the sound before or had been let go.
TEST_F(PlaybackTest, EachPressPlaysOnTheOutputThatIsThereNow) {
    static constexpr const char* kHeadphones = "qirazo_headphones";
    ASSERT_TRUE(server().addSink(kHeadphones));
    struct Unplugged {
        SoundServer& server;
        ~Unplugged() {
            server.setDefaultSink(SoundServer::kSink);
            server.removeSink(kHeadphones);
        }
    } unplugged{server()};
    writeLevel(path("a.wav"), 4000, 0.2);
    writeLevel(path("b.wav"), 5000, 0.2);
    writeLevel(path("c.wav"), 6000, 0.2);
    writeLevel(path("d.wav"), 7000, 0.2);
    const std::string headphones = path("headphones.raw");

    EXPECT_TRUE(play("a.wav"));
    EXPECT_TRUE(hasLevel(captured(), 4000));

    // Plugged in while the output is open on the first sink.
    ASSERT_TRUE(server().setDefaultSink(kHeadphones));
    ASSERT_TRUE(server().startRecording(headphones, kHeadphones));
    EXPECT_TRUE(play("b.wav"));
    EXPECT_TRUE(hasLevel(captured(headphones), 5000));

    // Pulled out while the output is open on them.
    ASSERT_TRUE(server().startRecording(capturePath()));
    ASSERT_TRUE(server().removeSink(kHeadphones));
    EXPECT_TRUE(play("c.wav"));
    EXPECT_TRUE(hasLevel(captured(), 6000));

    // Plugged in again while the output was let go.
    testOutput().release();
    ASSERT_TRUE(server().addSink(kHeadphones));
    ASSERT_TRUE(server().setDefaultSink(kHeadphones));
    ASSERT_TRUE(server().startRecording(headphones, kHeadphones));
    EXPECT_TRUE(play("d.wav"));
    EXPECT_TRUE(hasLevel(captured(headphones), 7000));
}

TEST_F(PlaybackTest, CallFromInsideTheWaitReturnsFalseAtOnce) {
    writeLevel(path("outer.wav"), 4000, 0.3);
    writeLevel(path("inner.wav"), -7000, 0.3);

    bool ranDuringSound = false;
    bool inner = true;
    std::chrono::duration<double> innerTook{};
    // Timers go on during the wait, so this fires while outer.wav plays.
    QTimer::singleShot(0, [&] {
        ranDuringSound = platform::soundPlaying();
        innerTook = timed([&] { inner = play("inner.wav"); });
    });
    EXPECT_TRUE(play("outer.wav"));
    EXPECT_TRUE(ranDuringSound);
    EXPECT_FALSE(inner);
    EXPECT_LT(innerTook, 0.2s);

    const auto out = heard();
    EXPECT_TRUE(hasLevel(out, 4000));
    EXPECT_FALSE(hasLevel(out, -7000));
    EXPECT_EQ(capture::trimmed(out).size(), 2u * 14400); // outer.wav only, no chime
}

// A file whose header claims 2 GB of stereo sound (three hours), sparse on
// disk: a second of sound, then nothing written. It plays from the file in
// pieces, so it starts at once and memory stays bounded, and the event loop
// keeps turning; the test ends it by taking the server away.
TEST_F(PlaybackTest, HugeFileStartsAtOnceInBoundedMemory) {
    constexpr std::int16_t kLevel = 6000;
    constexpr std::uint32_t kDataBytes = 0x7FFF0000; // just under 2 GiB
    {
        testwav::writeWav16(path("huge.wav"), 48000, 2,
                            std::vector<std::int16_t>(2 * 48000, kLevel));
        auto bytes = testwav::readBytes(path("huge.wav"));
        auto put32 = [&](std::size_t at, std::uint32_t v) {
            for (int i = 0; i < 4; ++i)
                bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
        };
        put32(4, 36 + kDataBytes);
        put32(40, kDataBytes);
        testwav::writeBytes(path("huge.wav"), bytes);
        std::filesystem::resize_file(path("huge.wav"), 44 + kDataBytes);
    }
    // The bound stated for a recording of any size: the pieces in flight and
    // the libraries' state, a few megabytes; 16 MB leaves room for the
    // allocator and the sanitizers.
    constexpr long kBound = 16L << 20;
    const long before = residentBytes();
    long peak = before;
    Ticks ticks;
    bool startedPromptly = false;
    QTimer sampler;
    sampler.setInterval(50);
    QObject::connect(&sampler, &QTimer::timeout, [&] { peak = std::max(peak, residentBytes()); });
    sampler.start();
    QTimer::singleShot(700, [&] {
        // What the server has heard so far holds the file's first second.
        startedPromptly = hasLevel(capture::read(capturePath()), kLevel);
        server().kill();
    });
    const auto took = timed([&] { play("huge.wav"); });
    EXPECT_TRUE(startedPromptly);
    EXPECT_LT(took, 5s);
    EXPECT_GE(ticks.count, 15);
    EXPECT_LT(peak - before, kBound) << "resident memory grew by " << (peak - before) << " bytes";
    ASSERT_TRUE(server().start());
}
