// What comes out of the device: whole recordings in order, every wave format
// at its own length and pitch, and the chime for whatever cannot be played.

#include "core/chime.h"
#include "platform/sound/playbackgate.h"
#include "playbackfixture.h"
#include "support/capture.h"
#include "support/wavwriter.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

using namespace std::chrono_literals;
using Runs = std::vector<capture::Run>;

namespace {

void appendLevel(std::vector<std::int16_t>& s, std::int16_t left, std::int16_t right,
                 std::size_t frames) {
    for (std::size_t i = 0; i < frames; ++i) {
        s.push_back(left);
        s.push_back(right);
    }
}

Runs loudRuns(const capture::Samples& stereo) {
    Runs out;
    for (const capture::Run& r : capture::runs(stereo))
        if (r.left != 0 || r.right != 0)
            out.push_back(r);
    return out;
}

} // namespace

TEST_F(PlaybackTest, RecordingsPlayWholeAndInCallOrder) {
    std::vector<std::int16_t> a;
    appendLevel(a, 8000, -3000, 4800);
    appendLevel(a, -12000, 12000, 2400);
    appendLevel(a, 3000, 3000, 9600);
    testwav::writeWav16(path("a.wav"), 48000, 2, a);
    std::vector<std::int16_t> b;
    appendLevel(b, 20000, 20000, 1); // a one-frame sound must not be lost either
    appendLevel(b, -5000, 7000, 333);
    testwav::writeWav16(path("b.wav"), 48000, 2, b);

    EXPECT_TRUE(play("a.wav"));
    EXPECT_TRUE(play("b.wav"));
    EXPECT_TRUE(play("a.wav"));

    const Runs runA{{8000, -3000, 4800}, {-12000, 12000, 2400}, {3000, 3000, 9600}};
    const Runs runB{{20000, 20000, 1}, {-5000, 7000, 333}};
    Runs expected = runA;
    expected.insert(expected.end(), runB.begin(), runB.end());
    expected.insert(expected.end(), runA.begin(), runA.end());
    EXPECT_EQ(loudRuns(heard()), expected);
}

TEST_F(PlaybackTest, CallLastsAsLongAsTheSound) {
    std::vector<std::int16_t> s;
    appendLevel(s, 6000, 6000, 19200); // 0.4 s
    testwav::writeWav16(path("a.wav"), 48000, 2, s);
    ASSERT_TRUE(play("a.wav")); // opens the device, which is not what is timed

    // Alone, the call returns once the last sample has been heard: never
    // before the sound's own length has passed since the call.
    bool played = false;
    auto took = timed([&] { played = play("a.wav"); });
    EXPECT_TRUE(played);
    EXPECT_GE(took, 0.4s);
    EXPECT_LT(took, 0.4s + 3s);

    // In a reading it returns when the last of the sound is about to be
    // heard, so that the next follows at once: a little early. The upper
    // bound only catches a wait that does not end with the sound.
    {
        const platform::SoundSeries reading;
        ASSERT_TRUE(play("a.wav"));
        took = timed([&] { played = play("a.wav"); });
    }
    EXPECT_TRUE(played);
    EXPECT_GE(took, 0.4s - 0.1s);
    EXPECT_LT(took, 0.4s + 3s);
    // Every one of them whole.
    EXPECT_EQ(loudRuns(heard()), (Runs{{6000, 6000, 4 * 19200}}));
}

// ---------------------------------------------------------------------------

struct Unplayable {
    const char* label;
    std::function<void(const std::string& path)> make;
};

void PrintTo(const Unplayable& c, std::ostream* os) {
    *os << c.label;
}

class UnplayableTest : public PlaybackTest, public testing::WithParamInterface<Unplayable> {};

TEST_P(UnplayableTest, PlaysTheChimeInsteadAndReportsFailure) {
    GetParam().make(path("a.wav"));
    if (IsSkipped())
        return;
    EXPECT_FALSE(play("a.wav"));
    // Exactly the chime, nothing of the file before or after it.
    const auto chime = capture::trimmed(capture::withoutSilence(core::chimeSamples(48000, 2)));
    EXPECT_EQ(capture::trimmed(heard()), chime);
}

