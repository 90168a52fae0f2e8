#pragma once

// The user's own recordings of the letters, in $XDG_DATA_HOME/qirazo/recordings
// (~/.local/share/qirazo/recordings by default) under the letter table's
// file names, where the launcher looks for them. A take waits beside them
// under a hidden name until it is kept, which renames it in place: a kept
// recording is always a whole file.

#include "core/letters.h"

#include <QString>

namespace voice {

class UserRecordings {
public:
    UserRecordings(); // the user's data folder
    explicit UserRecordings(QString folder);

    const QString& folder() const { return folder_; }
    // Makes the folder if need be.
    bool makeFolder() const;

    QString keptPath(const core::Letter& letter) const;
    QString takePath(const core::Letter& letter) const;
    bool hasKept(const core::Letter& letter) const;
    bool hasTake(const core::Letter& letter) const;

    // The take becomes the letter's recording.
    bool keep(const core::Letter& letter) const;
    void discardTake(const core::Letter& letter) const;
    // The letter is played from the shipped recordings again.
    bool backToShipped(const core::Letter& letter) const;

private:
    QString folder_;
};

} // namespace voice
