// Widget tests run with a real application object on Qt's offscreen
// platform, with the program's font substitutes, accessibility and silent
// sounds.

#include "platform/controls/accessiblecontrols.h"
#include "platform/menus/accessible.h"
#include "platform/session/fonts.h"
#include "support/windows.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::installFontSubstitutes();
    platform::installControlAccessibility();
    platform::installMenuAccessibility();
    installTestSounds();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
