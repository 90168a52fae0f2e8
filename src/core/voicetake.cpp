#include "voicetake.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

// About -50 dBFS: quieter than any voice held near a microphone, louder than
// the hiss of a muted or unplugged input.
constexpr double kFloor = 0.003;
// A window counts as voice when it is four times (12 dB) louder than the
// quietest tenth of the take, the room's own noise ...
constexpr double kAboveNoise = 4.0;
// ... or, in a take with hardly any pause in it, when it is within 20 dB of
// the loudest window.
constexpr double kBelowLoudest = 0.1;

std::vector<double> windowLevels(std::span<const float> take, std::size_t window) {
    std::vector<double> levels;
    levels.reserve(take.size() / window + 1);
    for (std::size_t at = 0; at < take.size(); at += window) {
        const std::size_t n = std::min(window, take.size() - at);
        double sum = 0;
        for (std::size_t i = at; i < at + n; ++i)
            sum += double(take[i]) * double(take[i]);
        levels.push_back(std::sqrt(sum / double(n)));
    }
    return levels;
}

} // namespace

TakeSpan voiceSpan(std::span<const float> take, int rate) {
    if (take.empty() || rate <= 0)
        return {};
    const std::size_t window = std::max<std::size_t>(1, std::size_t(rate) / 100);
    const std::vector<double> levels = windowLevels(take, window);

    std::vector<double> sorted = levels;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 10, sorted.end());
    const double noise = sorted[sorted.size() / 10];
    const double loudest = *std::max_element(levels.begin(), levels.end());
    const double threshold =
        std::max(kFloor, std::min(noise * kAboveNoise, loudest * kBelowLoudest));
    if (loudest < threshold)
        return {};

    const auto isVoice = [&](double level) { return level >= threshold; };
    const auto first =
        std::size_t(std::find_if(levels.begin(), levels.end(), isVoice) - levels.begin());
    const auto last =
        levels.size() - 1 -
        std::size_t(std::find_if(levels.rbegin(), levels.rend(), isVoice) - levels.rbegin());
    const std::size_t margin = std::size_t(rate) * kTakeMarginMs / 1000;
    const std::size_t begin = first * window;
    const std::size_t end = std::min(take.size(), (last + 1) * window);
    return {begin > margin ? begin - margin : 0, std::min(take.size(), end + margin)};
}

std::vector<std::int16_t> keptTake(std::span<const float> take, int rate) {
    const TakeSpan span = voiceSpan(take, rate);
    if (span.empty())
        return {};
    const auto voice = take.subspan(span.begin, span.end - span.begin);
    float peak = 0;
    for (float x : voice)
        peak = std::max(peak, std::abs(x));
    const double gain = double(kShippedPeak) / double(peak);
    std::vector<std::int16_t> out;
    out.reserve(voice.size());
    for (float x : voice)
        out.push_back(std::int16_t(std::clamp(std::lround(double(x) * gain), -32768L, 32767L)));
    return out;
}

} // namespace core
