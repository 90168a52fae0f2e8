/*
 * Checks how voice is found and kept in a take. Takes are built from stretches of silence, hiss
 * and tone over steady room noise. core::voiceSpan must find the voice with its margin, at most
 * one hundredth of a second off at each end, and must find nothing in silence or noise alone.
 * core::keptTake must scale the trimmed span without bending it, so that its largest magnitude, of
 * either sign, lands on kShippedPeak.
 */
#include "core/voicetake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = core::kTakeRate;
// The margin in samples, cut short by integer division.
constexpr std::size_t kMargin = kRate * core::kTakeMarginMs / 1000;
// A hundredth of a second of samples: the slack expectAround allows at each end of the span.
constexpr std::size_t kWindow = kRate / 100;

// Multiplies before dividing so only one rounding down happens; at 44100 samples a second, ms(10)
// is 441000 / 1000 = 441.
std::size_t ms(int milliseconds) {
    return std::size_t(kRate) * std::size_t(milliseconds) / 1000;
}

// A take built piece by piece: stretches of hiss and of tone, laid over a
// constant room noise.
class Signal {
public:
    explicit Signal(float roomNoise = 0) : noise_(roomNoise) {}
    Signal& quiet(int milliseconds) { return add(milliseconds, 0, 0); }
    // A fricative's noise, the start of "s" or "f".
    Signal& hiss(int milliseconds, float amplitude) { return add(milliseconds, amplitude, 0); }
    // A vowel, as a 220 Hz tone.
    Signal& tone(int milliseconds, float amplitude) { return add(milliseconds, 0, amplitude); }
    std::size_t size() const { return samples_.size(); }
    const std::vector<float>& samples() const { return samples_; }

private:
    // Each sample's time comes from the samples already laid down, so a tone keeps its phase
    // across stretches. Room noise is added to every stretch, quiet ones too.
    Signal& add(int milliseconds, float hiss, float tone) {
        for (std::size_t i = 0; i < ms(milliseconds); ++i) {
            const double t = double(samples_.size()) / kRate;
            samples_.push_back(float(noise() * noise_ + noise() * hiss +
                                     tone * std::sin(2 * std::numbers::pi * 220 * t)));
        }
        return *this;
    }
    // Repeatable white noise in -1..1.
    double noise() {
        // A linear congruential step; unsigned arithmetic wraps it modulo 2^32.
        state_ = state_ * 1664525u + 1013904223u;
        // The top 24 bits over 2^23 span 0 to just under 2, so the result runs from -1 to just
        // under 1.
        return double(state_ >> 8) / double(1u << 23) - 1;
    }
    float noise_;
    // A fixed seed: every Signal starts the same noise sequence, so each run sees the same
    // samples.
    std::uint32_t state_ = 12345;
    std::vector<float> samples_;
};

struct SpanCase {
    std::string name;
    Signal signal;
    // Where the voice lies (without the margin); both 0 for none.
    std::size_t voiceBegin;
    std::size_t voiceEnd;
};

// The span found starts no later than a window before the voice (less the
// margin) and no earlier than the margin asks, and likewise at its end; the
// margin is cut short only by the ends of the take.
void expectAround(const core::TakeSpan& got, const SpanCase& c) {
    const std::size_t size = c.signal.size();
    // Clamped at 0 to keep the unsigned subtraction from wrapping when the voice starts within a
    // margin of the start.
    const std::size_t wantBegin = c.voiceBegin > kMargin ? c.voiceBegin - kMargin : 0;
    // Clamped to the take's length: in "a margin longer than the silence", 390 ms of voice plus
    // the margin overruns the 390 ms take.
    const std::size_t wantEnd = std::min(size, c.voiceEnd + kMargin);
    EXPECT_LE(got.begin, wantBegin) << "the start of the voice is clipped";
    EXPECT_GE(got.begin + kWindow, wantBegin) << "silence is left before the voice";
    EXPECT_GE(got.end, wantEnd) << "the end of the voice is clipped";
    EXPECT_LE(got.end, wantEnd + kWindow) << "silence is left after the voice";
}

