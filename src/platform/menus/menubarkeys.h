#pragma once

// The menu bar's keyboard, and the clicks around its drop-downs: Alt and the
// access keys while no drop-down is open, the keys and mouse moves that an
// open drop-down leaves to the bar, and the press that closes a drop-down and
// goes on to where it was made. One application-wide event filter, owned by
// its bar, which it drives through the bar's modes.

#include "platform/menus/pressreplay.h"

#include <QObject>

class QEvent;
class QMenu;
class QMouseEvent;

namespace platform {

class MenuBar;

class MenuBarKeys : public QObject {
public:
    // Installs itself on the application, after the action manager's key
    // filter and so before it: see ActionManager's constructor.
    explicit MenuBarKeys(MenuBar& bar);
    ~MenuBarKeys() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool barKeyFilter(QObject* watched, QEvent* event);
    bool dropDownFilter(QMenu* menu, QEvent* event);
    bool pressAfterClosing(QMenu* menu, QMouseEvent* press);

    MenuBar& m_bar;
    PressReplay m_replay; // the click that closed a drop-down
};

} // namespace platform
