#include "platform/controls/bitbtn.h"

#include "core/picturescales.h"
#include "core/placement.h"
#include "platform/controls/enterpress.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <cmath>

namespace platform {

BitBtn::BitBtn(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void BitBtn::setPicture(const QImage& picture) {
    setPicture([picture](qreal) { return picture; });
}

void BitBtn::setPicture(PictureSource source) {
    m_source = std::move(source);
    readPicture(devicePixelRatioF());
    update();
}

void BitBtn::readPicture(qreal screenScale) {
    m_pictureScale = screenScale;
    const QImage picture = m_source ? m_source(screenScale) : QImage();
    m_pictureSize = (QSizeF(picture.size()) / picture.devicePixelRatio()).toSize();
    // Keyed out in the image itself, in the format the screen draws from:
    // a pixmap mask would cost a bitmap and two more conversions per button.
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!keyed.isNull()) {
        const QRgb transparent =
            reinterpret_cast<const QRgb*>(keyed.constScanLine(keyed.height() - 1))[0];
        for (int y = 0; y < keyed.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
            std::replace(line, line + keyed.width(), transparent, QRgb(0));
        }
    }
    m_keyed = std::move(keyed);
    // A picture drawn for this screen's scale (or the nearest drawn) goes
    // one picture pixel on one screen pixel; any other is left to the
    // painter to scale.
    m_onScreenPixels = qRound(picture.devicePixelRatio() * 100) ==
                       core::pictureScaleFor(qRound(screenScale * 100));
    m_keyed.setDevicePixelRatio(m_onScreenPixels ? screenScale : picture.devicePixelRatio());
    inkPicture(palette().color(QPalette::ButtonText));
}

void BitBtn::inkPicture(QColor ink) {
    m_ink = ink;
    if (ink.rgba() == qRgb(0, 0, 0)) {
        // The pictures' own black: drawn as they are.
        m_picture = QPixmap::fromImage(m_keyed);
        return;
    }
    // Only the black is ink: any other colour of a picture is its own.
    QImage inked = m_keyed;
    const QRgb from = qRgb(0, 0, 0);
    const QRgb to = qPremultiply(ink.rgba());
    for (int y = 0; y < inked.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(inked.scanLine(y));
        std::replace(line, line + inked.width(), from, to);
    }
    m_picture = QPixmap::fromImage(std::move(inked));
}

QPoint BitBtn::pictureOrigin() const {
    const auto o = core::pictureOffset(width(), height(), m_pictureSize.width(),
                                       m_pictureSize.height(), isDown(), m_visualStyles);
    return {o.x, o.y};
}

QSize BitBtn::sizeHint() const {
    return m_pictureSize + QSize(16, 9);
}

void BitBtn::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opt;
    opt.initFrom(this);
    if (isDown())
        opt.state |= QStyle::State_Sunken;
    else
        opt.state |= QStyle::State_Raised;
    p.drawControl(QStyle::CE_PushButtonBevel, opt);
    // The screen's scale changes when the window moves to another screen.
    if (m_source && devicePixelRatioF() != m_pictureScale)
        readPicture(devicePixelRatioF());
    // The colour scheme can change while the program runs, and a window's
    // colours with its activation.
    if (const QColor ink = palette().color(QPalette::ButtonText); ink != m_ink)
        inkPicture(ink);
    if (!m_picture.isNull())
        drawPicture(p);
    if (hasFocus()) {
        // A dotted rectangle inside the face, whatever the style draws for
        // focus: it must be plain to see which button Space will press.
        QPen pen(palette().color(QPalette::WindowText), 1, Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(3, 3, -4, -4));
    }
}

void BitBtn::drawPicture(QPainter& p) const {
    const QTransform toScreen = p.deviceTransform();
    if (!m_onScreenPixels || toScreen.type() <= QTransform::TxTranslate) {
        p.drawPixmap(pictureOrigin(), m_picture);
        return;
    }
    // On a scaled screen the picture's corner would fall between screen
    // pixels, and the painter would cut or stretch rows and columns to meet
    // it. So the corner is moved to the nearest screen pixel, and a picture
    // drawn for a scale near the screen's is centred where the picture goes.
    const QSizeF room = QSizeF(m_pictureSize) * m_pictureScale - QSizeF(m_picture.size());
    const QPointF corner =
        toScreen.map(QPointF(pictureOrigin())) + QPointF(room.width() / 2, room.height() / 2);
    const QPointF onPixel(std::round(corner.x()), std::round(corner.y()));
    p.drawPixmap(toScreen.inverted().map(onPixel), m_picture);
}

void BitBtn::keyPressEvent(QKeyEvent* e) {
    if (pressesFocusedButton(*e)) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

} // namespace platform
