#pragma once

// The reading that the real-server tests and the benchmark play: 20
// recordings, each of its own constant level and length, so that a recording
// of the sink shows which was heard, in which order, whole or not.

#include <cstddef>
#include <cstdint>
#include <string>

namespace testreading {

inline constexpr int kLetters = 20;
inline constexpr std::size_t kRate = 48000;
// How far a level may come back off, should a server convert through
// floating point.
inline constexpr int kTolerance = 2;

inline std::int16_t levelOf(int i) {
    return static_cast<std::int16_t>(1400 * (i + 1));
}
inline std::size_t framesOf(int i) {
    return kRate * static_cast<std::size_t>(100 + 9 * i) / 1000; // 100 ... 271 ms
}
inline std::string nameOf(int i) {
    return "r" + std::to_string(i) + ".wav";
}

} // namespace testreading
