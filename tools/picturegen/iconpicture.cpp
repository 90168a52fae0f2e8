/*
 * Draws the program's icon in several sizes and formats from two lettering outlines, one Arabic
 * and one Latin, placed in fixed boxes of a 32-pixel square. writeIcons builds both outlines once
 * and hands them to the three drawing functions. pixelIcon makes the 32-pixel two-colour icon,
 * which is written as .ico, PNG and BMP, and smoothIcon makes an antialiased 128-pixel PNG.
 * scaledPixelIcon makes one BMP for each scale after the first. The two-colour versions are drawn
 * black on white, combined with a raster AND, and then passed through recolour with kMagenta.
 */
#include "iconpicture.h"

#include "core/picturescales.h"
#include "icofile.h"
#include "inkimage.h"

#include <QDir>
#include <QPainter>

#include <cstdio>
#include <utility>

namespace {

// Opaque magenta; the smooth icon is filled with it directly, and the two-colour icons pass it to
// recolour.
constexpr QRgb kMagenta = 0xFFFF00FF;

QPainterPath textPath(const QFont& font, const QString& text) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    path.setFillRule(Qt::WindingFill); // joined glyphs overlap
    return path;
}

struct Design {
    QPainterPath arabic;
    QPainterPath latin;
};

// Boxes in a 32-pixel square; the large icon uses the same boxes scaled up.
const QRect kArabicBox(QPoint(1, 1), QPoint(30, 14));
// Columns 1 to 31 and rows 17 to 30 inclusive give 31 by 14 pixels, exactly the size of the
// hand-set table below, so changing either means changing the other.
const QRect kLatinBox(QPoint(1, 17), QPoint(31, 30));

// "qirazo" set by hand: at this size a font's outline loses the dot of the i
// and the bowls of q, a and o to the two-colour cut.
constexpr const char* kLatinPixels[] = {
    "......xx.......................", "......xx.......................",
    "...............................", ".xxxx.xx.xxxx..xxx..xxxxx..xxx.",
    "xx.xx.xx.xxx.....xx.xxxxx.xx.xx", "xx.xx.xx.xx....xxxx....xx.xx.xx",
    "xx.xx.xx.xx...xx.xx...xx..xx.xx", "xx.xx.xx.xx...xx.xx..xx...xx.xx",
    "xx.xx.xx.xx...xx.xx.xx....xx.xx", "xx.xx.xx.xx...xx.xx.xxxxx.xx.xx",
    ".xxxx.xx.xx....xxxx.xxxxx..xxx.", "...xx..........................",
    "...xx..........................", "...xx..........................",
};

QImage pixelIcon(const Design& design) {
    QImage icon(32, 32, QImage::Format_RGB32);
    icon.fill(Qt::white);
    QPainter painter(&icon);
    // With this mode a pixel stays white only where both the canvas and the drawn image are white,
    // so the black of each layer is kept.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    QTransform transform;
    // A failed fit only prints a warning; the icon is still drawn and written.
    if (!fitInk(design.arabic, icon.size(), kArabicBox, transform))
        std::fprintf(stderr, "icon: the Arabic lettering missed its box\n");
    painter.drawImage(0, 0, renderInk(design.arabic, icon.size(), transform));
    // The painter is ended before setPixel writes to the image directly.
    painter.end();
    int row = kLatinBox.top();
    // An 'x' at column c of table row r blackens pixel (1 + c, 17 + r); the first row's 'x' at
    // columns 6 and 7 gives pixels (7, 17) and (8, 17). Dots leave the Arabic layer's pixels as
    // they are.
    for (const char* line : kLatinPixels) {
        for (int column = 0; line[column] != '\0'; ++column)
            if (line[column] == 'x')
                icon.setPixel(kLatinBox.left() + column, row, qRgb(0, 0, 0));
        ++row;
    }
    return recolour(icon, kMagenta);
}

