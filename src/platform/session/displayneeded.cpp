#include "platform/session/displayneeded.h"

#include "core/programname.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

struct Held {
    QtMsgType type;
    std::string category;
    QString text;
};

std::mutex g_mutex;
QtMessageHandler g_previous = nullptr;
bool g_watching = false;
std::vector<Held> g_held;

// A variable as it was when the watch began: the program may choose the
// platform itself after that, and the line names what the user had set.
struct Variable {
    explicit Variable(const char* name) {
        if (const char* v = std::getenv(name))
            value = v;
    }
    const char* get() const { return value ? value->c_str() : nullptr; }
    std::optional<std::string> value;
};
struct Variables {
    Variable platform{"QT_QPA_PLATFORM"}, display{"DISPLAY"}, wayland{"WAYLAND_DISPLAY"};
};
std::optional<Variables> g_variables;

std::string variable(const char* name, const char* value) {
    return std::string(name) + '=' + value;
}

void watch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    std::unique_lock lock(g_mutex);
    if (!g_watching) {
        lock.unlock();
        g_previous(type, context, text);
        return;
    }
    if (type == QtFatalMsg) {
        // The only fatal end while the application object is made: no
        // platform could be started.
        const std::string line = noDisplayLine(
            g_variables->platform.get(), g_variables->display.get(), g_variables->wayland.get());
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    g_held.push_back({type, context.category ? context.category : "", text});
}

} // namespace

std::string noDisplayLine(const char* platform, const char* display, const char* waylandDisplay) {
    const std::string start = std::string(core::kProgramName) + " needs a graphical desktop: ";
    const std::string chosen = platform ? platform : "";
    const bool x11 = chosen.empty() || chosen.find("xcb") != std::string::npos;
    const bool wayland = chosen.empty() || chosen.find("wayland") != std::string::npos;
    if (!x11 && !wayland)
        return start + "the platform " + variable("QT_QPA_PLATFORM", platform) +
               " could not be started.";
    const bool hasDisplay = x11 && display && *display;
    const bool hasWayland = wayland && waylandDisplay && *waylandDisplay;
    if (hasDisplay && hasWayland)
        return start + "no display answers at " + variable("WAYLAND_DISPLAY", waylandDisplay) +
               " nor at " + variable("DISPLAY", display) + '.';
    if (hasDisplay)
        return start + "no display answers at " + variable("DISPLAY", display) + '.';
    if (hasWayland)
        return start + "no display answers at " + variable("WAYLAND_DISPLAY", waylandDisplay) + '.';
    if (x11 && wayland)
        return start + "neither DISPLAY nor WAYLAND_DISPLAY is set.";
    return start + (x11 ? "DISPLAY" : "WAYLAND_DISPLAY") + " is not set.";
}

DisplayNeeded::DisplayNeeded() {
    const std::lock_guard lock(g_mutex);
    g_variables.emplace();
    g_watching = true;
    g_previous = qInstallMessageHandler(watch);
}

DisplayNeeded::~DisplayNeeded() {
    opened();
}

void DisplayNeeded::opened() {
    std::vector<Held> held;
    {
        const std::lock_guard lock(g_mutex);
        if (!g_watching)
            return;
        g_watching = false;
        held = std::exchange(g_held, {});
        qInstallMessageHandler(g_previous);
    }
    for (const Held& h : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, h.category.c_str());
        g_previous(h.type, context, h.text);
    }
}

} // namespace platform
