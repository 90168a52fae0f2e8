/*
 * Describes the MenuBar to Qt's accessibility layer. A factory installed with Qt builds interfaces
 * for the bar, for its per-item QActions, for its QMenus and for their QActions. Each interface
 * answers from the bar's item and entry indices rather than from Qt's own menu descriptions.
 * placeOf recovers those indices by walking QObject parents. The tree runs bar, then bar item,
 * then drop-down, then entry, and each parent() or child() call asks Qt again for the neighbour's
 * interface, so every level comes back through the same factory.
 */
#include "platform/menus/accessible.h"

#include "platform/menus/menubar.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QPointer>

namespace platform {
namespace {

// An item of a drop-down: named by its caption, its shortcut as the
// accelerator, pressed as a click presses it.
class AccessibleMenuEntry : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // index is the bar item, entry the position within its drop-down; the QAction is looked up
    // through the bar on every call rather than held.
    AccessibleMenuEntry(MenuBar* bar, int index, int entry)
        : m_bar(bar), m_index(index), m_entry(entry) {}

    // Invalid once the bar is destroyed, because client() and object() are then null.
    bool isValid() const override { return m_bar && client(); }
    QObject* object() const override { return client(); }
    QWindow* window() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        // The parent is the drop-down's interface, which the factory builds for the QMenu.
        return QAccessible::queryAccessibleInterface(m_bar->menu(m_index));
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    // Name and accelerator come from the bar's MenuText for the entry, not from the QAction's
    // text, which is the composed string MenuStyle draws.
    QString text(QAccessible::Text t) const override {
        const core::MenuText& text = m_bar->entryText(m_index, m_entry);
        if (t == QAccessible::Name)
            return QString::fromStdString(text.name);
        if (t == QAccessible::Accelerator)
            return QString::fromStdString(text.shortcut);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    // A closed drop-down gives an empty rectangle; an open one gives the action's rectangle mapped
    // from menu to screen coordinates.
    QRect rect() const override {
        QMenu* menu = m_bar->menu(m_index);
        if (!menu->isVisible())
            return {};
        const QRect r = menu->actionGeometry(client());
        return QRect(menu->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    // Focus and selection both follow the drop-down's active action, and only while it is shown; a
    // hidden drop-down makes the entry invisible and offscreen.
    QAccessible::State state() const override {
        QAccessible::State s;
        QMenu* menu = m_bar->menu(m_index);
        s.disabled = !client()->isEnabled();
        s.focusable = true;
        s.selectable = true;
        s.invisible = !menu->isVisible();
        s.offscreen = s.invisible;
        s.focused = s.selected = menu->isVisible() && menu->activeAction() == client();
        return s;
    }
    // Only the action interface is offered; any other interface query gets nullptr.
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    // Pressing goes through MenuBar::activate, which does nothing for a disabled entry; any other
    // action name is ignored.
    void doAction(const QString& name) override {
        if (name == pressAction())
            m_bar->activate(m_index, m_entry);
    }
    // The shortcut text is the only key binding, and only the press action has it.
    QStringList keyBindingsForAction(const QString& name) const override {
        const QString accelerator = text(QAccessible::Accelerator);
        if (name != pressAction() || accelerator.isEmpty())
            return {};
        return {accelerator};
    }

private:
    // Null once the bar is gone, through the QPointer.
    QAction* client() const { return m_bar ? m_bar->entry(m_index, m_entry) : nullptr; }

    QPointer<MenuBar> m_bar;
    int m_index;
    int m_entry;
};

// A drop-down: a popup menu whose items are the bar's entries.
class AccessibleDropDown : public QAccessibleWidget {
public:
    // The widget is the QMenu itself, so geometry, state and focus come from QAccessibleWidget;
    // only the name, the parent and the children are taken from the bar.
    AccessibleDropDown(QMenu* menu, MenuBar* bar, int index)
        : QAccessibleWidget(menu, QAccessible::PopupMenu), m_bar(bar), m_index(index) {}

    QString text(QAccessible::Text t) const override {
        // Named by the bar item's caption name rather than by anything set on the QMenu.
        if (t == QAccessible::Name)
            return QString::fromStdString(m_bar->itemText(m_index).name);
        return QAccessibleWidget::text(t);
    }
    QAccessibleInterface* parent() const override {
        // Its parent is the bar item that opens it, not the QMenu's parent widget, which is the
        // bar itself.
        return QAccessible::queryAccessibleInterface(m_bar->barAction(m_index));
    }
    int childCount() const override { return m_bar->entryCount(m_index); }
    QAccessibleInterface* child(int i) const override {
        if (i < 0 || i >= childCount())
            return nullptr;
        return QAccessible::queryAccessibleInterface(m_bar->entry(m_index, i));
    }
    // Matches by the interface's object, so any interface for the same QAction is found; a null
    // child gives -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i)
            if (child && child->object() == m_bar->entry(m_index, i))
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Screen coordinates are mapped into the menu; a point on no action gives no child.
        QMenu* menu = static_cast<QMenu*>(widget());
        QAction* a = menu->actionAt(menu->mapFromGlobal(QPoint(x, y)));
        return a ? QAccessible::queryAccessibleInterface(a) : nullptr;
    }

private:
    QPointer<MenuBar> m_bar;
    int m_index;
};

// A top-level item of the bar: opens its drop-down.
class AccessibleBarItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleBarItem(MenuBar* bar, int index) : m_bar(bar), m_index(index) {}

    // Valid while the bar lives.
    bool isValid() const override { return !m_bar.isNull(); }
    // The object is the bar's QAction for this item; placeOf recognises it among the bar's
    // actions.
    QObject* object() const override { return m_bar ? m_bar->barAction(m_index) : nullptr; }
    QWindow* window() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_bar.data());
    }
    // Always one child: the item's drop-down.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int i) const override {
        return i == 0 ? QAccessible::queryAccessibleInterface(m_bar->menu(m_index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == m_bar->menu(m_index) ? 0 : -1;
    }
    QString text(QAccessible::Text t) const override {
        const core::MenuText& text = m_bar->itemText(m_index);
        if (t == QAccessible::Name)
            return QString::fromStdString(text.name);
        // The accelerator is Alt plus the access key: key 'F' gives "Alt+F"; an item whose key is
        // 0 has no accelerator.
        if (t == QAccessible::Accelerator && text.accessKey != 0)
            return QStringLiteral("Alt+") + QChar::fromLatin1(text.accessKey);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        // itemRect is in bar coordinates, so its top-left corner is mapped to the screen.
        const QRect r = m_bar->itemRect(m_index);
        return QRect(m_bar->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        s.selectable = true;
        s.hasPopup = true;
        s.expandable = true;
        // Expanded while this item's drop-down is the open one; focused and selected while it is
        // the bar's current item.
        s.expanded = m_bar->openIndex() == m_index;
        s.focused = s.selected = m_bar->currentIndex() == m_index;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), showMenuAction()}; }
    void doAction(const QString& name) override {
        // As a click on the item: the drop-down opens, refreshed.
        if (name == pressAction() || name == showMenuAction())
            m_bar->openMenu(m_index, false);
    }
    // The Alt accelerator is the only key binding, and only for the press action; showing the menu
    // has none.
    QStringList keyBindingsForAction(const QString& name) const override {
        const QString accelerator = text(QAccessible::Accelerator);
        if (accelerator.isEmpty() || name != pressAction())
            return {};
        return {accelerator};
    }

private:
    QPointer<MenuBar> m_bar;
    int m_index;
};

