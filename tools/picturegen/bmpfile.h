#pragma once

#include <QImage>
#include <QString>

// Writes `image` as an uncompressed Windows bitmap of 24 bits per pixel
// (BITMAPINFOHEADER, BI_RGB, bottom-up rows). Qt's own writer picks the bit
// depth from the image format, so the program's pictures are written here to
// keep that depth fixed.
bool writeBmp24(const QImage& image, const QString& path);

// Writes the two-colour picture `name` drawn at `scale` (hundredths) into
// `dir`: at 96 dpi with writeBmp24, the program's pictures as they always
// were; for the scaled screens as 1-bit bitmaps, a 24th of the size.
bool writePicture(const QImage& image, const QString& dir, const QString& name, int scale);
