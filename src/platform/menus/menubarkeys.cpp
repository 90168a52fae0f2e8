#include "platform/menus/menubarkeys.h"

#include "platform/commands/action.h"
#include "platform/commands/keyroute.h"
#include "platform/commands/keys.h"
#include "platform/menus/menubar.h"
#include "platform/menus/pressreplay.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace platform {
namespace {

constexpr Qt::KeyboardModifiers kModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

} // namespace

MenuBarKeys::MenuBarKeys(MenuBar& bar) : m_bar(bar) {
    // Installed after the action manager's filter, so it runs before it (see
    // ActionManager's constructor).
    qApp->installEventFilter(this);
}

MenuBarKeys::~MenuBarKeys() {
    qApp->removeEventFilter(this);
}

bool MenuBarKeys::eventFilter(QObject* watched, QEvent* event) {
    if (m_replay.passOnRelease(watched, event))
        return true;
    if (m_bar.m_open && watched == m_bar.m_open)
        return dropDownFilter(m_bar.m_open, event);
    if (event->type() == QEvent::MouseButtonPress)
        if (QMenu* menu = qobject_cast<QMenu*>(watched); menu && !menu->isVisible())
            return pressAfterClosing(menu, static_cast<QMouseEvent*>(event));
    return barKeyFilter(watched, event);
}

bool MenuBarKeys::pressAfterClosing(QMenu* menu, QMouseEvent* press) {
    // The press outside that closed a drop-down can reach it only after it
    // has closed (the toolkit closing it first); it goes on all the same.
    const int index = m_bar.indexOfMenu(menu);
    const QPoint global = press->globalPosition().toPoint();
    if (index < 0 || menu->geometry().contains(global))
        return false;
    const QPoint onBar = m_bar.mapFromGlobal(global);
    if (!(m_bar.rect().contains(onBar) && m_bar.itemAt(onBar) == index))
        m_replay.replay(menu, *press);
    return true;
}

bool MenuBarKeys::barKeyFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool clickedAway =
        type == QEvent::MouseButtonPress || type == QEvent::NonClientAreaMouseButtonPress;
    if (clickedAway || (type == QEvent::WindowDeactivate && watched == m_bar.window())) {
        if (m_bar.m_mode == MenuBar::Mode::AltDown || m_bar.m_mode == MenuBar::Mode::Keyboard ||
            m_bar.m_mode == MenuBar::Mode::KeyboardAltDown)
            m_bar.setKeyboardMode(false);
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    // Act once per key, where it is delivered first.
    QWidget* w = firstKeyReceiver(watched);
    if (!w || w->window() != m_bar.window() || QApplication::activePopupWidget())
        return false;

    auto* k = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = k->modifiers() & kModifiers;
    const char letter = accessCharOf(*k);
    const int accessIndex = m_bar.indexOfAccessKey(letter);

    if (type == QEvent::ShortcutOverride) {
        // Keep these keys from Qt's shortcut map and from the actions.
        if (m_bar.keyboardMode() || (mods == Qt::AltModifier && accessIndex >= 0)) {
            k->accept();
            return true;
        }
        return false;
    }
    if (type == QEvent::KeyRelease) {
        if (k->key() == Qt::Key_Alt && m_bar.altArmed() && !k->isAutoRepeat()) {
            // Alt pressed and released alone: into keyboard mode, or out.
            m_bar.setKeyboardMode(m_bar.m_mode == MenuBar::Mode::AltDown, 0);
            return true;
        }
        return false;
    }
    if (k->key() == Qt::Key_Alt) {
        if (!k->isAutoRepeat())
            m_bar.armAlt((mods & ~Qt::AltModifier) == Qt::NoModifier);
        return m_bar.keyboardMode();
    }
    m_bar.armAlt(false);
    if (mods == Qt::AltModifier && accessIndex >= 0) {
        m_bar.openMenu(accessIndex, true);
        return true;
    }
    if (!m_bar.keyboardMode())
        return false;
    switch (k->key()) {
    case Qt::Key_Left: // the arrows move as they point: item order runs leftwards
        m_bar.setKeyboardMode(true, m_bar.wrap(m_bar.m_current + 1));
        break;
    case Qt::Key_Right:
        m_bar.setKeyboardMode(true, m_bar.wrap(m_bar.m_current - 1));
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
        m_bar.openMenu(m_bar.m_current, true);
        break;
    case Qt::Key_Escape:
        m_bar.setKeyboardMode(false);
        break;
    default:
        if (!(mods & Qt::ControlModifier) && accessIndex >= 0)
            m_bar.openMenu(accessIndex, true);
        break;
    }
    // In keyboard mode every key belongs to the menus.
    return true;
}

