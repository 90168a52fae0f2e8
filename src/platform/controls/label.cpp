#include "platform/controls/label.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace platform {

Label::Label(QWidget* parent) : QWidget(parent) {}

void Label::setCaption(const QString& caption) {
    if (caption == m_caption)
        return;
    m_caption = caption;
    adjustToCaption();
    update();
    // A screen reader speaks the label by its caption.
    if (QAccessible::isActive()) {
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
}

// How much further down than the label's font a face that draws part of the
// caption reaches (Amiri for Arabic in a Latin window font), so the label
// grows to keep that face's descenders; nothing for a caption in its own font.
int Label::fallbackDescent(const QString& text) const {
    // Every face the program uses has Latin-1, so such a caption (every one
    // at start-up) needs no layout to find out.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x100; }))
        return 0;
    QTextLayout layout(text, font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const qreal below = line.isValid() ? line.descent() - QFontMetricsF(font()).descent() : 0;
    return below > 0.5 ? static_cast<int>(std::ceil(below)) : 0;
}

QSize Label::captionSize() const {
    const QFontMetrics fm(font());
    const QString text = m_caption.isEmpty() ? QStringLiteral(" ") : m_caption;
    const QRect r = fm.boundingRect(QRect(), Qt::TextSingleLine | Qt::TextExpandTabs, text);
    return {r.width(), fm.height() + fallbackDescent(text)};
}

void Label::adjustToCaption() {
    // A hidden label measures as it is shown: one built and filled at
    // start-up in a window nobody opens would otherwise load its font, and
    // for a caption its face cannot show, the fallback faces too.
    if (!isVisible())
        return;
    resize(captionSize());
}

void Label::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(rect(), Qt::TextSingleLine | Qt::TextExpandTabs | Qt::AlignLeft | Qt::AlignTop,
               m_caption);
}

void Label::showEvent(QShowEvent* e) {
    adjustToCaption();
    QWidget::showEvent(e);
}

void Label::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange)
        adjustToCaption();
    QWidget::changeEvent(e);
}

} // namespace platform
