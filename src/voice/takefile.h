#pragma once

// A take written as a 48 kHz 16-bit mono wave file with libsndfile, first
// under a temporary name beside its place and renamed there once it is whole
// and on disk, so that a crash never leaves half a file under `path`.

#include <QString>

#include <cstdint>
#include <span>

namespace voice {

// An empty string, or what went wrong.
QString writeTake(const QString& path, std::span<const std::int16_t> samples);

} // namespace voice