bool MenuBarKeys::dropDownFilter(QMenu* menu, QEvent* event) {
    const MenuBar::Item& item = m_bar.m_items[static_cast<std::size_t>(m_bar.openIndex())];
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = k->modifiers() & kModifiers;
        switch (k->key()) {
        case Qt::Key_Left:
            m_bar.openMenu(m_bar.wrap(m_bar.m_current + 1), true);
            return true;
        case Qt::Key_Right:
            m_bar.openMenu(m_bar.wrap(m_bar.m_current - 1), true);
            return true;
        case Qt::Key_Escape:
            // Back to the bar, in keyboard mode on the same item.
            m_bar.dropOpenMenu();
            m_bar.setKeyboardMode(true, m_bar.m_current);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A disabled item is chosen too: its command refreshes and stops.
            for (const MenuBar::Entry& e : item.entries) {
                if (e.client == menu->activeAction() && !e.client->isEnabled()) {
                    m_bar.choose(e.action);
                    return true;
                }
            }
            return false;
        default:
            break;
        }
        const char letter = accessCharOf(*k);
        if (letter == 0 || (mods & Qt::ControlModifier))
            return false;
        for (const MenuBar::Entry& e : item.entries) {
            if (e.text.accessKey == letter) {
                m_bar.choose(e.action);
                return true;
            }
        }
        return true; // no such access key here: the key is spent on the menu
    }
    case QEvent::MouseMove: {
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        const QPoint onBar = m_bar.mapFromGlobal(global);
        const int i = m_bar.rect().contains(onBar) ? m_bar.itemAt(onBar) : -1;
        if (i >= 0 && i != m_bar.m_current) {
            m_bar.openMenu(i, false);
            return true;
        }
        // The mouse never highlights a disabled item.
        QAction* under = menu->actionAt(menu->mapFromGlobal(global));
        if (under && !under->isEnabled()) {
            if (menu->activeAction())
                menu->setActiveAction(nullptr);
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        // A disabled item ignores the buttons as it ignores moves: the menu
        // stays open and nothing runs. The drop-down must not see them: Qt 6.8
        // (unlike 6.4) closes it on a press or release that comes before the
        // mouse has moved a few pixels from where the drop-down opened, and
        // the moves over disabled items taken above never count as moving.
        // Kept from the drop-down, such a press starts no click there either,
        // so a release over an enabled item after it runs nothing.
        if (QAction* under = menu->actionAt(menu->mapFromGlobal(global));
            under && !under->isEnabled())
            return true;
        // Only the left button chooses an item; the drop-down would run one
        // on the release of any button.
        if (menu->rect().contains(menu->mapFromGlobal(global)) &&
            static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return true;
        if (event->type() != QEvent::MouseButtonPress ||
            menu->rect().contains(menu->mapFromGlobal(global)))
            return false;
        // A press outside closes the menus and then takes effect where it was
        // made, once: the bar gives it again (Qt's own replay is off, see
        // openMenu). A click on the open item only closes its menu.
        const QPoint onBar = m_bar.mapFromGlobal(global);
        const bool onOpenItem =
            m_bar.rect().contains(onBar) && m_bar.itemAt(onBar) == m_bar.m_current;
        m_bar.closeMenus();
        if (!onOpenItem)
            m_replay.replay(menu, *static_cast<QMouseEvent*>(event));
        return true;
    }
    default:
        return false;
    }
}

} // namespace platform
