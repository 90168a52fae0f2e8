/*
 * Lays the top strip over the margin reserved above the viewport, at the viewport's left edge and
 * width, and places it again whenever the viewport resizes or the box moves.
 */
#include "platform/controls/scrollbox.h"

#include <QEvent>

namespace platform {

void ScrollBox::setTopStrip(QWidget* strip) {
    m_strip = strip;
    setViewportMargins(0, strip->height(), 0, 0);
    placeStrip();
    strip->raise();
}

bool ScrollBox::viewportEvent(QEvent* e) {
    // The viewport is resized whenever a scroll bar comes or goes.
    if (e->type() == QEvent::Resize)
        placeStrip();
    return QScrollArea::viewportEvent(e);
}

void ScrollBox::moveEvent(QMoveEvent* e) {
    placeStrip();
    QScrollArea::moveEvent(e);
}

void ScrollBox::placeStrip() {
    if (!m_strip)
        return;
    // The strip's parent is another widget than the box, so the viewport's left edge is mapped
    // into that parent's coordinates.
    const QPoint topLeft = mapTo(m_strip->parentWidget(), QPoint(viewport()->x(), 0));
    m_strip->setGeometry(QRect(topLeft, QSize(viewport()->width(), m_strip->height())));
}

} // namespace platform
