/*
 * Reads the frame's size from the native window's margins, falling back to widget geometry when
 * none exists, and moves by frame position only with a native window.
 */
#include "windowframe.h"

#include <QMargins>
#include <QWidget>
#include <QWindow>

namespace platform {

QSize frameEdges(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    if (!handle)
        return window->frameGeometry().size() - window->size();
    const QMargins m = handle->frameMargins();
    return {m.left() + m.right(), m.top() + m.bottom()};
}

void moveFrameTo(QWidget* window, QPoint topLeft) {
    if (QWindow* handle = window->windowHandle())
        handle->setFramePosition(topLeft);
    else
        window->move(topLeft);
}

} // namespace platform
