/*
 * Builds wave files in memory and writes them to disk. Samples in the range ±1.0 are encoded as
 * PCM or float data; waveFile wraps that data with a format chunk from formatChunk, inside either
 * a RIFF or an RF64 header. Every multi-byte field is written low byte first through put. The
 * remaining functions are helpers for the tests: raw file I/O, sine generation and channel
 * interleaving.
 */
#include "support/wavwriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <stdexcept>

namespace testwav {
namespace {

// Writes `v` little-endian, taking its low `bytes` bytes: put(out, 0x1234, 2) appends 0x34 then
// 0x12.
void put(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void putTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// The low 32 bits go first, so the 64-bit value is little-endian as a whole.
void put64(std::vector<std::uint8_t>& out, std::uint64_t v) {
    put(out, static_cast<std::uint32_t>(v), 4);
    put(out, static_cast<std::uint32_t>(v >> 32), 4);
}

// The format chunk's content: 16 bytes, or 40 for the extensible header,
// which names the encoding by the GUID whose first two bytes are the plain
// tag.
std::vector<std::uint8_t> formatChunk(const Format& f) {
    // Bytes per frame. For 16-bit stereo that is 2 * 16 / 8 = 4, which at 48000 Hz makes the byte
    // rate 192000.
    const int blockAlign = f.channels * f.bits / 8;
    const std::uint32_t tag = f.encoding == Encoding::Float ? 3 : 1;
    const bool extensible = f.container == Container::Extensible;
    std::vector<std::uint8_t> out;
    // The extensible header puts 0xFFFE in the tag's place and carries the real tag inside the
    // GUID instead.
    put(out, extensible ? 0xFFFE : tag, 2);
    put(out, static_cast<std::uint32_t>(f.channels), 2);
    put(out, static_cast<std::uint32_t>(f.rate), 4);
    put(out, static_cast<std::uint32_t>(f.rate * blockAlign), 4);
    put(out, static_cast<std::uint32_t>(blockAlign), 2);
    put(out, static_cast<std::uint32_t>(f.bits), 2);
    if (extensible) {
        // The extension's size is 22: 2 bytes of valid bits, 4 of channel mask and a 16-byte GUID
        // (the 4 bytes of tag plus the 12 below).
        put(out, 22, 2);
        put(out, static_cast<std::uint32_t>(f.validBits != 0 ? f.validBits : f.bits), 2);
        put(out, f.channelMask, 4);
        put(out, tag, 4);
        for (std::uint8_t b :
             {0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71})
            out.push_back(b);
    }
    return out;
}

std::vector<std::uint8_t> waveFile(const Format& f, const std::vector<std::uint8_t>& data) {
    const std::vector<std::uint8_t> fmt = formatChunk(f);
    // A chunk of odd length is followed by a pad byte, which the RIFF size
    // counts and the chunk's own size does not.
    const std::size_t pad = data.size() % 2;
    const bool rf64 = f.container == Container::Rf64;
    // RF64 keeps the sizes in its ds64 chunk and -1 in the 32-bit fields.
    const std::size_t ds64 = rf64 ? 8 + 28 : 0;
    // Counts everything after the size field itself. A plain file with a 16-byte format chunk and
    // 100 data bytes gives 4 + 8 + 16 + 8 + 100 = 136, for a file of 144 bytes.
    const std::size_t riffSize = 4 + ds64 + 8 + fmt.size() + 8 + data.size() + pad;
    std::vector<std::uint8_t> out;
    out.reserve(8 + riffSize);
    putTag(out, rf64 ? "RF64" : "RIFF");
    put(out, rf64 ? 0xFFFFFFFF : static_cast<std::uint32_t>(riffSize), 4);
    putTag(out, "WAVE");
    if (rf64) {
        putTag(out, "ds64");
        put(out, 28, 4);
        put64(out, riffSize);
        put64(out, data.size());
        // The frame count, which is data bytes divided by bytes per frame.
        put64(out, data.size() / static_cast<std::size_t>(f.channels * f.bits / 8));
        put(out, 0, 4); // no table of other chunks' sizes
    }
    putTag(out, "fmt ");
    put(out, static_cast<std::uint32_t>(fmt.size()), 4);
    out.insert(out.end(), fmt.begin(), fmt.end());
    putTag(out, "data");
    put(out, rf64 ? 0xFFFFFFFF : static_cast<std::uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    if (pad != 0)
        out.push_back(0);
    return out;
}

} // namespace

std::vector<std::uint8_t> waveBytes(const Format& format, const std::vector<double>& samples) {
    // Samples with fewer valid bits than their container keep the low bits
    // zero.
    const int valid =
        format.validBits != 0 && format.validBits < format.bits ? format.validBits : format.bits;
    std::vector<std::uint8_t> data;
    for (double s : samples) {
        // Out-of-range samples are clipped rather than wrapped.
        s = std::clamp(s, -1.0, 1.0);
        if (format.encoding == Encoding::Float) {
            const float f = static_cast<float>(s);
            std::uint32_t bits = 0;
            static_assert(sizeof bits == sizeof f);
            // Copies the float's bit pattern out, then writes it low byte first like every other
            // field.
            std::copy_n(reinterpret_cast<const std::uint8_t*>(&f), 4,
                        reinterpret_cast<std::uint8_t*>(&bits));
            put(data, bits, 4);
        } else if (format.bits == 8) {
            // 8-bit PCM is unsigned and centred on 128, so -1.0 becomes 1, 0.0 becomes 128 and 1.0
            // becomes 255.
            data.push_back(static_cast<std::uint8_t>(std::lround(128.0 + s * 127.0)));
        } else {
            // With 20 valid bits in 24, the scale is 524287 and the shift below is 4. A negative
            // value keeps its two's-complement high bits, because only the low bits/8 bytes are
            // written.
            const double scale = std::ldexp(1.0, valid - 1) - 1.0;
            const auto v = static_cast<std::uint32_t>(std::lround(s * scale));
            put(data, v << (format.bits - valid), format.bits / 8);
        }
    }
    return waveFile(format, data);
}

void writeWav(const std::string& path, const Format& format, const std::vector<double>& samples) {
    writeBytes(path, waveBytes(format, samples));
}

void writeWav16(const std::string& path, int rate, int channels,
                const std::vector<std::int16_t>& samples) {
    std::vector<std::uint8_t> data;
    for (std::int16_t s : samples)
        put(data, static_cast<std::uint16_t>(s), 2);
    // Uses the default format: 16-bit PCM in a plain RIFF file.
    writeBytes(path, waveFile({.channels = channels, .rate = rate}, data));
}

void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Any failure to open or write the file throws.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

std::vector<std::uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields no bytes.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<double> tone(double freq, double seconds, int rate, double amplitude) {
    // Rounds to whole samples, so 0.1 s at 48000 Hz gives 4800.
    const auto n = static_cast<std::size_t>(std::lround(seconds * rate));
    std::vector<double> out(n);
    for (std::size_t i = 0; i < n; ++i)
        out[i] =
            amplitude * std::sin(2.0 * std::numbers::pi * freq * static_cast<double>(i) / rate);
    return out;
}

std::vector<double> interleave(const std::vector<std::vector<double>>& channels) {
    std::vector<double> out;
    // The first channel sets the length: channels {a0,a1} and {b0,b1} give a0 b0 a1 b1.
    const std::size_t n = channels.empty() ? 0 : channels.front().size();
    for (std::size_t i = 0; i < n; ++i)
        for (const auto& c : channels)
            out.push_back(c[i]);
    return out;
}

} // namespace testwav
