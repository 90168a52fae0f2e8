#include "sound/wavesource.h"

#include <samplerate.h>
#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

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

// The length the file's data chunk claims, or -1 when it names none.
std::int64_t claimedDataBytes(SNDFILE* file) {
    SF_CHUNK_INFO want{};
    std::strcpy(want.id, "data");
    want.id_size = 4;
    SF_CHUNK_ITERATOR* it = sf_get_chunk_iterator(file, &want);
    if (it == nullptr)
        return -1;
    SF_CHUNK_INFO got{};
    if (sf_get_chunk_size(it, &got) != SF_ERR_NO_ERROR)
        return -1;
    return got.datalen;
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
    if ((info.format & SF_FORMAT_TYPEMASK) != SF_FORMAT_WAV || info.frames <= 0 ||
        info.channels <= 0 || info.samplerate <= 0)
        return nullptr;
    // A file cut short in its sample data is broken rather than played in
    // part. Its data chunk claims more than the file holds after the
    // smallest header there is (44 bytes); a wrong overall RIFF size alone is
    // tolerated.
    const std::int64_t claimed = claimedDataBytes(file);
    if (claimed < 0 || claimed + 44 > fileBytes)
        return nullptr;

    s->channels_ = info.channels;
    s->rate_ = info.samplerate;
    s->frames_ = info.frames;
    // Integer samples at the output rate go through untouched; floating-point
    // samples and other rates take the converter's path.
    const int subtype = info.format & SF_FORMAT_SUBMASK;
    const bool floating = subtype == SF_FORMAT_FLOAT || subtype == SF_FORMAT_DOUBLE;
    if (s->rate_ != kOutputRate || floating) {
        int error = 0;
        s->resampler_ = src_callback_new(&WaveSource::pull, SRC_SINC_MEDIUM_QUALITY,
                                         kOutputChannels, &error, s.get());
        if (s->resampler_ == nullptr)
            return nullptr;
    }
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

// At the output rate the samples go through untouched, as 16-bit integers.
std::size_t WaveSource::readDirect(std::span<std::int16_t> out) {
    const std::size_t frames = out.size() / kOutputChannels;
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

// The resampler asks for the next piece of the file, in stereo.
long WaveSource::pull(void* self, float** data) {
    auto* s = static_cast<WaveSource*>(self);
    if (s->ended_)
        return 0;
    const auto c = static_cast<std::size_t>(s->channels_);
    s->in_.resize(kPieceFrames * c);
    const sf_count_t got =
        sf_readf_float(s->file_, s->in_.data(), static_cast<sf_count_t>(kPieceFrames));
    if (got <= 0) {
        s->ended_ = true;
        return 0;
    }
    s->pulled_.resize(static_cast<std::size_t>(got) * kOutputChannels);
    for (std::size_t f = 0; f < static_cast<std::size_t>(got); ++f) {
        s->pulled_[2 * f] = s->in_[f * c];
        s->pulled_[2 * f + 1] = s->in_[f * c + (c > 1 ? 1 : 0)];
    }
    *data = s->pulled_.data();
    return static_cast<long>(got);
}

} // namespace sound
