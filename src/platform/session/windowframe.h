#pragma once

// The frame a window manager puts around a top-level window, as the window
// system tells it now.
//
// A widget's own frameGeometry() is refreshed only when the window moves or
// is resized. A manager that frames a window where it already is (GNOME's,
// which keeps the client where it was asked to be and grows the frame
// around it) sends neither, and the widget goes on reporting no frame.

#include <QPoint>
#include <QSize>

class QWidget;

namespace platform {

// What the frame adds to the window's size; empty before it is framed.
QSize frameEdges(const QWidget* window);

// Moves the window so that its frame's top-left corner is at `topLeft`.
void moveFrameTo(QWidget* window, QPoint topLeft);

} // namespace platform
