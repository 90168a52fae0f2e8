/*
 * Derives each letter's kept and take paths from one folder and the letter's recording file name.
 * A take becomes the kept recording by being renamed onto the kept name. The default constructor
 * points at the user's generic data location; the other constructor takes any folder.
 */
#include "voice/userrecordings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cstdio>

namespace voice {

UserRecordings::UserRecordings()
    : UserRecordings(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                     QStringLiteral("/qirazo/recordings")) {}

UserRecordings::UserRecordings(QString folder) : folder_(std::move(folder)) {}

bool UserRecordings::makeFolder() const {
    return QDir().mkpath(folder_);
}

QString UserRecordings::keptPath(const core::Letter& letter) const {
    return folder_ + u'/' + QString::fromLatin1(letter.recording);
}

QString UserRecordings::takePath(const core::Letter& letter) const {
    // For a recording named b.wav the take is .b.wav.take beside it: hidden, and never mistaken
    // for a kept file.
    return folder_ + QStringLiteral("/.") + QString::fromLatin1(letter.recording) +
           QStringLiteral(".take");
}

bool UserRecordings::hasKept(const core::Letter& letter) const {
    return QFile::exists(keptPath(letter));
}

bool UserRecordings::hasTake(const core::Letter& letter) const {
    return QFile::exists(takePath(letter));
}

bool UserRecordings::keep(const core::Letter& letter) const {
    // rename(2) replaces an earlier recording in one step, where QFile::rename
    // would refuse to.
    return std::rename(QFile::encodeName(takePath(letter)).constData(),
                       QFile::encodeName(keptPath(letter)).constData()) == 0;
}

void UserRecordings::discardTake(const core::Letter& letter) const {
    QFile::remove(takePath(letter));
}

bool UserRecordings::backToShipped(const core::Letter& letter) const {
    discardTake(letter);
    // Having no kept file counts as success; the take is removed first either way.
    return !hasKept(letter) || QFile::remove(keptPath(letter));
}

} // namespace voice
