#pragma once

// While a sound plays the toolkit holds back the user's input, and it counts a
// close request from the window manager (the close box, Alt+F4, the window
// menu's Close) as input too: it would wait behind every sound of a series.
// Between two sounds of a series this reads what the window system holds with
// the clicks and keys set aside, so that a close request is seen at once; the
// input is given back, in order, once the series is over.

#include <QObject>
#include <QPointer>

#include <memory>
#include <utility>
#include <vector>

class QEvent;
class QWindow;

namespace platform {

class HeldInput : public QObject {
public:
    // Watches for close requests to `window`, a top-level window.
    explicit HeldInput(QWindow* window);
    ~HeldInput() override;

    // Reads the events waiting now, keeping the user's input back. True once
    // a close request for the window has been among them; it is not passed on.
    bool closeRequested();

    // Delivers the input kept back, in the order it came. What is not given
    // back (the window is closing) is dropped with this object.
    void giveBack();

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    QPointer<QWindow> m_window;
    bool m_reading = false;
    bool m_closeRequested = false;
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> m_held;
};

} // namespace platform
