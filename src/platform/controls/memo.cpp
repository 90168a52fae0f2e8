#include "platform/controls/memo.h"

#include "core/contrast.h"
#include "core/cp1256.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace platform {

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);

    applyColours();
}

void Memo::setInk(const QColor& ink) {
    m_ink = ink;
    applyColours();
}

void Memo::applyColours() {
    QPalette pal = palette();
    if (m_ink.isValid()) {
        const QRgb scheme = QApplication::palette(this).color(QPalette::Text).rgb() & RGB_MASK;
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            const QRgb ground = pal.color(group, QPalette::Base).rgb() & RGB_MASK;
            pal.setColor(
                group, QPalette::Text,
                QColor::fromRgb(core::readableInk(m_ink.rgb() & RGB_MASK, ground, scheme)));
        }
    }
    // An edit control without focus keeps its selection but does not show
    // it: unfocused, the selection is drawn in the box's own colours.
    pal.setColor(QPalette::Inactive, QPalette::Highlight,
                 pal.color(QPalette::Inactive, QPalette::Base));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                 pal.color(QPalette::Inactive, QPalette::Text));
    // Setting the palette comes back here as a palette change.
    if (pal != palette())
        setPalette(pal);
}

void Memo::keyPressEvent(QKeyEvent* e) {
    // Alt with a key that opens no menu goes on to the box, which types
    // nothing for it: a child resting on Alt must not get Latin letters in
    // the Arabic text. Ctrl+Alt is left alone, as some desktops type with it
    // (AltGr does not come as Alt).
    const Qt::KeyboardModifiers mods = e->modifiers();
    if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) && !e->text().isEmpty() &&
        e->text().at(0).isPrint()) {
        e->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void Memo::changeEvent(QEvent* e) {
    QPlainTextEdit::changeEvent(e);
    // Whoever recolours the box, or the colour scheme, the text and the
    // hidden selection follow its colours.
    if (e->type() == QEvent::PaletteChange)
        applyColours();
}

void Memo::setText(const QString& text) {
    setPlainText(text);
}

std::string Memo::bytes() const {
    const QString t = toPlainText();
    return core::textToCp1256(std::u16string_view(reinterpret_cast<const char16_t*>(t.utf16()),
                                                  static_cast<std::size_t>(t.size())));
}

int Memo::textLength() const {
    // The document also counts the paragraph separator that ends its last
    // block.
    return document()->characterCount() - 1;
}

int Memo::selLength() const {
    const QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}

bool Memo::canUndo() const {
    return document()->isUndoAvailable();
}

void Memo::clearSelection() {
    QTextCursor c = textCursor();
    c.removeSelectedText();
    setTextCursor(c);
}

void Memo::setRightToLeft() {
    setLayoutDirection(Qt::RightToLeft);
    QTextOption opt = document()->defaultTextOption();
    opt.setTextDirection(Qt::RightToLeft);
    opt.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    document()->setDefaultTextOption(opt);
}

} // namespace platform
