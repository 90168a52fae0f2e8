#include "platform/controls/accessiblecontrols.h"

#include "platform/controls/label.h"

#include <QAccessibleWidget>

namespace platform {
namespace {

// A label is static text named by its caption.
class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name || t == QAccessible::Value)
            return static_cast<const Label*>(widget())->caption();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (className == QLatin1String("platform::Label"))
        return new AccessibleLabel(static_cast<QWidget*>(object));
    // A window made of a plain widget (the about window) is a window, not a
    // filler inside one.
    if (className == QLatin1String("QWidget") && static_cast<QWidget*>(object)->isWindow())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void installControlAccessibility() {
    QAccessible::installFactory(factory);
}

} // namespace platform
