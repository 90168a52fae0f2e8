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
    // columns.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("\u25CF your voice")) +
                    fontMetrics().averageCharWidth() * 2);
    setOwnVoice(false);
}

void LetterTile::setOwnVoice(bool own) {
    own_ = own;
    // The second line is there in both cases, so the tiles keep one height.
    setText(QString::fromLatin1(letter_.caption) + u'\n' +
            (own ? QStringLiteral("\u25CF your voice") : QStringLiteral(" ")));
    setAccessibleName(QString::fromLatin1(letter_.caption) +
                      (own ? QStringLiteral(", your voice") : QStringLiteral(", shipped voice")));
}

} // namespace voice
