#include "voice/lettertile.h"
#include "pictures/pictures.h"

#include <QPixmap>

namespace voice {

LetterTile::LetterTile(const core::Letter& letter, QWidget* parent)
    : QToolButton(parent), letter_(letter) {
    setObjectName(QStringLiteral("letter%1").arg(letter.position));
    setCheckable(true);
    setAutoExclusive(true);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const QImage picture = letterPicture(letter, devicePixelRatioF());
    setIcon(QPixmap::fromImage(picture));
    setIconSize(picture.deviceIndependentSize().toSize());
    // One width for all, whatever their marks, so the letters stand in even
    // columns: the width the mark needs, in the user's language. Never lower
    // than the picture and two lines need.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    setOwnVoice(true);
    setMinimumWidth(sizeHint().width());
    setOwnVoice(false);
}

QString LetterTile::name(const core::Letter& letter) {
    return QString(QChar(letter.codePoint)) + QStringLiteral(" (") +
           QString::fromLatin1(letter.caption) + u')';
}

QString LetterTile::mark() {
    return QStringLiteral("\u25CF ") +
           tr("your voice", "the mark of a letter recorded by the user");
}

void LetterTile::setOwnVoice(bool own) {
    own_ = own;
    // The second line is there in both cases, so the tiles keep one height.
    setText(QString::fromLatin1(letter_.caption) + u'\n' + (own ? mark() : QStringLiteral(" ")));
    setAccessibleName((own ? tr("%1, your voice") : tr("%1, shipped voice")).arg(name(letter_)));
}

} // namespace voice
