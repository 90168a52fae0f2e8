#pragma once

// The one format sound goes out in; every recording is converted to it.

namespace sound {

inline constexpr int kOutputRate = 48000;
inline constexpr int kOutputChannels = 2;
inline constexpr int kFrameBytes = kOutputChannels * 2; // signed 16-bit

} // namespace sound
