#include "letterpictures.h"

#include "bmpfile.h"
#include "core/letters.h"
#include "core/picturescales.h"
#include "inkimage.h"

#include <QDir>
#include <QPainterPath>

#include <cmath>
#include <cstdio>

namespace {

// Abjad order, as on the keyboard; position N is picture N. The letter, its
// form and its picture's size come from the program's letter table.
using core::kLetters;

constexpr int kTallestInk = 47; // غ, the tallest letter, sets the common scale
constexpr int kMargin = 40;     // room around a letter while it is measured

QPainterPath letterPath(const core::Letter& row, const QFont& font) {
    QString text(QChar(row.codePoint));
    if (row.initialForm)
        text += QChar(0x0640); // tatweel: the letter joins to the left
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

// The letter's ink alone on a roomy canvas, at `scale` and with a fixed
// sub-pixel phase so that later whole-pixel moves keep the same pixels.
QImage measure(const QPainterPath& path, double scale, QTransform& transform) {
    const QRectF bounds = path.boundingRect();
    transform = QTransform::fromScale(scale, scale);
    const QPointF origin(std::floor(-bounds.left() * scale) + kMargin,
                         std::floor(-bounds.top() * scale) + kMargin);
    transform *= QTransform::fromTranslate(origin.x(), origin.y());
    const QSize canvas(static_cast<int>(bounds.width() * scale) + 2 * kMargin + 2,
                       static_cast<int>(bounds.height() * scale) + 2 * kMargin + 2);
    return renderInk(path, canvas, transform);
}

int inkHeight(const QPainterPath& path, double scale) {
    QTransform transform;
    return inkBox(measure(path, scale, transform)).height();
}

// The middle of the range of scales at which the tallest letter has its ink
// height, so rounding at either end cannot tip it over.
double commonScale(const QFont& font) {
    const QPainterPath tallest = letterPath(kLetters.back(), font);
    auto firstScaleReaching = [&](int height) {
        double lo = 0.01, hi = 2.0;
        for (int i = 0; i < 40; ++i) {
            const double mid = (lo + hi) / 2;
            (inkHeight(tallest, mid) >= height ? hi : lo) = mid;
        }
        return hi;
    };
    return (firstScaleReaching(kTallestInk) + firstScaleReaching(kTallestInk + 1)) / 2;
}

} // namespace

bool writeLetterPictures(const QFont& arabic, const QString& resourceDir) {
    const QString dir = resourceDir + QStringLiteral("/pictures");
    if (!QDir().mkpath(dir))
        return false;
    const double scale = commonScale(arabic);
    std::fprintf(stderr, "letters: font pixel size %d at scale %.4f\n", arabic.pixelSize(), scale);
    for (std::size_t i = 0; i < kLetters.size(); ++i) {
        const core::Letter& row = kLetters[i];
        const QPainterPath path = letterPath(row, arabic);
        QTransform transform;
        const QRect ink = inkBox(measure(path, scale, transform));
        if (ink.width() > row.pictureWidth - 2 || ink.height() > row.pictureHeight - 2) {
            std::fprintf(stderr, "letter %zu: ink %dx%d does not fit %dx%d\n", i + 1, ink.width(),
                         ink.height(), row.pictureWidth, row.pictureHeight);
            return false;
        }
        const int dx = (row.pictureWidth - ink.width()) / 2 - ink.left();
        const int dy = (row.pictureHeight - ink.height()) / 2 - ink.top();
        transform *= QTransform::fromTranslate(dx, dy);
        // The same outline in the same place, cut at each screen scale's own
        // pixels; the first, at 96 dpi, is the picture the program is
        // designed with.
        QImage image;
        for (int percent : core::kPictureScales) {
            const QSize size(core::scaledPictureSize(row.pictureWidth, percent),
                             core::scaledPictureSize(row.pictureHeight, percent));
            const QImage drawn = renderInk(
                path, size, transform * QTransform::fromScale(percent / 100.0, percent / 100.0));
            if (!writePicture(drawn, dir, QStringLiteral("letter%1").arg(i + 1, 2, 10, QChar('0')),
                              percent))
                return false;
            if (percent == 100)
                image = drawn;
        }
        const QRect placed = inkBox(image);
        std::fprintf(stderr, "letter %2zu: %dx%d, ink %dx%d at %d,%d\n", i + 1, row.pictureWidth,
                     row.pictureHeight, placed.width(), placed.height(), placed.left(),
                     placed.top());
    }
    return true;
}