TEST(VoiceSpan, FindsTheVoiceWithAMarginInSignalsOfEveryKind) {
    const std::vector<SpanCase> cases = {
        {"tone between silences", Signal().quiet(500).tone(600, 0.3f).quiet(700), ms(500),
         ms(1100)},
        {"tone in room noise", Signal(0.01f).quiet(400).tone(500, 0.3f).quiet(900), ms(400),
         ms(900)},
        {"quiet voice in a quiet room", Signal(0.0005f).quiet(300).tone(400, 0.02f).quiet(300),
         ms(300), ms(700)},
        {"soft consonant before the vowel",
         Signal(0.001f).quiet(600).hiss(80, 0.03f).tone(400, 0.6f).quiet(600), ms(600), ms(1080)},
        {"soft consonant after the vowel",
         Signal(0.001f).quiet(600).tone(400, 0.6f).hiss(90, 0.03f).quiet(600), ms(600), ms(1090)},
        {"two syllables with a pause",
         Signal().quiet(300).tone(200, 0.4f).quiet(250).tone(200, 0.4f).quiet(300), ms(300),
         ms(950)},
        {"voice from the first sample", Signal().tone(500, 0.3f).quiet(500), 0, ms(500)},
        {"voice to the last sample", Signal().quiet(500).tone(500, 0.3f), ms(500), ms(1000)},
        {"nothing but voice", Signal().tone(800, 0.3f), 0, ms(800)},
        {"a margin longer than the silence", Signal().quiet(50).tone(300, 0.3f).quiet(40), 0,
         ms(390)},
    };
    for (const SpanCase& c : cases) {
        SCOPED_TRACE(c.name);
        // SCOPED_TRACE tags any failure inside with the case's name.
        expectAround(core::voiceSpan(c.signal.samples(), kRate), c);
    }
}

TEST(VoiceSpan, FindsNoVoiceWhereThereIsNone) {
    const std::vector<std::pair<std::string, Signal>> cases = {
        {"digital silence", Signal().quiet(1000)},
        {"a muted input's hiss", Signal(0.001f).quiet(1000)},
        {"a click below the floor", Signal().quiet(500).tone(10, 0.002f).quiet(500)},
        {"nothing at all", Signal()},
    };
    for (const auto& [name, signal] : cases) {
        SCOPED_TRACE(name);
        // "nothing at all" has zero samples; an empty span must also give an empty kept take.
        EXPECT_TRUE(core::voiceSpan(signal.samples(), kRate).empty());
        EXPECT_TRUE(core::keptTake(signal.samples(), kRate).empty());
    }
}

TEST(KeptTake, IsTheTrimmedVoiceAtTheShippedPeakWhateverItsLevel) {
    for (const float level : {0.02f, 0.3f, 1.0f}) {
        SCOPED_TRACE(level);
        // Room noise at a hundredth of the tone's level, so the noise floor scales with the voice.
        const Signal take = Signal(level / 100).quiet(400).tone(500, level).quiet(400);
        const core::TakeSpan span = core::voiceSpan(take.samples(), kRate);
        const std::vector<std::int16_t> kept = core::keptTake(take.samples(), kRate);
        ASSERT_EQ(kept.size(), span.end - span.begin);
        int peak = 0;
        for (std::int16_t s : kept)
            peak = std::max(peak, std::abs(int(s)));
        EXPECT_EQ(peak, core::kShippedPeak);
        // Scaled, not bent: every sample keeps its place in the waveform.
        float loudest = 0;
        for (std::size_t i = span.begin; i < span.end; ++i)
            loudest = std::max(loudest, std::abs(take.samples()[i]));
        const double gain = core::kShippedPeak / double(loudest);
        // Every 97th sample is checked; a tolerance of 0.5 leaves room only for rounding to whole
        // values.
        for (std::size_t i = 0; i < kept.size(); i += 97)
            ASSERT_NEAR(kept[i], take.samples()[span.begin + i] * gain, 0.5) << "sample " << i;
    }
}

TEST(KeptTake, ANegativePeakReachesTheShippedPeakToo) {
    std::vector<float> take(ms(300), 0.0f);
    for (std::size_t i = ms(100); i < ms(200); ++i)
        take[i] = (i % 2 ? 0.1f : -0.1f);
    take[ms(150)] = -0.5f;
    const std::vector<std::int16_t> kept = core::keptTake(take, kRate);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(*std::min_element(kept.begin(), kept.end()), -core::kShippedPeak);
    // The positive side only reaches 0.1 of the gain, a fifth of the peak: the scale comes from
    // the absolute peak, not the positive maximum.
    EXPECT_LT(*std::max_element(kept.begin(), kept.end()), core::kShippedPeak);
}

} // namespace
