#include "platform/session/displayneeded.h"

#include <gtest/gtest.h>

// The line names what was looked at: the platform asked for, or the display
// variables that platform reads.
TEST(NoDisplayLine, NamesTheVariableLookedAt) {
    struct Case {
        const char* platform;
        const char* display;
        const char* wayland;
        const char* says;
    } cases[] = {
        {nullptr, nullptr, nullptr, "neither DISPLAY nor WAYLAND_DISPLAY is set."},
        {nullptr, "", "", "neither DISPLAY nor WAYLAND_DISPLAY is set."},
        {nullptr, ":7", nullptr, "no display answers at DISPLAY=:7."},
        {nullptr, nullptr, "wayland-1", "no display answers at WAYLAND_DISPLAY=wayland-1."},
        {nullptr, ":7", "wayland-1",
         "no display answers at WAYLAND_DISPLAY=wayland-1 nor at DISPLAY=:7."},
        {"xcb", ":7", "wayland-1", "no display answers at DISPLAY=:7."},
        {"xcb", nullptr, "wayland-1", "DISPLAY is not set."},
        {"wayland", ":7", nullptr, "WAYLAND_DISPLAY is not set."},
        {"wayland;xcb", ":7", nullptr, "no display answers at DISPLAY=:7."},
        {"eglfs", ":7", nullptr, "the platform QT_QPA_PLATFORM=eglfs could not be started."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::noDisplayLine(c.platform, c.display, c.wayland),
                  std::string("QIRAZO needs a graphical desktop: ") + c.says)
            << (c.platform ? c.platform : "-") << ' ' << (c.display ? c.display : "-") << ' '
            << (c.wayland ? c.wayland : "-");
}
