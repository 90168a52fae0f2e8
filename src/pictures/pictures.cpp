#include "pictures/pictures.h"

#include "core/picturescales.h"

#include <QImageReader>
#include <QPixmap>

namespace {

// Every picture is a BMP, which the toolkit reads itself, without an image
// library. It is read with the format named and guessing turned off: a
// reader left to guess asks each image plugin in turn, loading them all.
QImage readBmp(const QString& path) {
    QImageReader reader(path, "bmp");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// Only the drawing for the screen in use is read: at scale 1 start-up reads
// exactly the 96-dpi pictures.
QImage scaledPicture(const QString& name, qreal screenScale) {
    const int percent = core::pictureScaleFor(qRound(screenScale * 100));
    QImage image = readBmp(QStringLiteral(":/pictures/") +
                           QString::fromStdString(core::scaledPictureFolder(percent)) + name +
                           QStringLiteral(".bmp"));
    image.setDevicePixelRatio(percent / 100.0);
    return image;
}

} // namespace

QImage letterPicture(const core::Letter& row, qreal screenScale) {
    return scaledPicture(QStringLiteral("letter%1").arg(row.position, 2, 10, QChar(u'0')),
                         screenScale);
}

QImage readPicture(qreal screenScale) {
    return scaledPicture(QStringLiteral("read"), screenScale);
}

QIcon programIcon(qreal screenScale) {
    auto read = [](int percent) {
        const int size = core::scaledPictureSize(32, percent);
        return QPixmap::fromImage(readBmp(QStringLiteral(":/icons/qirazo-%1.bmp").arg(size)));
    };
    QIcon icon(read(100));
    if (const int percent = core::pictureScaleFor(qRound(screenScale * 100)); percent != 100)
        icon.addPixmap(read(percent));
    return icon;
}
