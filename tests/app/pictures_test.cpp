// The picture buttons show their drawing on the button face: white parts of
// a picture are transparent, black ones are drawn in the colour scheme's
// button-text colour (black in the default scheme, exactly as the pictures
// are). Run at screen scales 1.25, 1.5 and 2 as well (QT_SCALE_FACTOR): there
// each button must show the drawing made for that scale, one picture pixel on
// one screen pixel.

#include "app/Unit1.h"
#include "core/picturescales.h"
#include "pictures/pictures.h"
#include "platform/controls/bitbtn.h"
#include "platform/controls/memo.h"
#include "platform/session/fonts.h"
#include "support/qtprinters.h"

#include <QApplication>
#include <QSet>
#include <gtest/gtest.h>

#include <optional>

namespace {

// The first pixel where the picture at `origin` in `shot` differs from the
// face where the picture is white and from `ink` where it is black.
std::optional<QPoint> firstMismatch(const QImage& shot, const QImage& face, const QImage& picture,
                                    QPoint origin, QRgb ink) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QPoint at = origin + QPoint(x, y);
            const QRgb want = picture.pixel(x, y) == qRgb(255, 255, 255) ? face.pixel(at) : ink;
            if (!shot.rect().contains(at) || shot.pixel(at) != want)
                return at;
        }
    return std::nullopt;
}

// Every pixel of the picture shows in the grabbed button at `origin`: there
// exactly at scale 1; on a scaled screen, where the corner is moved to the
// nearest screen pixel, within a pixel of it.
void checkOnFace(platform::BitBtn* button, const QImage& picture, QPoint origin,
                 QRgb ink = qRgb(0, 0, 0)) {
    const qreal scale = button->devicePixelRatioF();
    const QImage shot = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage face = [&] {
        platform::BitBtn blank;
        blank.resize(button->size());
        return blank.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }();
    ASSERT_EQ(shot.size(), (QSizeF(button->size()) * scale).toSize());
    const QImage drawn = picture.convertToFormat(QImage::Format_RGB32);
    ASSERT_NE(drawn.size(), QSize());
    const QPoint corner = (QPointF(origin) * scale).toPoint();
    const int slack = scale == 1 ? 0 : 1;
    std::optional<QPoint> miss;
    for (int dy = -slack; dy <= slack; ++dy)
        for (int dx = -slack; dx <= slack; ++dx) {
            miss = firstMismatch(shot, face, drawn, corner + QPoint(dx, dy), ink);
            if (!miss)
                return;
        }
    FAIL() << "the " << drawn.width() << "x" << drawn.height()
           << " picture is not shown pixel for pixel near " << corner.x() << "," << corner.y()
           << " (at scale " << scale << "); first difference at " << miss->x() << "," << miss->y();
}

class Pictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() { platform::installFontSubstitutes(); }
};

TEST_F(Pictures, StandOnTheFaceAtTheirPlace) {
    TForm1 form;
    const qreal scale = form.devicePixelRatioF();
    struct Case {
        platform::BitBtn* button;
        QImage picture;
        QPoint origin;
    } cases[] = {
        {form.LetterButtons[0], letterPicture(core::kLetters[0], scale), {8, 5}},
        {form.LetterButtons[27], letterPicture(core::kLetters[27], scale), {8, 3}},
        {form.LetterButtons[17], letterPicture(core::kLetters[17], scale), {4, 5}},
        {form.LetterButtons[10], letterPicture(core::kLetters[10], scale), {7, 5}},
        {form.BitBtn29, readPicture(scale), {13, 7}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.button->pictureOrigin(), c.origin);
        ASSERT_FALSE(c.picture.isNull());
        checkOnFace(c.button, c.picture, c.origin);
    }
}

