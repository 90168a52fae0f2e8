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
// A machine that stops for longer than a cycle of the server makes the
// server lose sound whatever its clients do: a virtual machine whose host
// takes its processors away (the development machine's does, for up to some
// 90 ms while both cores are busy; see support/stallprobe.h). PipeWire's
// cycle is 21 ms; from 20 ms on, what a reading lost is put down to the
// machine. Shorter stalls, which both servers were measured to ride out,
// excuse nothing.
inline constexpr double kMachineStallMs = 20.0;

inline std::string nameOf(int i) {
    return std::string("r").append(std::to_string(i)).append(".wav");
}

} // namespace testreading
