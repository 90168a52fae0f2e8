#include "platform/menus/whenactive.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace platform {
namespace {

// Lives as a child of the window until the work has run.
class ActivationWait : public QObject {
public:
    ActivationWait(QWidget* window, std::function<void()> work, std::chrono::milliseconds limit)
        : QObject(window), m_window(window), m_work(std::move(work)) {
        // The window hears of its activation before its focused control gets
        // the focus back; the work waits for that too. Both come before the
        // next key, which may be one the work must come first for (Ctrl+C
        // after Select All).
        window->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && now->window() == m_window && m_window->isActiveWindow())
                run();
        });
        QTimer::singleShot(limit, this, &ActivationWait::run);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::WindowActivate && !m_window->focusWidget())
            run();
        return false;
    }

private:
    void run() {
        if (!m_work)
            return;
        const std::function<void()> work = std::exchange(m_work, nullptr);
        deleteLater();
        work();
    }

    QWidget* m_window;
    std::function<void()> m_work;
};

} // namespace

void runWhenActive(QWidget* window, std::function<void()> work, std::chrono::milliseconds limit) {
    if (window->isActiveWindow())
        work();
    else
        new ActivationWait(window, std::move(work), limit);
}

} // namespace platform
