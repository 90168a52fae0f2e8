#include "core/sessionplatform.h"

#include <gtest/gtest.h>

TEST(PlatformOrder, BySession) {
    struct Case {
        const char* qpa;
        const char* desktop;
        const char* display;
        const char* wayland;
        bool there;
        const char* order;
    } cases[] = {
        // X only, or no display at all: the toolkit's own choice (and the
        // line saying no display answers).
        {nullptr, nullptr, ":0", nullptr, false, ""},
        {nullptr, "GNOME", ":0", "", false, ""},
        {nullptr, nullptr, nullptr, nullptr, false, ""},
        // The choice the user made stands.
        {"xcb", "KDE", ":0", "wayland-0", true, ""},
        {"wayland", "GNOME", ":0", "wayland-0", true, ""},
        {"wayland", nullptr, nullptr, "qirazo-none", false, ""},
        // GNOME with its Xwayland: X first, natively only when X fails.
        {nullptr, "GNOME", ":0", "wayland-0", true, "xcb;wayland"},
        {nullptr, "ubuntu:GNOME", ":0", "wayland-0", true, "xcb;wayland"},
        {"", "GNOME-Flashback:GNOME", ":1", "wayland-0", true, "xcb;wayland"},
        // GNOME without X, and names that only contain GNOME: the toolkit's
        // order, which puts Wayland first.
        {nullptr, "GNOME", nullptr, "wayland-0", true, ""},
        {nullptr, "GNOME", "", "wayland-0", true, ""},
        {nullptr, "GNOMEish", ":0", "wayland-0", true, ""},
        {nullptr, "X-GNOME-Foo", ":0", "wayland-0", true, ""},
        {nullptr, "KDE", ":0", "wayland-0", true, ""},
        {nullptr, "sway", nullptr, "wayland-1", true, ""},
        // A compositor named that is not there: X alone, GNOME or not.
        {nullptr, "KDE", ":0", "wayland-0", false, "xcb"},
        {nullptr, "GNOME", ":0", "wayland-0", false, "xcb"},
        {nullptr, nullptr, nullptr, "qirazo-none", false, "xcb"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::platformOrder(c.qpa, c.desktop, c.display, c.wayland, c.there), c.order)
            << (c.qpa ? c.qpa : "-") << ' ' << (c.desktop ? c.desktop : "-") << ' '
            << (c.display ? c.display : "-") << ' ' << (c.wayland ? c.wayland : "-") << ' '
            << c.there;
}
