#include "platform/commands/keyroute.h"

#include <QWidget>

namespace platform {

QWidget* firstReceiver(QWidget* window) {
    QWidget* focus = window->focusWidget();
    return focus ? focus : window;
}

} // namespace platform