// The bar's children are its items in index order, each reached through its QAction so that the
// factory builds a bar item for it.
class AccessibleMenuBar : public QAccessibleWidget {
public:
    explicit AccessibleMenuBar(MenuBar* bar) : QAccessibleWidget(bar, QAccessible::MenuBar) {}

    MenuBar* bar() const { return static_cast<MenuBar*>(widget()); }
    int childCount() const override { return bar()->count(); }
    QAccessibleInterface* child(int i) const override {
        if (i < 0 || i >= childCount())
            return nullptr;
        return QAccessible::queryAccessibleInterface(bar()->barAction(i));
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i)
            if (child && child->object() == bar()->barAction(i))
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // itemAt works in bar coordinates; a point outside every item gives -1 and so no child.
        const int i = bar()->itemAt(bar()->mapFromGlobal(QPoint(x, y)));
        return i >= 0 ? child(i) : nullptr;
    }
};

// Where an object of the menu bar stands: the bar, the item index and, for a
// drop-down item, the entry index.
struct MenuPlace {
    MenuBar* bar = nullptr;
    int index = -1;
    int entry = -1;
};

// Finds the place by parents: an object whose parent is a MenuBar is a drop-down or a bar item,
// and a QAction inside a QMenu inside a MenuBar is an entry. Anything else gets an empty place
// with a null bar.
MenuPlace placeOf(QObject* object) {
    MenuBar* bar = qobject_cast<MenuBar*>(object->parent());
    if (!bar) {
        // A drop-down item belongs to its menu, which belongs to the bar.
        if (auto* action = qobject_cast<QAction*>(object))
            if (auto* menu = qobject_cast<QMenu*>(action->parent()))
                bar = qobject_cast<MenuBar*>(menu->parent());
    }
    if (!bar)
        return {};
    // A drop-down is recognised first, as one of the bar's menus.
    if (const int i = bar->indexOfMenu(object); i >= 0)
        return {bar, i, -1};
    // An object whose parent is a drop-down must be one of its entries; if none holds it, the
    // place is empty rather than a bar item.
    if (const int i = bar->indexOfMenu(object->parent()); i >= 0) {
        for (int e = 0; e < bar->entryCount(i); ++e)
            if (object == bar->entry(i, e))
                return {bar, i, e};
        return {};
    }
    // Otherwise the object is a child of the bar and counts only if it is one of the bar's item
    // actions.
    for (int i = 0; i < bar->count(); ++i)
        if (object == bar->barAction(i))
            return {bar, i, -1};
    return {};
}

// Qt calls the factory with each class name from the object's own class upward; returning nullptr
// leaves the object to Qt's other factories and built-in descriptions.
QAccessibleInterface* factory(const QString& className, QObject* object) {
    // The bar is matched by its namespaced class name.
    if (className == QLatin1String("platform::MenuBar"))
        return new AccessibleMenuBar(static_cast<MenuBar*>(object));
    // Only QMenu and QAction objects go on; those outside this bar get an empty place and so no
    // interface here.
    if (className != QLatin1String("QMenu") && className != QLatin1String("QAction"))
        return nullptr;
    const MenuPlace place = placeOf(object);
    if (!place.bar)
        return nullptr;
    // A QMenu is a drop-down; a QAction is an entry when it has an entry index, otherwise a bar
    // item.
    if (auto* menu = qobject_cast<QMenu*>(object))
        return new AccessibleDropDown(menu, place.bar, place.index);
    if (place.entry >= 0)
        return new AccessibleMenuEntry(place.bar, place.index, place.entry);
    return new AccessibleBarItem(place.bar, place.index);
}

} // namespace

void installMenuAccessibility() {
    QAccessible::installFactory(factory);
}

void announceEnabledChange(QObject* item) {
    // Nothing is sent unless a screen reader listens.
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    // Only the disabled flag is marked as changed; the listener reads the new value from the
    // item's state().
    changed.disabled = true;
    QAccessibleStateChangeEvent event(item, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace platform
