/*
 * Paints and drives a menu bar laid out from the right. The constructor builds, for each top-level
 * definition, a bar QAction and a QMenu of entries tied to ActionManager actions, then places the
 * captions from the right edge. A click or openMenu pops the item's drop-down under it.
 * aboutToShow refreshes the entries' actions and plays the popup sound, and aboutToHide clears the
 * open state. m_mode, m_current, m_hot and m_open together decide how each item is painted.
 * Choosing an entry closes the menu, plays the command sound and runs the action, with edit
 * commands waiting until the window is active again.
 */
#include "platform/menus/menubar.h"

#include "platform/commands/action.h"
#include "platform/commands/actionmanager.h"
#include "platform/commands/textview.h"
#include "platform/menus/accessible.h"
#include "platform/menus/eventsound.h"
#include "platform/menus/menubarkeys.h"
#include "platform/menus/menustyle.h"
#include "platform/menus/whenactive.h"
#include "platform/session/fonts.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace platform {
namespace {

// How long a command chosen from a menu waits for the window to have the
// keyboard again; after that it runs, finding no focused control.
constexpr std::chrono::milliseconds kFocusReturnLimit{1000};

} // namespace

MenuBar::MenuBar(ActionManager* manager, std::span<const core::TopItemDef> tree, QWidget* parent)
    : QWidget(parent), m_style(new MenuStyle) {
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setLayoutDirection(Qt::RightToLeft);
    setFont(makeFont(QStringLiteral("MS Sans Serif"), 11));
    m_items.reserve(tree.size());
    for (const core::TopItemDef& def : tree) {
        // Each item starts with its parsed caption, no menu yet and a QAction owned by the bar;
        // buildMenu then fills in the item just pushed, whose index is the last one.
        m_items.push_back({core::menuText(def.caption),
                           nullptr,
                           new QAction(fromView(def.caption), this),
                           {},
                           {}});
        buildMenu(static_cast<int>(m_items.size()) - 1, def, manager);
    }
    layoutItems();
    // The key handler is made only once every item and its menu exist.
    m_keys = std::make_unique<MenuBarKeys>(*this);
}

MenuBar::~MenuBar() {
    // The key handler is released first, while the menus and the style are still there.
    m_keys.reset();
    // The drop-downs use the style; they go first.
    for (Item& item : m_items)
        delete item.menu;
    delete m_style;
}

void MenuBar::buildMenu(int index, const core::TopItemDef& def, ActionManager* manager) {
    // The lambdas below capture the index, not this reference, and look the item up when they run.
    Item& item = m_items[static_cast<std::size_t>(index)];
    auto* menu = new QMenu(this);
    menu->setObjectName(QString::fromStdString(item.text.name));
    menu->setStyle(m_style);
    menu->setFont(font());
    // The items read left to right, under a bar that lays out from the right.
    menu->setLayoutDirection(Qt::LeftToRight);
    for (const core::MenuItemDef& d : def.items) {
        // Every command in the definitions must be known to the manager, because the returned
        // action is used without a check.
        Action* action = manager->action(d.command);
        core::MenuText text = core::menuText(core::itemCaption(d), action->shortcut());
        // The shortcut is shown, not registered: the action manager takes
        // the keys.
        QAction* client = menu->addAction(MenuStyle::itemText(text));
        client->setEnabled(action->isEnabled());
        // The entry follows its action's enabled state for as long as the entry lives, and tells a
        // screen reader each time.
        connect(action, &Action::enabledChanged, client, [client](bool enabled) {
            client->setEnabled(enabled);
            announceEnabledChange(client);
        });
        // Clicks and accessibility presses (through activate) both end in choose.
        connect(client, &QAction::triggered, this, [this, action] { choose(action); });
        item.entries.push_back({action, client, std::move(text)});
    }
    // Each entry's Action is updated just before its drop-down shows, so the enabled states seen
    // are current.
    connect(menu, &QMenu::aboutToShow, this, [this, index] {
        refresh(m_items[static_cast<std::size_t>(index)]);
        playEventSound(kMenuPopupSound);
    });
    connect(menu, &QMenu::aboutToHide, this, [this, menu] { menuHidden(menu); });
    item.menu = menu;
}

QString MenuBar::caption(int index) const {
    return QString::fromStdString(m_items.at(static_cast<std::size_t>(index)).text.marked);
}

