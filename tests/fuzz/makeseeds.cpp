// Writes the fuzzer's first inputs into the folder named: short recordings
// of every wave format the reader takes, in each container, at the edges of
// what it takes (many channels, the slowest rate the converter can bring to
// the output's), and each of them cut short, which it refuses.

#include "support/wavwriter.h"

#include <cstdio>
#include <string>
#include <vector>

using testwav::Container;
using testwav::Encoding;
using testwav::Format;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    struct Seed {
        const char* name;
        Format format;
        double seconds = 0.002;
    };
    const Seed seeds[] = {
        {"pcm8", {Encoding::Pcm, 8, 1, 48000}},
        {"pcm16_stereo", {Encoding::Pcm, 16, 2, 48000}},
        {"pcm24_22050", {Encoding::Pcm, 24, 1, 22050}},
        {"pcm32", {Encoding::Pcm, 32, 1, 48000}},
        {"float32_44100", {Encoding::Float, 32, 2, 44100}},
        {"pcm16_six_channels", {Encoding::Pcm, 16, 6, 48000}},
        {"extensible_pcm16", {Encoding::Pcm, 16, 1, 48000, Container::Extensible, 0, 0x4}},
        {"extensible_float32", {Encoding::Float, 32, 1, 44100, Container::Extensible, 0, 0x4}},
        {"extensible_24_in_32", {Encoding::Pcm, 32, 2, 48000, Container::Extensible, 24, 0x3}},
        {"extensible_5_1",
         {Encoding::Pcm, 16, 6, 48000, Container::Extensible, 0, testwav::kSurround51}},
        {"extensible_5_1_11025",
         {Encoding::Pcm, 16, 6, 11025, Container::Extensible, 0, testwav::kSurround51}},
        {"rf64_pcm16_stereo", {Encoding::Pcm, 16, 2, 48000, Container::Rf64}},
        {"rf64_float32", {Encoding::Float, 32, 1, 22050, Container::Rf64}},
        {"channels_1024", {Encoding::Pcm, 16, 1024, 48000}, 0.0001},
        {"channels_1024_float", {Encoding::Float, 32, 1024, 44100}, 0.0001},
        {"rate_188", {Encoding::Pcm, 16, 1, 188}, 0.1},
        {"rate_187", {Encoding::Pcm, 16, 1, 187}, 0.1},
    };
    for (const Seed& s : seeds) {
        std::vector<std::vector<double>> channels;
        for (int c = 0; c < s.format.channels; ++c)
            channels.push_back(testwav::tone(300 + 100 * c, s.seconds, s.format.rate));
        const std::vector<std::uint8_t> bytes =
            testwav::waveBytes(s.format, testwav::interleave(channels));
        testwav::writeBytes(folder + "/" + s.name + ".wav", bytes);
        // The same cut short in its samples.
        testwav::writeBytes(folder + "/" + s.name + "_cut.wav",
                            {bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() - 7)});
    }
    return 0;
}
