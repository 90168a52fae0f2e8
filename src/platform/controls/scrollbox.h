#pragma once

// A scrolling area with a fixed strip along its top, beside the vertical
// scroll bar: the bar runs along the whole area, and the strip (a menu bar)
// spans the width left of it and never scrolls.

#include <QScrollArea>

namespace platform {

class ScrollBox : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    // Makes `strip`, of its fixed height, the top strip. It stays the child
    // of its parent (an ancestor of the box's, where assistive technology
    // finds it), placed over the box and above it.
    void setTopStrip(QWidget* strip);

protected:
    bool viewportEvent(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    void placeStrip();

    QWidget* m_strip = nullptr;
};

} // namespace platform