// Each scale's drawing is the 96-dpi picture's size at that scale, in the
// same two colours, and the button keeps its size in window coordinates.
TEST_F(Pictures, EveryScaleHasItsDrawing) {
    for (int percent : core::kPictureScales) {
        const qreal s = percent / 100.0;
        for (const core::Letter& row : core::kLetters) {
            const QImage base = letterPicture(row);
            const QImage drawn = letterPicture(row, s);
            ASSERT_EQ(drawn.size(), QSize(core::scaledPictureSize(base.width(), percent),
                                          core::scaledPictureSize(base.height(), percent)));
            ASSERT_DOUBLE_EQ(drawn.devicePixelRatio(), s);
            const QImage rgb = drawn.convertToFormat(QImage::Format_RGB32);
            QSet<QRgb> colours;
            for (int y = 0; y < rgb.height(); ++y)
                for (int x = 0; x < rgb.width(); ++x)
                    colours.insert(rgb.pixel(x, y) & 0xFFFFFF);
            ASSERT_EQ(colours, (QSet<QRgb>{0x000000, 0xFFFFFF}));
            ASSERT_EQ(rgb.pixel(0, rgb.height() - 1) & 0xFFFFFF, QRgb(0xFFFFFF));
        }
        ASSERT_EQ(readPicture(s).size(), QSize(core::scaledPictureSize(210, percent),
                                               core::scaledPictureSize(43, percent)));
    }
    ASSERT_EQ(programIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    for (int percent : core::kPictureScales) {
        const int side = core::scaledPictureSize(32, percent);
        const QList<QSize> sizes = programIcon(percent / 100.0).availableSizes();
        ASSERT_TRUE(sizes.contains(QSize(32, 32)) && sizes.contains(QSize(side, side))) << side;
    }
}

// The colour scheme changes while the window is open, to a dark scheme
// (qt6ct's "darker" colours), a high-contrast one whose button text is not
// its window text, and back: every picture is drawn in the scheme's
// button-text colour on the scheme's face, the text area's black gives way
// where it does not read, and the window keeps the button face.
TEST_F(Pictures, InkFollowsTheColourScheme) {
    auto scheme = [](QColor button, QColor window, QColor base, QColor text, QColor buttonText) {
        QPalette pal(button, window);
        pal.setColor(QPalette::Base, base);
        pal.setColor(QPalette::WindowText, text);
        pal.setColor(QPalette::Text, text);
        pal.setColor(QPalette::ButtonText, buttonText);
        return pal;
    };
    const QPalette initial = QApplication::palette();
    const QPalette dark =
        scheme(QColor(0x424245), QColor(0x222020), QColor(0x3D3D3D), Qt::white, Qt::white);
    const QPalette contrast = scheme(Qt::black, Qt::black, Qt::black, Qt::white, Qt::yellow);
    struct Scheme {
        const char* name;
        QPalette palette;
        QColor memoText;
    } schemes[] = {
        {"dark", dark, Qt::white},
        {"high contrast", contrast, Qt::white},
        {"initial", initial, Qt::black},
    };
    TForm1 form;
    const qreal scale = form.devicePixelRatioF();
    for (const Scheme& s : schemes) {
        SCOPED_TRACE(s.name);
        QApplication::setPalette(s.palette);
        // The widgets hear of it through posted events.
        QCoreApplication::processEvents();
        const QRgb ink = s.palette.color(QPalette::ButtonText).rgb();
        for (int i = 0; i < 28; ++i) {
            platform::BitBtn* b = form.LetterButtons[i];
            checkOnFace(b, letterPicture(core::kLetters[i], scale), b->pictureOrigin(), ink);
        }
        checkOnFace(form.BitBtn29, readPicture(scale), form.BitBtn29->pictureOrigin(), ink);
        ASSERT_EQ(form.Me->palette().color(QPalette::Text), s.memoText);
        ASSERT_EQ(form.palette().color(QPalette::Window), s.palette.color(QPalette::Button));
    }
}

TEST_F(Pictures, PressedPictureMovesOnePixelRight) {
    TForm1 form;
    platform::BitBtn* b = form.LetterButtons[0];
    b->setDown(true);
    ASSERT_EQ(b->pictureOrigin(), QPoint(9, 5));
    b->setVisualStyles(false);
    ASSERT_EQ(b->pictureOrigin(), QPoint(9, 6));
}

} // namespace
