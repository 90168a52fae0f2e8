#pragma once

// Our own bar, not QMenuBar, which would give drawing, keys and accessibility but takes the focus
// on Alt (edit commands open disabled), reads access keys as typed letters (none under an Arabic
// layout), drops the click that closes a menu. Cost: ~1,400 lines, style, keys, replay, a11y.
//
// The main window's menu bar: top-level items laid out from the right edge,
// each opening a drop-down of action clients. It never takes the keyboard
// focus, so while a menu is open the edit commands still find the control
// that had it (on Wayland, once the window has the keyboard back from the
// closing drop-down). Keyboard mode (Alt, the arrows, Esc) is driven from an
// application event filter instead. docs/architecture.md ("Keys under any
// layout", "The menu bar and assistive technology") has the trial behind the
// first lines; the lines are those of menubar, menubarkeys, menustyle,
// pressreplay and accessible.

#include "core/menutext.h"
#include "core/menutree.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <span>
#include <vector>

class QMenu;
class QAction;
class QMouseEvent;

namespace platform {

class Action;
class ActionManager;
class MenuBarKeys;
class MenuStyle;

class MenuBar : public QWidget {
    Q_OBJECT
public:
    MenuBar(ActionManager* manager, std::span<const core::TopItemDef> tree, QWidget* parent);
    ~MenuBar() override;

    int count() const { return static_cast<int>(m_items.size()); }
    // A top-level item's caption as written, '&' before its access key.
    QString caption(int index) const;
    // What a top-level item, and an item of its drop-down, show.
    const core::MenuText& itemText(int index) const { return m_items.at(index).text; }
    const core::MenuText& entryText(int index, int entry) const;
    QRect itemRect(int index) const;
    int itemAt(QPoint pos) const;
    QMenu* menu(int index) const { return m_items.at(index).menu; }
    // The top-level item whose drop-down `menu` is, or -1.
    int indexOfMenu(const QObject* menu) const;

    // The open drop-down's item, or -1.
    int openIndex() const;
    // The highlighted top-level item in keyboard mode (also while its
    // drop-down is open), or -1.
    int currentIndex() const { return m_current; }
    // What the bar is doing; every key and click is read against it.
    enum class Mode {
        Idle,             // no item highlighted from the keyboard, no drop-down
        AltDown,          // Alt is down alone: its release enters keyboard mode
        Keyboard,         // an item highlighted from the keyboard
        KeyboardAltDown,  // the same, with Alt down alone: its release leaves
        MenuOpen,         // a drop-down opened with the mouse
        KeyboardMenuOpen, // a drop-down opened in keyboard mode
    };
    Mode mode() const { return m_mode; }
    bool keyboardMode() const {
        return m_mode == Mode::Keyboard || m_mode == Mode::KeyboardAltDown ||
               m_mode == Mode::KeyboardMenuOpen;
    }
    // The access keys are underlined exactly in keyboard mode.
    bool showsCues() const { return keyboardMode(); }

    // Opens the drop-down of `index`. From the keyboard its first item is
    // highlighted and the access keys are underlined.
    void openMenu(int index, bool fromKeyboard);
    void closeMenus();

    // The items of the drop-down of `index`, as they are listed. The bar's
    // own action for a top-level item stands for it where an object is asked
    // for (assistive technology); it is never triggered.
    int entryCount(int index) const;
    QAction* entry(int index, int entry) const;
    QAction* barAction(int index) const { return m_items.at(index).barAction; }
    // Runs the item's command as a click on it does: a disabled item does
    // nothing, an enabled one closes the menus and runs its action, which
    // refreshes first.
    void activate(int index, int entry);

    // Where the drop-down of `index` goes: its right edge under the item's,
    // kept inside the screen's work area.
    QPoint dropDownOrigin(int index, QSize dropDownSize) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // The keys and the clicks around the drop-downs drive the bar's modes.
    friend class MenuBarKeys;

    struct Entry {
        Action* action;
        QAction* client;
        core::MenuText text;
    };
    struct Item {
        core::MenuText text;
        QMenu* menu;
        QAction* barAction;
        std::vector<Entry> entries;
        QRect rect;
    };

    void buildMenu(int index, const core::TopItemDef& def, ActionManager* manager);
    void layoutItems();
    void refresh(const Item& item);
    void choose(Action* action);
    void menuHidden(QMenu* menu);
    void setKeyboardMode(bool on, int current = 0);
    void setMode(Mode mode);
    // Alt pressed alone, or anything else after it.
    void armAlt(bool armed);
    bool altArmed() const { return m_mode == Mode::AltDown || m_mode == Mode::KeyboardAltDown; }
    // Hides the open drop-down without the bar reacting to its closing.
    void dropOpenMenu();
    int indexOfAccessKey(char key) const;
    int wrap(int index) const;

    std::vector<Item> m_items;
    MenuStyle* m_style;
    Mode m_mode = Mode::Idle;
    QPointer<QMenu> m_open; // the open drop-down, while the mode says one is
    int m_current = -1;     // the item of keyboard mode or of the open drop-down
    int m_hot = -1;         // the item under the mouse
    std::unique_ptr<MenuBarKeys> m_keys;
};

} // namespace platform