const core::MenuText& MenuBar::entryText(int index, int entry) const {
    return m_items.at(static_cast<std::size_t>(index))
        .entries.at(static_cast<std::size_t>(entry))
        .text;
}

int MenuBar::entryCount(int index) const {
    return static_cast<int>(m_items.at(static_cast<std::size_t>(index)).entries.size());
}

QAction* MenuBar::entry(int index, int entry) const {
    return m_items.at(static_cast<std::size_t>(index))
        .entries.at(static_cast<std::size_t>(entry))
        .client;
}

// An entry that is disabled in the menu does nothing when pressed from outside it.
void MenuBar::activate(int index, int entry) {
    const Entry& e =
        m_items.at(static_cast<std::size_t>(index)).entries.at(static_cast<std::size_t>(entry));
    if (e.client->isEnabled())
        choose(e.action);
}

// Items go from the right edge leftward in definition order. With a 300-pixel bar and widths 40
// and 50, the first item spans x 260 to 299 and the second 210 to 259. Each item leaves the top
// pixel row free.
void MenuBar::layoutItems() {
    const QFontMetrics fm(font());
    int right = width();
    for (Item& item : m_items) {
        const int w = MenuStyle::barItemWidth(fm, QString::fromStdString(item.text.marked));
        item.rect = QRect(right - w, 1, w, height() - 1);
        right -= w;
    }
    update();
}

QRect MenuBar::itemRect(int index) const {
    return m_items.at(static_cast<std::size_t>(index)).rect;
}

// The first item containing the point wins; a point between or beyond items gives -1.
int MenuBar::itemAt(QPoint pos) const {
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].rect.contains(pos))
            return static_cast<int>(i);
    return -1;
}

// A null object matches nothing, so openIndex is -1 while no drop-down is open.
int MenuBar::indexOfMenu(const QObject* menu) const {
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (menu && m_items[i].menu == menu)
            return static_cast<int>(i);
    return -1;
}

int MenuBar::openIndex() const {
    return indexOfMenu(m_open);
}

// Brings any index, negative ones too, into 0 to count-1. With 4 items, -1 gives 3 and 5 gives 1.
// The bar needs at least one item.
int MenuBar::wrap(int index) const {
    const int n = count();
    return ((index % n) + n) % n;
}

// Key 0 matches nothing, so items without an access key are never found; the first item with the
// key wins.
int MenuBar::indexOfAccessKey(char key) const {
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (key != 0 && m_items[i].text.accessKey == key)
            return static_cast<int>(i);
    return -1;
}

// The drop-down's right edge lines up with the item's right edge: for an item ending at screen x
// 500 and a 200-wide menu, x is 301. Its top is the bar's bottom. It is then clamped into the work
// area, and if it would run below the bottom it opens above the item, or, with no room there
// either, as low as it fits.
QPoint MenuBar::dropDownOrigin(int index, QSize size) const {
    const QRect r = itemRect(index);
    const QPoint itemTopRight = mapToGlobal(r.topRight());
    QPoint pos(itemTopRight.x() + 1 - size.width(), mapToGlobal(QPoint(0, height())).y());
    const QScreen* s = screen();
    if (!s)
        return pos;
    const QRect work = s->availableGeometry();
    pos.setX(std::max(work.left(), std::min(pos.x(), work.right() + 1 - size.width())));
    if (pos.y() + size.height() > work.bottom() + 1) {
        const int above = itemTopRight.y() - size.height();
        pos.setY(above >= work.top() ? above
                                     : std::max(work.top(), work.bottom() + 1 - size.height()));
    }
    return pos;
}

void MenuBar::openMenu(int index, bool fromKeyboard) {
    // An out-of-range index, or the drop-down already open, leaves everything as it is.
    if (index < 0 || index >= count())
        return;
    QMenu* menu = m_items[static_cast<std::size_t>(index)].menu;
    if (m_open == menu)
        return;
    // Opening a menu brings the window forward, which hands the focus back to
    // its focused control: that is what the edit commands work on.
    if (!window()->isActiveWindow())
        window()->activateWindow();
    // Keyboard mode or a keyboard opening makes the drop-down show its access-key cues.
    const bool keyboard = keyboardMode() || fromKeyboard;
    // The old drop-down leaves m_open before it hides, so its aboutToHide does not reset the mode
    // or the current item set below for the new one.
    dropOpenMenu();
    m_current = index;
    m_hot = -1;
    menu->setProperty(kShowCuesProperty, keyboard);
    // A press outside that closes the drop-down is given again by the bar.
    // Qt does so on some platforms only (not on X11); it must not as well.
    menu->setAttribute(Qt::WA_NoMouseReplay);
    // m_open is set before the mode, so the repaint that setMode asks for draws this item open.
    m_open = menu;
    setMode(keyboard ? Mode::KeyboardMenuOpen : Mode::MenuOpen);
    menu->popup(dropDownOrigin(index, menu->sizeHint()));
    // Opened from the keyboard, the drop-down starts with its first entry highlighted.
    if (fromKeyboard && !menu->actions().isEmpty())
        menu->setActiveAction(menu->actions().constFirst());
}

