/*
 * Measures colour contrast by WCAG 2 relative luminance and picks a text colour that meets the
 * threshold.
 */
#include "core/contrast.h"

#include <algorithm>
#include <cmath>

namespace core {
namespace {

double linear(std::uint32_t channel) {
    // Turns a 0 to 255 sRGB channel into linear light: a straight segment near black, a 2.4 power
    // curve above.
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double relativeLuminance(std::uint32_t rgb) {
    return 0.2126 * linear((rgb >> 16) & 0xFF) + 0.7152 * linear((rgb >> 8) & 0xFF) +
           0.0722 * linear(rgb & 0xFF);
}

double contrastRatio(std::uint32_t a, std::uint32_t b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    // Adding 0.05 to both keeps black finite: black on white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::uint32_t readableInk(std::uint32_t preferred, std::uint32_t ground, std::uint32_t fallback) {
    return contrastRatio(preferred, ground) >= kTextContrast ? preferred : fallback;
}

} // namespace core
