#include "core/sessionplatform.h"

#include <string_view>

namespace core {
namespace {

bool set(const char* value) {
    return value && *value;
}

// XDG_CURRENT_DESKTOP is a ':'-separated list, such as "ubuntu:GNOME".
bool namesGnome(std::string_view desktops) {
    while (!desktops.empty()) {
        const auto end = desktops.find(':');
        if (desktops.substr(0, end) == "GNOME")
            return true;
        if (end == std::string_view::npos)
            break;
        desktops.remove_prefix(end + 1);
    }
    return false;
}

} // namespace

std::string platformOrder(const char* qtQpaPlatform, const char* currentDesktop,
                          const char* display, const char* waylandDisplay, bool waylandThere) {
    if (set(qtQpaPlatform) || !set(waylandDisplay))
        return {};
    // A compositor that is not there: trying it would only add the Wayland
    // library's own complaint to the line that says no display answers.
    if (!waylandThere)
        return "xcb";
    if (set(display) && set(currentDesktop) && namesGnome(currentDesktop))
        return "xcb;wayland";
    return {};
}

} // namespace core