void MenuBar::closeMenus() {
    // Hiding leads through aboutToHide to menuHidden, which clears m_open.
    if (m_open)
        m_open->hide();
    setKeyboardMode(false);
}

void MenuBar::refresh(const Item& item) {
    for (const Entry& e : item.entries)
        e.action->update();
}

void MenuBar::choose(Action* action) {
    closeMenus();
    // The menu is gone from the screen before the command runs.
    repaint();
    playEventSound(kMenuCommandSound);
    // An edit command works on the window's focused control, which the
    // closing drop-down may have left without the focus for a moment.
    if (core::isEditCommand(action->command()))
        runWhenActive(
            window(),
            [action = QPointer(action)] {
                if (action)
                    action->execute();
            },
            kFocusReturnLimit);
    else
        action->execute();
}

void MenuBar::dropOpenMenu() {
    // Cleared before hiding, so menuHidden sees a menu that is no longer open and leaves the mode
    // alone.
    if (QMenu* menu = m_open) {
        m_open = nullptr;
        menu->hide();
    }
}

void MenuBar::menuHidden(QMenu* menu) {
    // The drop-down closed by itself: chosen from, or clicked away.
    if (menu != m_open)
        return;
    m_open = nullptr;
    setKeyboardMode(false);
}

void MenuBar::setKeyboardMode(bool on, int current) {
    // The current item is kept only while keyboard mode is on; turning it off resets the current
    // item to -1.
    m_current = on ? current : -1;
    setMode(on ? Mode::Keyboard : Mode::Idle);
}

void MenuBar::setMode(Mode mode) {
    m_mode = mode;
    update();
}

// Alt only moves between idle or keyboard mode and their Alt-down forms; while a drop-down is open
// it changes nothing.
void MenuBar::armAlt(bool armed) {
    if (armed && m_mode == Mode::Idle)
        setMode(Mode::AltDown);
    else if (armed && m_mode == Mode::Keyboard)
        setMode(Mode::KeyboardAltDown);
    else if (!armed && m_mode == Mode::AltDown)
        setMode(Mode::Idle);
    else if (!armed && m_mode == Mode::KeyboardAltDown)
        setMode(Mode::Keyboard);
}

void MenuBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Button));
    const int open = openIndex();
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const int idx = static_cast<int>(i);
        BarItemLook look = BarItemLook::Normal;
        // The open item is drawn opening upward when its drop-down's top lies above the bar's top,
        // where dropDownOrigin puts it when there is no room below.
        if (idx == open)
            look = m_open->y() < mapToGlobal(QPoint(0, 0)).y() ? BarItemLook::OpenUpward
                                                               : BarItemLook::Open;
        else if (keyboardMode() ? m_current == idx : (!m_open && m_hot == idx))
            look = BarItemLook::Hot;
        MenuStyle::drawBarItem(p, m_items[i].rect, caption(idx), look, showsCues(), palette());
    }
}

void MenuBar::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    const int i = itemAt(e->position().toPoint());
    if (i < 0)
        return;
    // A press on an item leaves keyboard mode and opens the item's drop-down as a mouse opening.
    setKeyboardMode(false);
    openMenu(i, false);
}

void MenuBar::mouseMoveEvent(QMouseEvent* e) {
    const int i = itemAt(e->position().toPoint());
    // Mouse tracking, set in the constructor, brings moves without a button held; the bar repaints
    // only when the hovered item changes.
    if (i != m_hot) {
        m_hot = i;
        update();
    }
}

void MenuBar::leaveEvent(QEvent* e) {
    m_hot = -1;
    update();
    QWidget::leaveEvent(e);
}

// Item rectangles depend on the bar's width, because they are placed from the right edge.
void MenuBar::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    layoutItems();
}

void MenuBar::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange)
        layoutItems();
    QWidget::changeEvent(e);
}

} // namespace platform
