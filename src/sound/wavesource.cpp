#include "sound/wavesource.h"

#include <samplerate.h>
#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <limits>

namespace sound {

std::size_t MemorySource::read(std::span<std::int16_t> out) {
    const std::size_t n =
        std::min(out.size() / kOutputChannels * kOutputChannels, samples_.size() - pos_);
    std::copy_n(samples_.begin() + static_cast<std::ptrdiff_t>(pos_), n, out.begin());
    pos_ += n;
    return n;
}

double MemorySource::seconds() const {
    return static_cast<double>(samples_.size() / kOutputChannels) / kOutputRate;
}

namespace {

// The file's first chunk called `id`: an iterator at it, with its size in
// `info`, or null when there is none.
SF_CHUNK_ITERATOR* findChunk(SNDFILE* file, const char* id, SF_CHUNK_INFO& info) {
    SF_CHUNK_INFO want{};
    std::strcpy(want.id, id);
    want.id_size = 4;
    SF_CHUNK_ITERATOR* it = sf_get_chunk_iterator(file, &want);
    info = {};
    if (it == nullptr || sf_get_chunk_size(it, &info) != SF_ERR_NO_ERROR)
        return nullptr;
    return it;
}

// The contents of the file's first chunk called `id`, up to `max` bytes;
// empty when there is none.
std::vector<unsigned char> chunkData(SNDFILE* file, const char* id, std::size_t max) {
    SF_CHUNK_INFO got{};
    SF_CHUNK_ITERATOR* it = findChunk(file, id, got);
    if (it == nullptr || got.datalen == 0 || got.datalen > max)
        return {};
    std::vector<unsigned char> data(got.datalen);
    got.data = data.data();
    if (sf_get_chunk_data(it, &got) != SF_ERR_NO_ERROR)
        return {};
    return data;
}

// The length the file's data chunk claims, or -1 when it names none. RF64
// keeps it in its ds64 chunk, as a 64-bit number after the RIFF size, and
// the library reads it from there whenever that chunk is present.
std::int64_t claimedDataBytes(SNDFILE* file, int container) {
    if (container == SF_FORMAT_RF64) {
        const std::vector<unsigned char> ds64 = chunkData(file, "ds64", 1024);
        if (!ds64.empty()) {
            if (ds64.size() < 16)
                return -1;
            std::uint64_t bytes = 0;
            for (int i = 15; i >= 8; --i)
                bytes = bytes << 8 | ds64[static_cast<std::size_t>(i)];
            return bytes > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                       ? -1
                       : static_cast<std::int64_t>(bytes);
        }
    }
    SF_CHUNK_INFO got{};
    return findChunk(file, "data", got) ? static_cast<std::int64_t>(got.datalen) : -1;
}

// The fewest bytes before the samples in each wave container: the RIFF
// header, the format chunk (16 bytes, 40 for the extensible one) and the
// data chunk's header; RF64 adds its ds64 chunk. Other containers are not
// recordings, whatever the library could make of them.
std::int64_t smallestHeader(int container) {
    switch (container) {
    case SF_FORMAT_WAV:
        return 12 + 8 + 16 + 8;
    case SF_FORMAT_WAVEX:
        return 12 + 8 + 40 + 8;
    case SF_FORMAT_RF64:
        return 12 + 8 + 28 + 8 + 16 + 8;
    default:
        return -1;
    }
}

// How much of a channel goes to the left and the right output, by the
// speaker it is for. Front channels go to their side whole; the centre goes
// to both and the surrounds to their side 3 dB down, and the low-frequency
// channel is left out, as in the usual downmix to stereo. A channel for no
// speaker we know goes to both, so that nothing of the sound is lost.
std::array<float, 2> weights(int speaker) {
    constexpr float half = 0.70710678f; // -3 dB
    switch (speaker) {
    case SF_CHANNEL_MAP_LEFT:
    case SF_CHANNEL_MAP_FRONT_LEFT:
    case SF_CHANNEL_MAP_FRONT_LEFT_OF_CENTER:
        return {1, 0};
    case SF_CHANNEL_MAP_RIGHT:
    case SF_CHANNEL_MAP_FRONT_RIGHT:
    case SF_CHANNEL_MAP_FRONT_RIGHT_OF_CENTER:
        return {0, 1};
    case SF_CHANNEL_MAP_REAR_LEFT:
    case SF_CHANNEL_MAP_SIDE_LEFT:
    case SF_CHANNEL_MAP_TOP_FRONT_LEFT:
    case SF_CHANNEL_MAP_TOP_REAR_LEFT:
        return {half, 0};
    case SF_CHANNEL_MAP_REAR_RIGHT:
    case SF_CHANNEL_MAP_SIDE_RIGHT:
    case SF_CHANNEL_MAP_TOP_FRONT_RIGHT:
    case SF_CHANNEL_MAP_TOP_REAR_RIGHT:
        return {0, half};
    case SF_CHANNEL_MAP_LFE:
    // Of a B-format recording only W, the sound from all around, is heard.
    case SF_CHANNEL_MAP_AMBISONIC_B_X:
    case SF_CHANNEL_MAP_AMBISONIC_B_Y:
    case SF_CHANNEL_MAP_AMBISONIC_B_Z:
        return {0, 0};
    default:
        return {half, half};
    }
}

// Without a speaker mask, the channels of a wave file are taken to be for
// the speakers in the mask's own order, the order the extensible format
// lays them out in.
constexpr int kMaskOrder[] = {
    SF_CHANNEL_MAP_FRONT_LEFT,
    SF_CHANNEL_MAP_FRONT_RIGHT,
    SF_CHANNEL_MAP_FRONT_CENTER,
    SF_CHANNEL_MAP_LFE,
    SF_CHANNEL_MAP_REAR_LEFT,
    SF_CHANNEL_MAP_REAR_RIGHT,
    SF_CHANNEL_MAP_FRONT_LEFT_OF_CENTER,
    SF_CHANNEL_MAP_FRONT_RIGHT_OF_CENTER,
    SF_CHANNEL_MAP_REAR_CENTER,
    SF_CHANNEL_MAP_SIDE_LEFT,
    SF_CHANNEL_MAP_SIDE_RIGHT,
    SF_CHANNEL_MAP_TOP_CENTER,
    SF_CHANNEL_MAP_TOP_FRONT_LEFT,
    SF_CHANNEL_MAP_TOP_FRONT_CENTER,
    SF_CHANNEL_MAP_TOP_FRONT_RIGHT,
    SF_CHANNEL_MAP_TOP_REAR_LEFT,
    SF_CHANNEL_MAP_TOP_REAR_CENTER,
    SF_CHANNEL_MAP_TOP_REAR_RIGHT,
};

// Left and right weights per channel, for a file of more than two channels,
// scaled so that the channels of one side at full scale together reach full
// scale and no further.
std::vector<float> mixdown(SNDFILE* file, int channels) {
    std::vector<int> speakers(static_cast<std::size_t>(channels), SF_CHANNEL_MAP_INVALID);
    if (sf_command(file, SFC_GET_CHANNEL_MAP_INFO, speakers.data(),
                   static_cast<int>(speakers.size() * sizeof(int))) != SF_TRUE) {
        for (std::size_t i = 0; i < speakers.size(); ++i)
            speakers[i] = i < std::size(kMaskOrder) ? kMaskOrder[i] : SF_CHANNEL_MAP_INVALID;
    }
    std::vector<float> out;
    out.reserve(2 * speakers.size());
    float sums[2] = {0, 0};
    for (int speaker : speakers) {
        const auto w = weights(speaker);
        out.insert(out.end(), w.begin(), w.end());
        sums[0] += w[0];
        sums[1] += w[1];
    }
    const float scale = 1 / std::max({sums[0], sums[1], 1.0f});
    for (float& w : out)
        w *= scale;
    return out;
}

} // namespace

std::unique_ptr<WaveSource> WaveSource::open(const char* name) {
    // Opening a FIFO or device node would block, and a directory is not a
    // sound: only plain files are read.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(name, ec))
        return nullptr;
    const auto fileBytes = static_cast<std::int64_t>(std::filesystem::file_size(name, ec));
    if (ec)
        return nullptr;

    SF_INFO info{};
    SNDFILE* file = sf_open(name, SFM_READ, &info);
    if (file == nullptr)
        return nullptr;
    std::unique_ptr<WaveSource> s(new WaveSource);
    s->file_ = file;
    const int container = info.format & SF_FORMAT_TYPEMASK;
    const std::int64_t header = smallestHeader(container);
    if (header < 0 || info.frames <= 0 || info.channels <= 0 || info.samplerate <= 0)
        return nullptr;
    // A file cut short in its sample data is broken rather than played in
    // part. Its data chunk claims more than the file holds after the
    // smallest header its container has; a wrong overall RIFF size alone is
    // tolerated.
    const std::int64_t claimed = claimedDataBytes(file, container);
    if (claimed < 0 || claimed > fileBytes - header)
        return nullptr;

    s->channels_ = info.channels;
    s->rate_ = info.samplerate;
    s->frames_ = info.frames;
    if (s->channels_ > 2)
        s->mix_ = mixdown(file, s->channels_);
    // Integer samples at the output rate go through untouched; floating-point
    // samples and other rates take the converter's path. A rate the
    // converter cannot bring to the output's is not played.
    const int subtype = info.format & SF_FORMAT_SUBMASK;
    const bool floating = subtype == SF_FORMAT_FLOAT || subtype == SF_FORMAT_DOUBLE;
    if (s->rate_ != kOutputRate || floating) {
        if (src_is_valid_ratio(static_cast<double>(kOutputRate) / s->rate_) == 0)
            return nullptr;
        int error = 0;
        s->resampler_ = src_callback_new(&WaveSource::pull, SRC_SINC_MEDIUM_QUALITY,
                                         kOutputChannels, &error, s.get());
        if (s->resampler_ == nullptr)
            return nullptr;
    }
    // Pieces of a file of many channels are fewer frames long, so that a
    // piece holds no more samples than one of eight channels would.
    s->pieceFrames_ =
        std::max<std::size_t>(1, kPieceFrames * 8 / static_cast<std::size_t>(s->channels_));
    return s;
}

WaveSource::~WaveSource() {
    if (resampler_ != nullptr)
        src_delete(resampler_);
    if (file_ != nullptr)
        sf_close(file_);
}

double WaveSource::seconds() const {
    return static_cast<double>(frames_) / rate_;
}

std::size_t WaveSource::read(std::span<std::int16_t> out) {
    const std::size_t frames = std::min(out.size() / kOutputChannels, kPieceFrames);
    if (frames == 0)
        return 0;
    if (resampler_ == nullptr)
        return readDirect(out.first(frames * kOutputChannels));
    out_.resize(frames * kOutputChannels);
    const long got = src_callback_read(resampler_, static_cast<double>(kOutputRate) / rate_,
                                       static_cast<long>(frames), out_.data());
    if (got <= 0)
        return 0;
    const auto n = static_cast<std::size_t>(got) * kOutputChannels;
    src_float_to_short_array(out_.data(), out.data(), static_cast<int>(n));
    return n;
}

// At the output rate the samples go through untouched, as 16-bit integers;
// a file of more than two channels is mixed down on the way.
std::size_t WaveSource::readDirect(std::span<std::int16_t> out) {
    std::size_t frames = out.size() / kOutputChannels;
    if (channels_ > 2) {
        out_.resize(frames * kOutputChannels);
        frames = readStereo(out_.data(), frames);
        const std::size_t n = frames * kOutputChannels;
        src_float_to_short_array(out_.data(), out.data(), static_cast<int>(n));
        return n;
    }
    raw_.resize(frames * static_cast<std::size_t>(channels_));
    const sf_count_t got = sf_readf_short(file_, raw_.data(), static_cast<sf_count_t>(frames));
    if (got <= 0)
        return 0;
    const auto c = static_cast<std::size_t>(channels_);
    for (std::size_t f = 0; f < static_cast<std::size_t>(got); ++f) {
        out[2 * f] = raw_[f * c];
        out[2 * f + 1] = raw_[f * c + (c > 1 ? 1 : 0)];
    }
    return static_cast<std::size_t>(got) * kOutputChannels;
}

// Reads up to `frames` frames of the file into `stereo` (interleaved, as
// many floats as twice that), a piece at a time, and returns how many came:
// fewer only at the end of the file. Mono goes to both sides, stereo as it
// is, more channels through the mixdown's weights.
std::size_t WaveSource::readStereo(float* stereo, std::size_t frames) {
    const auto c = static_cast<std::size_t>(channels_);
    std::size_t done = 0;
    while (done < frames) {
        const std::size_t want = std::min(frames - done, pieceFrames_);
        in_.resize(want * c);
        const sf_count_t got = sf_readf_float(file_, in_.data(), static_cast<sf_count_t>(want));
        if (got <= 0)
            break;
        for (std::size_t f = 0; f < static_cast<std::size_t>(got); ++f) {
            const float* frame = &in_[f * c];
            float* to = &stereo[2 * (done + f)];
            if (c <= 2) {
                to[0] = frame[0];
                to[1] = frame[c > 1 ? 1 : 0];
                continue;
            }
            float left = 0;
            float right = 0;
            for (std::size_t ch = 0; ch < c; ++ch) {
                left += frame[ch] * mix_[2 * ch];
                right += frame[ch] * mix_[2 * ch + 1];
            }
            to[0] = left;
            to[1] = right;
        }
        done += static_cast<std::size_t>(got);
        if (static_cast<std::size_t>(got) < want)
            break;
    }
    return done;
}

// The resampler asks for the next piece of the file, in stereo.
long WaveSource::pull(void* self, float** data) {
    auto* s = static_cast<WaveSource*>(self);
    if (s->ended_)
        return 0;
    s->pulled_.resize(kPieceFrames * kOutputChannels);
    const std::size_t got = s->readStereo(s->pulled_.data(), kPieceFrames);
    if (got == 0) {
        s->ended_ = true;
        return 0;
    }
    *data = s->pulled_.data();
    return static_cast<long>(got);
}

} // namespace sound
