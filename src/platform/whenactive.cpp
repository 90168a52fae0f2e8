#include "platform/whenactive.h"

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
        : QObject(window), m_work(std::move(work)) {
        window->installEventFilter(this);
        QTimer::singleShot(limit, this, &ActivationWait::run);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // The window hears of its activation before its focused control
        // gets the focus back: the work waits for that too.
        if (event->type() == QEvent::WindowActivate)
            QTimer::singleShot(0, this, &ActivationWait::run);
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
