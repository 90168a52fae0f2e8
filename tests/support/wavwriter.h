#pragma once

// Writes the recordings the playback tests play: PCM and float wave files
// with exactly the samples asked for, in a plain RIFF file, with the
// extensible format header, or in an RF64 file.

#include <cstdint>
#include <string>
#include <vector>

namespace testwav {

enum class Encoding { Pcm, Float };

enum class Container {
    Wav,        // RIFF with the plain format header (tag 1 or 3)
    Extensible, // RIFF with WAVE_FORMAT_EXTENSIBLE (tag 0xFFFE)
    Rf64,       // RF64 with its ds64 chunk and the plain format header
};

struct Format {
    Encoding encoding = Encoding::Pcm;
    int bits = 16; // 8, 16, 24 or 32 for Pcm; 32 for Float
    int channels = 1;
    int rate = 48000;
    Container container = Container::Wav;
    // Extensible only: the bits of each sample that carry sound (0: all of
    // them; fewer leaves the low bits of the container zero) and the
    // speakers, one bit per channel (0: none named).
    int validBits = 0;
    std::uint32_t channelMask = 0;
};

// The extensible header's speaker bits.
inline constexpr std::uint32_t kFrontLeft = 0x1, kFrontRight = 0x2, kFrontCentre = 0x4,
                               kLowFrequency = 0x8, kBackLeft = 0x10, kBackRight = 0x20,
                               kSideLeft = 0x200, kSideRight = 0x400;
inline constexpr std::uint32_t kSurround51 =
    kFrontLeft | kFrontRight | kFrontCentre | kLowFrequency | kBackLeft | kBackRight;

// `samples` are interleaved, full scale at +-1.0.
std::vector<std::uint8_t> waveBytes(const Format& format, const std::vector<double>& samples);
void writeWav(const std::string& path, const Format& format, const std::vector<double>& samples);

// 16-bit PCM with the exact sample values given.
void writeWav16(const std::string& path, int rate, int channels,
                const std::vector<std::int16_t>& samples);

void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> readBytes(const std::string& path);

// A sine of `freq` Hz, `seconds` long, at `amplitude` (+-1.0 full scale).
std::vector<double> tone(double freq, double seconds, int rate, double amplitude = 0.5);

// Interleaves one vector per channel.
std::vector<double> interleave(const std::vector<std::vector<double>>& channels);

} // namespace testwav
