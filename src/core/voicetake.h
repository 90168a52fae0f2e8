#pragma once

// What becomes of a take from the voice recorder before it is kept: the
// silence before and after the voice is cut away (leaving a short margin, so
// that a soft first or last consonant is not clipped) and the voice is
// brought to the peak level of the shipped recordings, so that a reading
// that mixes the user's recordings with shipped ones keeps one loudness.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace core {

// Every recording is kept at this rate, one channel, 16 bits.
inline constexpr int kTakeRate = 48000;

// The peak of the shipped recordings (resources/recordings), measured over
// all 28: 29205 of 32767, one decibel below full scale.
inline constexpr std::int16_t kShippedPeak = 29205;

// Kept around the voice at both ends, in milliseconds.
inline constexpr int kTakeMarginMs = 120;

// A stretch of the take, in samples: [begin, end).
struct TakeSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool empty() const { return begin >= end; }
    bool operator==(const TakeSpan&) const = default;
};

// Where the voice is in a take of `rate` samples a second (values in -1..1):
// from the first to the last 10-ms window louder than the silence around it,
// widened by the margin and held inside the take. Empty when nothing in the
// take stands out from its quietest part, or nothing reaches the floor
// (a take of room noise or of a muted input).
TakeSpan voiceSpan(std::span<const float> take, int rate);

// The voice of a take, trimmed as voiceSpan says and scaled so that its
// loudest sample is kShippedPeak, as 16-bit samples. Empty when the take
// holds no voice.
std::vector<std::int16_t> keptTake(std::span<const float> take, int rate);

} // namespace core
