#include "sessionplatform.h"

#include <gtest/gtest.h>

TEST(PlatformOrder, BySession) {
    struct Case {
        const char* qpa;
        const char* desktop;
        const char* display;
        const char* wayland;
        const char* order;
    } cases[] = {
        // X only, or no display at all: the toolkit's own choice (and its
        // message when nothing answers).
        {nullptr, nullptr, ":0", nullptr, ""},
        {nullptr, "GNOME", ":0", "", ""},
        {nullptr, nullptr, nullptr, nullptr, ""},
        // The choice the user made stands.
        {"xcb", "KDE", ":0", "wayland-0", ""},
        {"wayland", "GNOME", ":0", "wayland-0", ""},
        // GNOME with its Xwayland: X first, natively only when X fails.
        {nullptr, "GNOME", ":0", "wayland-0", "xcb;wayland"},
        {nullptr, "ubuntu:GNOME", ":0", "wayland-0", "xcb;wayland"},
        {"", "GNOME-Flashback:GNOME", ":1", "wayland-0", "xcb;wayland"},
        // GNOME without X, and names that only contain GNOME.
        {nullptr, "GNOME", nullptr, "wayland-0", "wayland;xcb"},
        {nullptr, "GNOME", "", "wayland-0", "wayland;xcb"},
        {nullptr, "GNOMEish", ":0", "wayland-0", "wayland;xcb"},
        {nullptr, "X-GNOME-Foo", ":0", "wayland-0", "wayland;xcb"},
        // Everywhere else natively, with X as the fallback.
        {nullptr, "KDE", ":0", "wayland-0", "wayland;xcb"},
        {nullptr, "sway", nullptr, "wayland-1", "wayland;xcb"},
        {nullptr, nullptr, ":0", "wayland-0", "wayland;xcb"},
        {nullptr, "", nullptr, "/run/user/1000/wayland-0", "wayland;xcb"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::platformOrder(c.qpa, c.desktop, c.display, c.wayland), c.order)
            << (c.qpa ? c.qpa : "-") << ' ' << (c.desktop ? c.desktop : "-") << ' '
            << (c.display ? c.display : "-") << ' ' << (c.wayland ? c.wayland : "-");
}
