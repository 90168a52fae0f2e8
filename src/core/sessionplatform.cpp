#include "sessionplatform.h"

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
                          const char* display, const char* waylandDisplay) {
    if (set(qtQpaPlatform) || !set(waylandDisplay))
        return {};
    if (set(display) && set(currentDesktop) && namesGnome(currentDesktop))
        return "xcb;wayland";
    // The toolkit itself would try X first unless the session also says it is
    // a Wayland one; without X that would end the program.
    return "wayland;xcb";
}

} // namespace core
