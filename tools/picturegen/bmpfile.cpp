/*
 * Writes images as Windows bitmap files. writeBmp24 builds the 14-byte file header and the 40-byte
 * info header by hand, low byte first, then writes the pixel rows bottom-up as blue, green and red
 * bytes, with each row padded to four bytes. writePicture builds the path from the scale's folder
 * and the name. It uses writeBmp24 for the first scale in core::kPictureScales. For every other
 * scale it creates the folder and saves a one-bit, threshold-dithered copy with Qt's BMP writer.
 */
#include "bmpfile.h"

#include "core/picturescales.h"

#include <QDir>
#include <QFile>

#include <cstdint>
#include <vector>

namespace {

// Low byte first, the order every field of the bitmap headers uses.
void put16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::vector<char>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

} // namespace

bool writeBmp24(const QImage& image, const QString& path) {
    if (image.isNull())
        return false;
    // Converting to RGB32 gives four bytes per pixel, so each scan line can be read as QRgb values
    // whatever format the source had.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const auto width = static_cast<std::uint32_t>(rgb.width());
    const auto height = static_cast<std::uint32_t>(rgb.height());
    // Rounds the row length up to a multiple of four bytes: a width of 5 gives 15 bytes of colour
    // and a stride of 16.
    const std::uint32_t stride = (width * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = stride * height;
    const std::uint32_t headerBytes = 14 + 40;
    const std::uint32_t pixelsPerMetre = 3780; // 96 pixels per inch

    std::vector<char> out;
    out.reserve(headerBytes + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    // The whole file size, two reserved 16-bit words written as one zero, then the offset of the
    // pixels, which start right after both headers.
    put32(out, headerBytes + pixelBytes);
    put32(out, 0);
    put32(out, headerBytes);
    put32(out, 40);
    put32(out, width);
    // A positive height marks the rows as stored bottom-up, which the loop below follows.
    put32(out, height);
    put16(out, 1);
    put16(out, 24);
    put32(out, 0); // BI_RGB
    put32(out, pixelBytes);
    put32(out, pixelsPerMetre);
    put32(out, pixelsPerMetre);
    // No palette entries and no count of important colours, since 24-bit pixels carry their colour
    // directly.
    put32(out, 0);
    put32(out, 0);
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            out.push_back(static_cast<char>(qBlue(line[x])));
            out.push_back(static_cast<char>(qGreen(line[x])));
            out.push_back(static_cast<char>(qRed(line[x])));
        }
        // Zero bytes fill each row out to the stride: 1 byte for width 5.
        for (std::uint32_t pad = width * 3; pad < stride; ++pad)
            out.push_back(0);
    }

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const auto size = static_cast<qint64>(out.size());
    // A short write or a failed flush makes this false.
    return file.write(out.data(), size) == size && file.flush();
}

bool writePicture(const QImage& image, const QString& dir, const QString& name, int scale) {
    const QString folder = dir + u'/' + QString::fromStdString(core::scaledPictureFolder(scale));
    // The name follows the scale's folder text directly; no separator is added here.
    const QString path = folder + name + QStringLiteral(".bmp");
    if (scale == core::kPictureScales.front())
        return writeBmp24(image, path);
    // Only the scaled folders are created here; the first scale's folder is the given one.
    return QDir().mkpath(folder) &&
           image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither).save(path, "BMP");
}
