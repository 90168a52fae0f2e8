#include "platform/session/platformchoice.h"

#include "core/sessionplatform.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace platform {
namespace {

// Whether the compositor's socket is where the Wayland library looks for it.
bool waylandThere(const char* name) {
    if (!name || !*name)
        return false;
    std::filesystem::path socket(name);
    if (socket.is_relative()) {
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        if (!runtime || !*runtime)
            return false;
        socket = std::filesystem::path(runtime) / socket;
    }
    std::error_code error;
    return std::filesystem::is_socket(socket, error);
}

} // namespace

void choosePlatform() {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const std::string order =
        core::platformOrder(std::getenv("QT_QPA_PLATFORM"), std::getenv("XDG_CURRENT_DESKTOP"),
                            std::getenv("DISPLAY"), wayland, waylandThere(wayland));
    // Through the environment, where the toolkit reads the user's own choice
    // too; the program starts no other programs that would inherit it.
    if (!order.empty())
        setenv("QT_QPA_PLATFORM", order.c_str(), 1);
}

} // namespace platform
