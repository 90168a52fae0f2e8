/*
 * Writes a take as a 16-bit mono WAV at core::kTakeRate. It writes a ".part" file beside the
 * target, syncs it, then renames it over the target. It returns an empty string on success and the
 * system's or libsndfile's message otherwise.
 */
#include "voice/takefile.h"

#include "core/voicetake.h"

#include <QFile>

#include <sndfile.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace voice {

QString writeTake(const QString& path, std::span<const std::int16_t> samples) {
    const QByteArray target = QFile::encodeName(path);
    const QByteArray part = target + ".part";
    const int fd = ::open(part.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));

    SF_INFO info{};
    info.samplerate = core::kTakeRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    // SF_FALSE keeps the descriptor open after sf_close(), so it can still be synced and closed
    // here.
    SNDFILE* file = sf_open_fd(fd, SFM_WRITE, &info, SF_FALSE);
    QString error;
    if (file == nullptr) {
        error = QString::fromLocal8Bit(sf_strerror(nullptr));
    } else {
        // A short write counts as a failure.
        if (sf_write_short(file, samples.data(), sf_count_t(samples.size())) !=
            sf_count_t(samples.size()))
            error = QString::fromLocal8Bit(sf_strerror(file));
        sf_close(file);
    }
    // The data is flushed before the rename, so the target name never points at a file whose
    // contents are not yet on disk.
    if (error.isEmpty() && ::fsync(fd) != 0)
        error = QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    // rename() replaces the target in one step, so an old take stays whole until the new one takes
    // its place.
    if (error.isEmpty() && std::rename(part.constData(), target.constData()) != 0)
        error = QString::fromLocal8Bit(std::strerror(errno));
    // On any failure the partial file is removed and the target is left as it was.
    if (!error.isEmpty())
        ::unlink(part.constData());
    return error;
}

} // namespace voice
