#pragma once

// One letter in the recorder's window: its picture from the program, its
// caption, and a mark when the user has a recording of their own for it.

#include "core/letters.h"

#include <QToolButton>

namespace voice {

class LetterTile final : public QToolButton {
    Q_OBJECT
public:
    LetterTile(const core::Letter& letter, QWidget* parent = nullptr);

    const core::Letter& letter() const { return letter_; }
    // The letter as messages name it: itself and its caption, "ب (B)" (the
    // captions alone are not all distinct).
    static QString name(const core::Letter& letter);
    // "● your voice", in the user's language.
    static QString mark();
    void setOwnVoice(bool own);
    bool ownVoice() const { return own_; }

private:
    const core::Letter& letter_;
    bool own_ = false;
};

} // namespace voice
