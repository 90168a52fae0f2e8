/*
 * Centres a top-level window on the primary screen through a ScreenCentring object parented to it,
 * which acts as its event filter. It centres at once, again at the first show, and then re-checks
 * the frame on a timer chain and on move, resize and activation events. It re-centres only when
 * the frame edges differ from those it last centred for.
 */
#include "platform/session/windowplacement.h"

#include "core/placement.h"
#include "platform/session/windowframe.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSize>
#include <QTimer>
#include <QWidget>

namespace platform {
namespace {

constexpr int kFrameChecks = 200; // every 50 ms: ten seconds
constexpr int kCheckIntervalMs = 50;

class ScreenCentring : public QObject {
public:
    // As a child of the window it is deleted with the window, and so are its filter and its
    // pending timer calls.
    explicit ScreenCentring(QWidget* window) : QObject(window), m_window(window) {
        window->installEventFilter(this);
        centre();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != m_window)
            return false;
        const auto t = e->type();
        // m_shown makes only the first Show count, so hiding and showing the window later does not
        // move it.
        if (t == QEvent::Show && !m_shown) {
            m_shown = true;
            if (!(m_window->windowState() & Qt::WindowMinimized))
                centre();
            watchForFrame(kFrameChecks);
        }
        // Once m_watching is false these events are ignored, so later moves by the user stay where
        // the user put them.
        if (m_watching && (t == QEvent::Move || t == QEvent::Resize || t == QEvent::WindowActivate))
            recentreIfFramed();
        return false;
    }

private:
    void centre() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        const QRect s = screen->geometry();
        // Before the window manager has framed the window the frame is the
        // window itself; it is centred again once the real frame is known.
        m_centredEdges = frameEdges(m_window);
        const QSize frame = m_window->size() + m_centredEdges;
        // The screen's own origin is added, so a primary screen not at 0,0 still gets the window
        // centred on it.
        moveFrameTo(m_window, {s.x() + core::centredOrigin(s.width(), frame.width()),
                               s.y() + core::centredOrigin(s.height(), frame.height())});
    }

    void recentreIfFramed() {
        const QSize edges = frameEdges(m_window);
        // A null size means not yet framed. For example, edges going 0x0, then borders, then title
        // bar each differ from the last and re-centre once.
        if (edges.isNull() || edges == m_centredEdges)
            return;
        if (!(m_window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
            centre();
    }

    void watchForFrame(int checks) {
        // The countdown ends with a call of 0, which does a last check with m_watching already
        // false, so the event-driven checks stop at the same time.
        m_watching = checks > 0;
        recentreIfFramed();
        if (m_watching)
            QTimer::singleShot(kCheckIntervalMs, this,
                               [this, checks] { watchForFrame(checks - 1); });
    }

    QWidget* m_window;
    bool m_shown = false;
    bool m_watching = false;
    QSize m_centredEdges; // what the frame added to the size when last centred
};

} // namespace

void keepCentredOnScreen(QWidget* window) {
    new ScreenCentring(window);
}

} // namespace platform
