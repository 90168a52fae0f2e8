#pragma once

// A wave file read in pieces as it plays, converted on the way to the output
// format (interleaved signed 16-bit stereo at 48 kHz): libsndfile decodes,
// libsamplerate changes the rate. Memory stays bounded whatever the file's
// size: only one piece of the file is held at a time.

#include "sound/outputformat.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

typedef struct sf_private_tag SNDFILE;
typedef struct SRC_STATE_tag SRC_STATE;

namespace sound {

// Something that hands out output frames until it runs dry.
class FrameSource {
public:
    virtual ~FrameSource() = default;
    // Fills the front of `out` (whole frames) and returns the number of
    // samples written; 0 once the sound is over.
    virtual std::size_t read(std::span<std::int16_t> out) = 0;
    // The sound's length, as far as known beforehand.
    virtual double seconds() const = 0;
};

// Frames already in memory, such as the default sound.
class MemorySource final : public FrameSource {
public:
    explicit MemorySource(std::span<const std::int16_t> samples) : samples_(samples) {}
    std::size_t read(std::span<std::int16_t> out) override;
    double seconds() const override;

private:
    std::span<const std::int16_t> samples_;
    std::size_t pos_ = 0;
};

class WaveSource final : public FrameSource {
public:
    // Opens `name` (relative to the working directory). Null when it is
    // missing, not a regular file, not a wave file (RIFF, with the plain or
    // the extensible format header, or RF64) the library can decode, cut
    // short in its sample data, without samples, or at a rate too far from
    // the output's to convert.
    static std::unique_ptr<WaveSource> open(const char* name);
    ~WaveSource() override;

    std::size_t read(std::span<std::int16_t> out) override;
    double seconds() const override;

    // Output frames a read converts at most at a time, and so what memory
    // the source holds besides the library's own state.
    static constexpr std::size_t kPieceFrames = 4096;

private:
    WaveSource() = default;
    static long pull(void* self, float** data);
    std::size_t readDirect(std::span<std::int16_t> out);
    std::size_t readStereo(float* stereo, std::size_t frames);

    SNDFILE* file_ = nullptr;
    SRC_STATE* resampler_ = nullptr;
    int channels_ = 0;
    int rate_ = 0;
    std::int64_t frames_ = 0;
    bool ended_ = false;
    std::size_t pieceFrames_ = kPieceFrames; // frames of the file read at a time
    std::vector<float> mix_;        // left and right weight of each channel, for more than two
    std::vector<float> in_;         // one piece of the file, as read (its own channels)
    std::vector<float> pulled_;     // that piece as stereo, for the resampler
    std::vector<float> out_;        // resampled stereo
    std::vector<std::int16_t> raw_; // one piece of the file, as read, in 16 bits
};

} // namespace sound
