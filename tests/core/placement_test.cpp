/*
 * Checks the placement arithmetic: the origin that centres a window on the available space, never
 * below 0, and the offset of a picture on a button, pressed or not and with styles on or off. It
 * also checks which drawn picture scale serves a screen scale, the picture size at that scale and
 * the folder it comes from.
 */
#include "core/picturescales.h"
#include "core/placement.h"

#include <gtest/gtest.h>

// Worked: (1280 - 748) / 2 = 266; 1281 also gives 266, so the odd pixel is dropped; 750 gives 1,
// and any space no wider than the window gives 0.
TEST(Placement, CentringClampsAtTheScreenEdge) {
    struct Case {
        int available, size, origin;
    } cases[] = {
        {1280, 748, 266}, {1024, 606, 209}, {1281, 748, 266}, {748, 748, 0},
        {640, 748, 0},    {480, 606, 0},    {749, 748, 0},    {750, 748, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::centredOrigin(c.available, c.size), c.origin)
            << c.available << " " << c.size;
}

// Pressing moves the picture one pixel right (8 to 9), and with styles off it also moves one pixel
// down (5 to 6).
TEST(Placement, PictureOffsetsOnTheButtons) {
    struct Case {
        int W, H, w, h;
        bool pressed, styles;
        int x, y;
    } cases[] = {
        {62, 69, 46, 60, false, true, 8, 5},    // BitBtn1
        {62, 69, 46, 64, false, true, 8, 3},    // BitBtn28
        {70, 69, 62, 60, false, true, 4, 5},    // BitBtn18
        {235, 57, 210, 43, false, true, 13, 7}, // BitBtn29
        {62, 69, 46, 60, true, true, 9, 5},     {62, 69, 46, 60, true, false, 9, 6},
        {60, 69, 47, 60, false, false, 7, 5},   {60, 69, 52, 60, false, true, 4, 5},
    };
    for (const Case& c : cases) {
        const auto o = core::pictureOffset(c.W, c.H, c.w, c.h, c.pressed, c.styles);
        EXPECT_EQ(o.x, c.x) << c.W << "x" << c.H << " " << c.w << "x" << c.h;
        EXPECT_EQ(o.y, c.y) << c.W << "x" << c.H << " " << c.w << "x" << c.h;
    }
}

// A screen scale goes to the nearer drawing: 110 to 100, but 113 to 125, since 113 is 12 away from
// 125 and 13 from 100. Scales below 100 use 100, and scales above 300 use 300.
TEST(PictureScales, TheNearestDrawingAndItsSize) {
    struct Case {
        int screen, drawn;
    } cases[] = {
        {100, 100}, {110, 100}, {113, 125}, {125, 125}, {140, 150}, {150, 150}, {163, 175},
        {200, 200}, {225, 250}, {240, 250}, {275, 300}, {400, 300}, {50, 100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::pictureScaleFor(c.screen), c.drawn) << c.screen;
    // 46 × 125 / 100 = 57.5 becomes 58; 64 × 175 / 100 = 112 exactly.
    EXPECT_EQ(core::scaledPictureSize(46, 125), 58); // 57.5 rounds up
    EXPECT_EQ(core::scaledPictureSize(47, 150), 71);
    EXPECT_EQ(core::scaledPictureSize(64, 175), 112);
    // Scale 100 reads from the base folder, with an empty prefix, while other scales read from a
    // folder named after the scale.
    EXPECT_EQ(core::scaledPictureFolder(100), "");
    EXPECT_EQ(core::scaledPictureFolder(250), "250/");
}
