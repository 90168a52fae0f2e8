#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QPixmap>

#include <functional>

class QPainter;

namespace platform {

// A push button that shows one picture and no text. The picture's
// bottom-left pixel names its transparent colour, so the drawing stands on
// the button face. Its black is ink, drawn in the colour scheme's button-text
// colour (black in a light scheme), so the drawing reads on a dark face as
// well as the text of the scheme's buttons. On a scaled screen it shows a
// picture drawn for that scale, pixel for pixel on the screen's own pixels.
class BitBtn : public QAbstractButton {
    Q_OBJECT
public:
    // The picture drawn for a screen scale (its device pixel ratio the scale
    // it was drawn for, one of core::kPictureScales, the nearest to the
    // screen's), read when the button first needs it at that scale.
    using PictureSource = std::function<QImage(qreal screenScale)>;

    explicit BitBtn(QWidget* parent = nullptr);

    void setPicture(PictureSource source);
    // One picture for every scale.
    void setPicture(const QImage& picture);
    // In the window's coordinates.
    QSize pictureSize() const { return m_pictureSize; }

    // Where the picture's top-left corner is drawn, from the button's corner.
    QPoint pictureOrigin() const;

    // With visual styles a pressed picture moves right only; the classic
    // look moves it down as well.
    void setVisualStyles(bool on) { m_visualStyles = on; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void readPicture(qreal screenScale);
    void inkPicture(QColor ink);
    void drawPicture(QPainter& p) const;

    PictureSource m_source;
    QImage m_keyed;    // the picture with its transparent colour keyed out
    QPixmap m_picture; // m_keyed in m_ink, as the screen draws it
    QColor m_ink;
    QSize m_pictureSize;
    qreal m_pictureScale = 0;     // the screen scale m_picture was read for
    bool m_onScreenPixels = true; // drawn for that scale: shown pixel for pixel
    bool m_visualStyles = true;
};

} // namespace platform
