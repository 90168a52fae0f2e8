/*
 * Draws the "read" picture on a 210 by 43 canvas. The Arabic word is fitted into a box at the
 * right, and the Latin words "lecture" and "read" stand to its left on the Arabic word's baseline.
 * All placements are worked out once at 96 dpi. For each scale in core::kPictureScales, the three
 * outlines are rendered with those transforms times the scale, combined by a raster AND and passed
 * to writePicture.
 */
#include "readpicture.h"

#include "bmpfile.h"
#include "core/picturescales.h"
#include "inkimage.h"

#include <QPainter>

#include <cmath>
#include <cstdio>

namespace {

// The canvas at 96 dpi; each scale's canvas comes from scaledPictureSize.
constexpr QSize kSize(210, 43);

QPainterPath wordPath(const QFont& font, const QString& word) {
    QPainterPath path;
    path.addText(0, 0, font, word);
    return path;
}

// A Latin word keeps its own proportions: its width fills the columns and its
// foot stands on `baselineRow`, the line the Arabic word sits on.
bool fitLatin(const QPainterPath& path, int left, int right, int baselineRow,
              QTransform& transform) {
    const QRectF bounds = path.boundingRect();
    const int width = right - left + 1;
    // The height follows the word's own aspect: columns 8 to 78 give a width of 71, and bounds of
    // 100 by 40 give lround(28.4) = 28 rows, baselineRow - 27 to baselineRow.
    const int height = static_cast<int>(std::lround(width * bounds.height() / bounds.width()));
    const QRect box(QPoint(left, baselineRow - height + 1), QPoint(right, baselineRow));
    // The result of fitInk is passed back to the caller.
    return fitInk(path, kSize, box, transform);
}

} // namespace

bool writeReadPicture(const QFont& latinBold, const QFont& arabicBold, const QString& resourceDir) {
    // قـــراءة: the tatweels after the first letter draw the long joining stroke.
    const QString arabic = QStringLiteral(u"\u0642\u0640\u0640\u0640\u0631\u0627\u0621\u0629");
    const QPainterPath arabicPath = wordPath(arabicBold, arabic);
    QTransform arabicTransform;
    // Columns 154 to 199 and rows 11 to 33, to the right of both Latin boxes.
    if (!fitInk(arabicPath, kSize, QRect(QPoint(154, 11), QPoint(199, 33)), arabicTransform)) {
        std::fprintf(stderr, "read: the Arabic word does not fit its box\n");
        return false;
    }
    // addText put the baseline at y = 0, so mapping the origin gives the Arabic baseline's y after
    // fitting; with 29.6 this rounds to 30, and the row above it, 29, becomes the Latin words'
    // foot.
    const int baselineRow =
        static_cast<int>(std::lround(arabicTransform.map(QPointF(0, 0)).y())) - 1;

    const QPainterPath lecture = wordPath(latinBold, QStringLiteral("lecture"));
    const QPainterPath read = wordPath(latinBold, QStringLiteral("read"));
    QTransform lectureTransform, readTransform;
    // Either failed fit ends the call with false, before any file is written.
    if (!fitLatin(lecture, 8, 78, baselineRow, lectureTransform) ||
        !fitLatin(read, 95, 140, baselineRow, readTransform))
        return false;

    // The three words placed at 96 dpi, cut at each screen scale's own pixels.
    for (int percent : core::kPictureScales) {
        // Applied after each word's placement at 96 dpi, so a percent of 150 multiplies every
        // placed coordinate by 1.5.
        const QTransform scale = QTransform::fromScale(percent / 100.0, percent / 100.0);
        const QSize size(core::scaledPictureSize(kSize.width(), percent),
                         core::scaledPictureSize(kSize.height(), percent));
        QImage picture = renderInk(arabicPath, size, arabicTransform * scale);
        {
            // Black wherever any word is black.
            QPainter painter(&picture);
            // As in the icon, a pixel stays white only where every layer is white.
            painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
            painter.drawImage(0, 0, renderInk(lecture, size, lectureTransform * scale));
            painter.drawImage(0, 0, renderInk(read, size, readTransform * scale));
        }
        // The ink box is reported only for the 100 percent picture.
        if (percent == 100) {
            const QRect ink = inkBox(picture);
            std::fprintf(stderr, "read: baseline row %d, ink columns %d-%d, rows %d-%d\n",
                         baselineRow, ink.left(), ink.right(), ink.top(), ink.bottom());
        }
        // A failed write ends the call; pictures already written for earlier scales stay.
        if (!writePicture(picture, resourceDir + QStringLiteral("/pictures"),
                          QStringLiteral("read"), percent))
            return false;
    }
    return true;
}