// The 32-pixel design at a screen scale's own pixels, for the window icon on
// a scaled screen: both words cut from their outlines into the boxes scaled,
// since the hand-set "qirazo" is only needed where the pixels are too few.
QImage scaledPixelIcon(const Design& design, int percent) {
    const int size = core::scaledPictureSize(32, percent);
    auto scaled = [percent](const QRect& box) {
        // The exclusive ends (right + 1, bottom + 1) are scaled and one is then taken off, so the
        // scaled box keeps QRect's inclusive edges.
        return QRect(QPoint(core::scaledPictureSize(box.left(), percent),
                            core::scaledPictureSize(box.top(), percent)),
                     QPoint(core::scaledPictureSize(box.right() + 1, percent) - 1,
                            core::scaledPictureSize(box.bottom() + 1, percent) - 1));
    };
    QImage icon(size, size, QImage::Format_RGB32);
    icon.fill(Qt::white);
    QPainter painter(&icon);
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    // Unlike pixelIcon, the Latin word here is also cut from its outline, into its box scaled.
    for (const auto& [path, box] :
         {std::pair{design.arabic, kArabicBox}, {design.latin, kLatinBox}}) {
        QTransform transform;
        if (!fitInk(path, icon.size(), scaled(box), transform))
            std::fprintf(stderr, "icon at %d%%: lettering missed its box\n", percent);
        painter.drawImage(0, 0, renderInk(path, icon.size(), transform));
    }
    painter.end();
    return recolour(icon, kMagenta);
}

// Stretches x and y separately so that the path's bounding box fills the box exactly: bounds at
// (10, -20) of 50 by 25 into a box at (2, 2) of 60 by 28 give sx 1.2, sy 1.12, and offsets -10 and
// 24.4, which map the corner (10, -20) to (2, 2).
QTransform boxTransform(const QPainterPath& path, const QRectF& box) {
    const QRectF bounds = path.boundingRect();
    const double sx = box.width() / bounds.width();
    const double sy = box.height() / bounds.height();
    return QTransform(sx, 0, 0, sy, box.left() - bounds.left() * sx, box.top() - bounds.top() * sy);
}

QImage smoothIcon(const Design& design, int size) {
    // For size 128 the unit is 4, so kArabicBox, at (1, 1) and 30 by 14, becomes (4, 4) and 120 by
    // 56.
    const double unit = size / 32.0;
    auto scaled = [unit](const QRect& box) {
        return QRectF(box.left() * unit, box.top() * unit, box.width() * unit, box.height() * unit);
    };
    QImage icon(size, size, QImage::Format_RGB32);
    icon.fill(Qt::white);
    QPainter painter(&icon);
    // Antialiased and left in full colour: this version does not go through recolour.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(boxTransform(design.arabic, scaled(kArabicBox)));
    painter.fillPath(design.arabic, QColor(kMagenta));
    painter.setTransform(boxTransform(design.latin, scaled(kLatinBox)));
    painter.fillPath(design.latin, QColor(kMagenta));
    return icon;
}

} // namespace

bool writeIcons(const QFont& arabicBold, const QFont& latinBold, const QString& resourceDir) {
    const QString dir = resourceDir + QStringLiteral("/icons");
    if (!QDir().mkpath(dir))
        return false;
    // Both outlines are built once and shared by every size drawn below.
    const Design design{
        textPath(arabicBold, QStringLiteral(u"\u0642\u064A\u0631\u0627\u0632\u0648")),
        textPath(latinBold, QStringLiteral("qirazo"))};
    const QImage small = pixelIcon(design);
    // The four files are written in order, and the first failure ends the call with false; files
    // already written stay.
    if (!writeIco4(small, dir + QStringLiteral("/qirazo.ico")) ||
        !small.save(dir + QStringLiteral("/qirazo-32.png"), "PNG") ||
        !small.save(dir + QStringLiteral("/qirazo-32.bmp"), "BMP") ||
        !smoothIcon(design, 128).save(dir + QStringLiteral("/qirazo-128.png"), "PNG"))
        return false;
    // The window icon for each scaled screen, named by its size in pixels.
    for (int percent : core::kPictureScales) {
        // Only the scales after the first get a file in this loop.
        if (percent == core::kPictureScales.front())
            continue;
        const QString name =
            QStringLiteral("%1/qirazo-%2.bmp").arg(dir).arg(core::scaledPictureSize(32, percent));
        // Qt's BMP writer is used here, so the bit depth follows the image's format.
        if (!scaledPixelIcon(design, percent).save(name, "BMP"))
            return false;
    }
    return true;
}
