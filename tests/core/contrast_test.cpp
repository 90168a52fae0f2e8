#include "core/contrast.h"

#include <gtest/gtest.h>

// Ratios as the guidelines' own examples and common checkers give them.
TEST(Contrast, RatiosOfKnownPairs) {
    struct Case {
        std::uint32_t a, b;
        double ratio;
    } cases[] = {
        {0x000000, 0xFFFFFF, 21.0},  {0xFFFFFF, 0x000000, 21.0}, {0x777777, 0x777777, 1.0},
        {0x767676, 0xFFFFFF, 4.54},  {0x000000, 0x424245, 2.10}, {0xFFFFFF, 0x424245, 10.01},
        {0x000000, 0xC6D3EF, 13.97}, {0xFFFFFF, 0xC6D3EF, 1.50}, {0x0000FF, 0xFFFFFF, 8.59},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(core::contrastRatio(c.a, c.b), c.ratio, 0.01)
            << std::hex << c.a << " on " << c.b;
}

TEST(Contrast, InkGivesWayOnlyWhereItDoesNotRead) {
    struct Case {
        std::uint32_t preferred, ground, fallback, chosen;
    } cases[] = {
        {0x000000, 0xFFFFFF, 0xFFFFFF, 0x000000}, // light scheme: black stays
        {0x000000, 0x3D3D3D, 0xFFFFFF, 0xFFFFFF}, // dark ground: the scheme's text
        {0x000000, 0x000000, 0xFFFF00, 0xFFFF00}, // black ground
        {0x000000, 0x757575, 0xFFFFFF, 0x000000}, // 4.56 : 1 still reads
        {0x000000, 0x707070, 0xFFFFFF, 0xFFFFFF}, // 4.2 : 1 does not
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::readableInk(c.preferred, c.ground, c.fallback), c.chosen)
            << std::hex << c.preferred << " on " << c.ground;
}
