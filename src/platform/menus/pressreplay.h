#pragma once

// A press that closed a drop-down, given to what lies under it.

#include <QPointer>

class QEvent;
class QMouseEvent;
class QObject;
class QWidget;
class QWindow;

namespace platform {

class PressReplay {
public:
    // Delivers `press`, made on the drop-down `from` outside it, again to the
    // window of this program under the pointer, as if the drop-down had not
    // been there, so that the click goes on to the control it was made on. A
    // point that none of the program's windows shows (a window manager's
    // title bar, another program, the desktop) takes nothing. Returns whether
    // a window took the press.
    bool replay(QWidget* from, const QMouseEvent& press);

    // The release of a replayed press can still reach the drop-down's window
    // (the window system sent it before the drop-down let go of the mouse):
    // it is passed on to where the press went, and true returned. It is taken
    // as it reaches that window, before the toolkit picks a widget for it:
    // Qt 6.8 gives a release on a drop-down's window to the drop-down itself,
    // never to the control in another window that took the press (Qt 6.4
    // did), so the control would stay down and the click be lost. Any release
    // ends the replay.
    bool passOnRelease(QObject* watched, QEvent* event);

private:
    QPointer<QWidget> m_from;
    QPointer<QWindow> m_fromWindow;
    QPointer<QWindow> m_to;
};

} // namespace platform