namespace {

std::vector<std::uint8_t> goodFile(const std::string& path, const testwav::Format& format = {}) {
    testwav::writeWav(path, format, testwav::tone(440, 1.0, format.rate));
    return testwav::readBytes(path);
}

std::vector<std::uint8_t> prefix(std::vector<std::uint8_t> bytes, std::size_t n) {
    bytes.resize(n);
    return bytes;
}

const Unplayable kUnplayable[] = {
    {"missing", [](const std::string&) {}},
    {"empty", [](const std::string& p) { testwav::writeBytes(p, {}); }},
    {"no_samples", [](const std::string& p) { testwav::writeWav16(p, 48000, 1, {}); }},
    {"cut_in_samples",
     [](const std::string& p) { testwav::writeBytes(p, prefix(goodFile(p), 48000)); }},
    // The same check in the other wave containers: the extensible header's
    // data chunk, and RF64's, whose length is in the ds64 chunk.
    {"extensible_cut_in_samples",
     [](const std::string& p) {
         const testwav::Format extensible{.container = testwav::Container::Extensible};
         testwav::writeBytes(p, prefix(goodFile(p, extensible), 48000));
     }},
    {"rf64_cut_in_samples",
     [](const std::string& p) {
         const testwav::Format rf64{.container = testwav::Container::Rf64};
         testwav::writeBytes(p, prefix(goodFile(p, rf64), 48000));
     }},
    {"cut_in_header",
     [](const std::string& p) { testwav::writeBytes(p, prefix(goodFile(p), 30)); }},
    {"garbage",
     [](const std::string& p) {
         std::mt19937 rng(7);
         std::vector<std::uint8_t> bytes(8192);
         for (auto& b : bytes)
             b = static_cast<std::uint8_t>(rng());
         testwav::writeBytes(p, bytes);
     }},
    {"garbage_after_riff_header",
     [](const std::string& p) {
         auto bytes = prefix(goodFile(p), 12);
         bytes.resize(4096, 0xA5);
         testwav::writeBytes(p, bytes);
     }},
    {"text", [](const std::string& p) { testwav::writeBytes(p, {'h', 'e', 'l', 'l', 'o'}); }},
    {"unknown_encoding",
     [](const std::string& p) {
         auto bytes = goodFile(p);
         bytes[20] = 0x55; // format tag of MPEG layer 3, which is not read
         testwav::writeBytes(p, bytes);
     }},
    {"directory", [](const std::string& p) { std::filesystem::create_directory(p); }},
    // Too slow a rate for the converter to bring to the output's (more than
    // 256 times up).
    {"rate_100",
     [](const std::string& p) {
         testwav::writeWav(p, {.rate = 100}, testwav::tone(10, 1.0, 100));
     }},
    // Sony Wave64 is a container of its own, with GUIDs for chunk names:
    // recordings are RIFF or RF64 wave files.
    {"wave64",
     [](const std::string& p) {
         const std::string source = p + ".source.wav";
         const std::string w64 = p + ".w64";
         goodFile(source);
         const std::string cmd = "sox -V1 '" + source + "' '" + w64 + "' 2>/dev/null";
         if (std::system(cmd.c_str()) != 0)
             GTEST_SKIP() << "sox cannot make this file";
         std::filesystem::rename(w64, p);
     }},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Files, UnplayableTest, testing::ValuesIn(kUnplayable),
                         [](const auto& info) { return std::string(info.param.label); });

// ---------------------------------------------------------------------------

struct FormatCase {
    const char* label;
    testwav::Format format;
    std::vector<double> freqs;         // one per channel; 0 for a silent one
    const char* soxEncoding = nullptr; // re-encode with sox when set
    int extraFrames = 0;               // past the half second, to make odd lengths
    // What the left and right output carry, where the file has more than two
    // channels and they are mixed down.
    std::vector<double> heardFreqs = {};
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.label;
}

class FormatTest : public PlaybackTest, public testing::WithParamInterface<FormatCase> {};

TEST_P(FormatTest, ComesOutAtItsLengthAndPitch) {
    const FormatCase& c = GetParam();
    constexpr double seconds = 0.5;
    std::vector<std::vector<double>> channels;
    for (double f : c.freqs)
        channels.push_back(testwav::tone(
            f, seconds + static_cast<double>(c.extraFrames) / c.format.rate, c.format.rate));
    const std::string source = c.soxEncoding ? path("source.wav") : path("a.wav");
    testwav::writeWav(source, c.format, testwav::interleave(channels));
    if (c.soxEncoding) {
        const std::string cmd =
            "sox -V1 '" + source + "' -e " + c.soxEncoding + " '" + path("a.wav") + "' 2>/dev/null";
        if (std::system(cmd.c_str()) != 0)
            GTEST_SKIP() << "sox cannot make this file";
    }

    EXPECT_TRUE(play("a.wav"));
    const auto sound = capture::trimmed(heard(), 300);
    const double frames = static_cast<double>(sound.size()) / 2;
    // Block codecs pad their last block and resamplers ring at the edges.
    EXPECT_NEAR(frames, seconds * 48000, 0.012 * 48000);
    const std::vector<double>& heardFreqs = c.heardFreqs.empty() ? c.freqs : c.heardFreqs;
    for (int ch = 0; ch < 2; ++ch) {
        const double f = heardFreqs[heardFreqs.size() == 1 ? 0 : static_cast<std::size_t>(ch)];
        const int crossings = capture::zeroCrossings(capture::channel(sound, ch));
        EXPECT_NEAR(crossings, 2 * f * seconds, 2 * f * seconds * 0.01 + 2) << "channel " << ch;
    }
}

namespace {
using testwav::Container;
using testwav::Encoding;
constexpr auto kExtensible = Container::Extensible;
const FormatCase kFormats[] = {
    {"pcm8", {Encoding::Pcm, 8, 1, 48000}, {440}},
    {"pcm16_stereo", {Encoding::Pcm, 16, 2, 48000}, {440, 660}},
    {"pcm24", {Encoding::Pcm, 24, 1, 48000}, {440}},
    {"pcm32", {Encoding::Pcm, 32, 1, 48000}, {440}},
    {"float32", {Encoding::Float, 32, 1, 48000}, {440}},
    {"rate22050", {Encoding::Pcm, 16, 1, 22050}, {440}},
    {"rate44100_stereo", {Encoding::Pcm, 16, 2, 44100}, {300, 500}},
    {"rate8000_pcm8", {Encoding::Pcm, 8, 1, 8000}, {440}},
    {"ima_adpcm", {Encoding::Pcm, 16, 1, 22050}, {440}, "ima-adpcm"},
    {"ms_adpcm", {Encoding::Pcm, 16, 1, 22050}, {440}, "ms-adpcm"},
    {"a_law", {Encoding::Pcm, 16, 1, 8000}, {440}, "a-law"},
    {"mu_law", {Encoding::Pcm, 16, 1, 8000}, {440}, "u-law"},
    // A data chunk of odd length is followed by the pad byte RIFF requires.
    {"odd_chunk_pcm8", {Encoding::Pcm, 8, 1, 48000}, {440}, nullptr, 1},
    {"odd_chunk_pcm24", {Encoding::Pcm, 24, 1, 44100}, {440}, nullptr, 1},
    // The extensible format header (tag 0xFFFE), which names the encoding
    // by a GUID and the speakers by a mask.
    {"extensible_pcm16",
     {Encoding::Pcm, 16, 1, 48000, kExtensible, 0, testwav::kFrontCentre},
     {440}},
    {"extensible_float32", {Encoding::Float, 32, 1, 44100, kExtensible}, {440}},
    {"extensible_24_in_32",
     {Encoding::Pcm, 32, 2, 48000, kExtensible, 24, testwav::kFrontLeft | testwav::kFrontRight},
     {440, 660}},
    // 5.1 is mixed down to stereo: the centre into both sides, each
    // surround into its own, the low-frequency channel left out.
    {"extensible_5_1_centre",
     {Encoding::Pcm, 16, 6, 48000, kExtensible, 0, testwav::kSurround51},
     {0, 0, 440, 0, 0, 0},
     nullptr,
     0,
     {440, 440}},
    {"extensible_5_1_surround",
     {Encoding::Pcm, 16, 6, 44100, kExtensible, 0, testwav::kSurround51},
     {0, 0, 0, 100, 440, 660},
     nullptr,
     0,
     {440, 660}},
    // Without a speaker mask six channels are taken in the same order.
    {"pcm16_six_channels",
     {Encoding::Pcm, 16, 6, 48000},
     {0, 0, 0, 0, 300, 500},
     nullptr,
     0,
     {300, 500}},
    {"rf64_pcm16_stereo", {Encoding::Pcm, 16, 2, 48000, Container::Rf64}, {440, 660}},
    {"rf64_float32", {Encoding::Float, 32, 1, 22050, Container::Rf64}, {440}},
};
} // namespace

INSTANTIATE_TEST_SUITE_P(Formats, FormatTest, testing::ValuesIn(kFormats),
                         [](const auto& info) { return std::string(info.param.label); });
