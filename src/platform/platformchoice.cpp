#include "platformchoice.h"

#include "sessionplatform.h"

#include <cstdlib>
#include <string>

namespace platform {

void choosePlatform() {
    const std::string order =
        core::platformOrder(std::getenv("QT_QPA_PLATFORM"), std::getenv("XDG_CURRENT_DESKTOP"),
                            std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"));
    // Through the environment, where the toolkit reads the user's own choice
    // too; the program starts no other programs that would inherit it.
    if (!order.empty())
        setenv("QT_QPA_PLATFORM", order.c_str(), 1);
}

} // namespace platform
