/*
 * Checks platform::noDisplayLine, the line shown when no graphical display can be reached. The
 * first test covers combinations of requested platform and display variables. The second covers
 * its translation through catalogues loaded by platform::loadSessionTranslation, falling back to
 * English.
 */
#include "platform/session/displayneeded.h"

#include <QTranslator>

#include <gtest/gtest.h>

// The line names what was looked at: the platform asked for, or the display
// variables that platform reads.
TEST(NoDisplayLine, NamesTheVariableLookedAt) {
    struct Case {
        // The requested platform; nullptr when none is requested, and a ';'-separated list is
        // taken too.
        const char* platform;
        // nullptr stands for an unset variable; the second case expects an empty value to read the
        // same as unset.
        const char* display;
        const char* wayland;
        // Only the tail after the fixed "QIRAZO needs a graphical desktop: " prefix.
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
    // The failure message prints "-" for each null input, since streaming a null char pointer is
    // undefined.
    for (const Case& c : cases)
        EXPECT_EQ(platform::noDisplayLine(c.platform, c.display, c.wayland),
                  std::string("QIRAZO needs a graphical desktop: ") + c.says)
            << (c.platform ? c.platform : "-") << ' ' << (c.display ? c.display : "-") << ' '
            << (c.wayland ? c.wayland : "-");
}

// The line in the user's language, from the catalogue compiled in, for the
// name the program gives itself; without a catalogue, English.
TEST(NoDisplayLine, InTheUsersLanguage) {
    struct Case {
        const char* language;
        // The program name that the line must carry as given, even when it holds a space.
        const char* program;
        const char* says;
    } cases[] = {
        {"en", "QIRAZO", "QIRAZO needs a graphical desktop: no display answers at DISPLAY=:7."},
        {"fr", "QIRAZO",
         "QIRAZO a besoin d\u2019un bureau graphique\u00a0: aucun affichage ne r\u00e9pond \u00e0 "
         "DISPLAY=:7."},
        {"fr", "QIRAZO voix",
         "QIRAZO voix a besoin d\u2019un bureau graphique\u00a0: aucun affichage ne r\u00e9pond "
         "\u00e0 DISPLAY=:7."},
        {"ar", "QIRAZO",
         "\u064a\u062d\u062a\u0627\u062c QIRAZO \u0625\u0644\u0649 \u0633\u0637\u062d "
         "\u0645\u0643\u062a\u0628 \u0631\u0633\u0648\u0645\u064a: \u0644\u0627 "
         "\u062a\u0633\u062a\u062c\u064a\u0628 \u0623\u064a \u0634\u0627\u0634\u0629 "
         "\u0639\u0646\u062f "
         "DISPLAY=:7."},
    };
    for (const Case& c : cases) {
        // A fresh translator for each language, so no catalogue carries over between cases.
        QTranslator translator;
        ASSERT_TRUE(platform::loadSessionTranslation(translator, c.language)) << c.language;
        EXPECT_EQ(platform::noDisplayLine(nullptr, ":7", nullptr, c.program, &translator), c.says)
            << c.language;
    }
    QTranslator none;
    // With no catalogue for the language, loading reports false.
    EXPECT_FALSE(platform::loadSessionTranslation(none, "de"));
    // Every line has its translation: none comes out in English.
    QTranslator french;
    // Every mix of platform, DISPLAY and WAYLAND_DISPLAY, empty values included, is tried in
    // French. "needs" appearing anywhere marks an English line that slipped through.
    ASSERT_TRUE(platform::loadSessionTranslation(french, "fr"));
    for (const char* platform : {"eglfs", "xcb", "wayland", ""})
        for (const char* display : {":7", ""})
            for (const char* wayland : {"wayland-1", ""})
                EXPECT_EQ(
                    platform::noDisplayLine(platform, display, wayland, "Q", &french).find("needs"),
                    std::string::npos)
                    << platform << ' ' << display << ' ' << wayland;
}
