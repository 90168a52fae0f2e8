#pragma once

// How well one colour stands out from another, as the accessibility
// guidelines (WCAG 2) measure it. Colours are 0xRRGGBB.

#include <cstdint>

namespace core {

// What ordinary text needs against its ground.
inline constexpr double kTextContrast = 4.5;

// The colour's relative luminance, 0 for black to 1 for white.
double relativeLuminance(std::uint32_t rgb);

// From 1 (the same luminance) to 21 (black on white), either way round.
double contrastRatio(std::uint32_t a, std::uint32_t b);

// `preferred` where it reads as text on `ground`, else `fallback`: a colour
// chosen for a light ground gives way to the colour scheme's own on a dark
// one.
std::uint32_t readableInk(std::uint32_t preferred, std::uint32_t ground, std::uint32_t fallback);

} // namespace core
