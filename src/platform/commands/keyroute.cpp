/*
 * Lets application-wide key filters act once per key, on the widget that receives it first in its
 * window.
 */
#include "platform/commands/keyroute.h"

#include <QWidget>

namespace platform {

QWidget* firstKeyReceiver(QObject* watched) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return nullptr;
    QWidget* focus = widget->window()->focusWidget();
    return widget == (focus ? focus : widget->window()) ? widget : nullptr;
}

} // namespace platform
