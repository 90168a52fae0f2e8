#include "platform/session/windowframe.h"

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
    // The widget keeps its own idea of where it stands and applies it when
    // it is shown, so it is told too; the window system is then told where
    // the frame goes, with the frame it reports.
    window->move(topLeft);
    if (QWindow* handle = window->windowHandle())
        handle->setFramePosition(topLeft);
}

} // namespace platform
