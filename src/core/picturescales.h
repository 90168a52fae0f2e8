#pragma once

// The screen scales the pictures are drawn for. Each picture is drawn once
// per scale, from the outline, at the screen's own resolution: a picture
// enlarged at run time would either blur or repeat pixels in blocks.

#include <array>
#include <string>

namespace core {

// In hundredths of the 96-dpi size: 125 is a screen scale of 1.25. The first
// is the pictures' own size.
inline constexpr std::array<int, 7> kPictureScales = {100, 125, 150, 175, 200, 250, 300};

// The drawn scale nearest to a screen scale (in hundredths); between two, the
// larger, so a picture is never the smaller for lack of a drawing.
constexpr int pictureScaleFor(int screenScale) {
    auto distance = [screenScale](int scale) {
        return scale > screenScale ? scale - screenScale : screenScale - scale;
    };
    int best = kPictureScales.front();
    for (int scale : kPictureScales)
        if (distance(scale) <= distance(best))
            best = scale;
    return best;
}

// The size in pixels of a picture `size` pixels long at 96 dpi, drawn at
// `scale` (hundredths), rounded to the nearest pixel.
constexpr int scaledPictureSize(int size, int scale) {
    return (size * scale + 50) / 100;
}

// Where a picture drawn at `scale` lies, from the folder of the 96-dpi ones:
// in a sub-folder named after the scale ("125/letter01.bmp").
inline std::string scaledPictureFolder(int scale) {
    return scale == kPictureScales.front() ? std::string() : std::to_string(scale) + "/";
}

} // namespace core
