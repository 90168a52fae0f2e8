// The main window as it is built: where every control stands, its font and
// direction, the tab order, the display label's sizing, centring and scroll
// bars.

#include "app/Unit1.h"
#include "core/letters.h"
#include "platform/controls/bitbtn.h"
#include "platform/controls/label.h"
#include "platform/controls/memo.h"
#include "platform/controls/scrollbox.h"
#include "platform/session/fonts.h"
#include "support/qtprinters.h"

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Maps the widget's origin into its top-level window, so a control's place is compared the same
// way however deeply it is nested.
QPoint clientPos(const QWidget* w) {
    return w->mapTo(w->window(), QPoint(0, 0));
}

// The main window as built, not yet shown: each test shows it if it needs to.
class MainWindow : public ::testing::Test {
protected:
    // Runs once, before any form of the suite is built, so every font the form asks for resolves
    // through the substitutes.
    static void SetUpTestSuite() { platform::installFontSubstitutes(); }
    // Each test gets a fresh window, and the global Form1 points at it for code that goes through
    // the global.
    void SetUp() override {
        form = std::make_unique<TForm1>();
        Form1 = form.get();
    }
    // The window is destroyed first and the global is then cleared, so no test sees a pointer to a
    // window that is gone.
    void TearDown() override {
        form.reset();
        Form1 = nullptr;
    }

    std::unique_ptr<TForm1> form;
};

// The title holds two spaces before the number.
TEST_F(MainWindow, TitleAndClientSize) {
    ASSERT_EQ(form->windowTitle(), QStringLiteral("QIRAZO  3.45"));
    ASSERT_EQ(form->size(), QSize(740, 572));
    ASSERT_TRUE(!form->windowIcon().isNull());
}

TEST_F(MainWindow, ControlsStandWhereDesigned) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    struct Expect {
        const char* name;
        QRect geometry; // width/height 0: sized by its caption
    };
    const Expect fixed[] = {
        {"Me", {8, 32, 721, 113}},
        {"BitBtn29", {496, 160, 235, 57}},
        {"Label1", {401, 152, 0, 0}},
        {"ActionMainMenuBar1", {0, 0, 740, 24}},
    };
    // Controls sized by their caption have width 0 in the table, so only their position is
    // checked.
    for (const Expect& e : fixed) {
        auto* w = form->findChild<QWidget*>(e.name);
        ASSERT_TRUE(w) << e.name;
        ASSERT_EQ(clientPos(w), e.geometry.topLeft());
        if (e.geometry.width() > 0) {
            ASSERT_EQ(w->size(), e.geometry.size());
        }
    }
    // Where each letter's button and caption stand, by letter position, as
    // designed: stated here, not read from the layout table, so that a slot
    // moved there by mistake fails.
    struct Place {
        QPoint button;
        int buttonWidth;
        QPoint label;
    };
    // Indexed by letter position minus one, so row.position 1 reads places[0].
    const Place places[] = {
        {{626, 242}, 62, {648, 320}}, // 1 أ
        {{554, 242}, 62, {576, 320}}, // 2 ب
        {{482, 242}, 62, {504, 320}}, // 3 ج
        {{410, 242}, 62, {432, 320}}, // 4 د
        {{337, 242}, 62, {360, 320}}, // 5 ه
        {{265, 242}, 62, {288, 320}}, // 6 و
        {{194, 242}, 62, {216, 320}}, // 7 ز
        {{122, 242}, 62, {144, 320}}, // 8 ح
        {{52, 242}, 62, {72, 320}},   // 9 ط
        {{661, 355}, 60, {680, 432}}, // 10 ي
        {{588, 355}, 60, {608, 432}}, // 11 ك
        {{516, 355}, 60, {536, 432}}, // 12 ل
        {{444, 355}, 60, {464, 432}}, // 13 م
        {{372, 355}, 60, {392, 432}}, // 14 ن
        {{302, 355}, 60, {328, 432}}, // 15 س
        {{229, 355}, 60, {248, 432}}, // 16 ع
        {{160, 355}, 60, {184, 432}}, // 17 ف
        {{80, 355}, 70, {104, 432}},  // 18 ص
        {{11, 354}, 60, {32, 432}},   // 19 ق
        {{623, 467}, 62, {648, 544}}, // 20 ر
        {{552, 468}, 62, {568, 544}}, // 21 ش
        {{479, 468}, 62, {504, 544}}, // 22 ت
        {{408, 467}, 62, {424, 544}}, // 23 ث
        {{337, 468}, 62, {352, 544}}, // 24 خ
        {{262, 468}, 62, {280, 544}}, // 25 ذ
        {{187, 467}, 70, {208, 544}}, // 26 ض
        {{117, 468}, 62, {136, 544}}, // 27 ظ
        {{45, 468}, 62, {64, 544}},   // 28 غ
    };
    // With one place for each letter, every letter has a place and no place is left unused.
    ASSERT_EQ(std::size(places), core::kLetters.size());
    for (const core::Letter& row : core::kLetters) {
        const Place& place = places[row.position - 1];
        auto* button = form->findChild<platform::BitBtn*>(row.button);
        auto* label = form->findChild<platform::Label*>(row.label);
        ASSERT_TRUE(button && label) << row.button;
        ASSERT_EQ(clientPos(button), place.button) << row.button;
        // Every button is 69 high, and only the widths differ: 60, 62 or 70.
        ASSERT_EQ(button->size(), QSize(place.buttonWidth, 69)) << row.button;
        ASSERT_EQ(clientPos(label), place.label) << row.label;
        ASSERT_EQ(label->caption(), QString::fromLatin1(row.caption));
        // Each caption label fits its text exactly, as the display label does.
        ASSERT_EQ(label->size(), label->captionSize());
        ASSERT_EQ(button->pictureSize(), QSize(row.pictureWidth, row.pictureHeight));
        ASSERT_TRUE(button->accessibleName().contains(QString::fromLatin1(row.caption)));
    }
}

// QFontInfo reports the face that was actually found, which depends on the substitutes installed
// for the suite, while pixelSize() and bold() report what was asked for.
TEST_F(MainWindow, FontsResolveToFacesThatShapeArabic) {
    struct Expect {
        const char* name;
        const char* family;
        int pixels;
        bool bold;
    };
    const Expect cases[] = {
        {"Me", "Amiri", 27, true},
        {"Label1", "Amiri", 48, true},
        {"Label2", "Liberation Sans", 19, true},
        {"Label29", "Liberation Sans", 19, true},
        {"BitBtn1", "Liberation Sans", 11, false},
    };
    for (const Expect& e : cases) {
        auto* w = form->findChild<QWidget*>(e.name);
        ASSERT_TRUE(w) << e.name;
        const QFontInfo info(w->font());
        ASSERT_EQ(info.family(), QString::fromLatin1(e.family));
        ASSERT_EQ(w->font().pixelSize(), e.pixels);
        ASSERT_EQ(w->font().bold(), e.bold);
    }
    ASSERT_EQ(form->Me->palette().color(QPalette::Text), QColor(Qt::black));
}

// The text area, its document and the menu bar run right to left, while the read button and the
// display label keep left to right.
TEST_F(MainWindow, OnlyTheTextAreaReadsRightToLeft) {
    ASSERT_EQ(form->Me->layoutDirection(), Qt::RightToLeft);
    ASSERT_EQ(form->Me->document()->defaultTextOption().textDirection(), Qt::RightToLeft);
    ASSERT_TRUE(form->Me->document()->defaultTextOption().alignment() & Qt::AlignRight);
    ASSERT_EQ(form->ActionMainMenuBar1->layoutDirection(), Qt::RightToLeft);
    ASSERT_EQ(form->BitBtn29->layoutDirection(), Qt::LeftToRight);
    ASSERT_EQ(form->Label1->layoutDirection(), Qt::LeftToRight);
}

// tabChangesFocus makes Tab move to the next control instead of typing a tab character, which the
// tab-order test relies on.
TEST_F(MainWindow, TextAreaManners) {
    platform::Memo* me = form->Me;
    ASSERT_TRUE(me->tabChangesFocus());
    ASSERT_EQ(me->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    ASSERT_EQ(me->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    ASSERT_EQ(me->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    ASSERT_TRUE(!me->isReadOnly());
    ASSERT_TRUE(me->text().isEmpty());
    // No selection colour while the focus is elsewhere.
    ASSERT_EQ(me->palette().color(QPalette::Inactive, QPalette::Highlight),
              me->palette().color(QPalette::Inactive, QPalette::Base));
}

// The focus starts in the text area. Thirty Tabs visit all 29 buttons in number order and then
// wrap back to the text area, and one Backtab from there lands on the last button.
TEST_F(MainWindow, TabWalksTheControlsAndWraps) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_EQ(QApplication::focusWidget(), form->Me);
    QStringList order;
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QStringList expected;
    for (int i = 1; i <= 29; ++i)
        expected << QStringLiteral("BitBtn%1").arg(i);
    expected << "Me";
    ASSERT_EQ(order, expected);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), form->BitBtn29);
}

// An empty label is one font-height tall and about one blank wide (within a pixel). Through each
// caption, ending with the empty one, its top-left corner stays put while its size follows the
// caption.
TEST_F(MainWindow, DisplayLabelGrowsToTheRightFromAFixedCorner) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    platform::Label* label = form->Label1;
    const QFontMetrics fm(label->font());
    // Empty, it is one blank wide.
    ASSERT_EQ(label->height(), fm.height());
    ASSERT_TRUE(qAbs(label->width() - fm.horizontalAdvance(u' ')) <= 1);
    const QPoint corner = clientPos(label);
    for (const QString& caption : {QStringLiteral("\u062E"), QStringLiteral("\u0645\u0640"),
                                   QStringLiteral("\u0627\u0628\u062C\u062F"), QString()}) {
        label->setCaption(caption);
        ASSERT_EQ(clientPos(label), corner);
        ASSERT_EQ(label->size(), label->captionSize());
    }
    ASSERT_TRUE(qAbs(label->width() - fm.horizontalAdvance(u' ')) <= 1);
    label->setCaption(QStringLiteral("\u0627\u0628\u062C\u062F"));
    const int wide = label->width();
    // A change of font alone must resize the label; the smaller face makes the same four letters
    // narrower.
    label->setFont(platform::makeFont("Simplified Arabic", 24, true));
    ASSERT_TRUE(label->width() < wide);
}

// The expected corner is the screen's origin plus half the space left over on each axis. A 760x600
// frame on a 1920x1080 screen gives (580, 240).
TEST_F(MainWindow, CentredOnFirstShowingOnly) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const QSize frame = form->frameGeometry().size();
    ASSERT_EQ(form->frameGeometry().topLeft(),
              QPoint(screen.x() + std::max(0, (screen.width() - frame.width()) / 2),
                     screen.y() + std::max(0, (screen.height() - frame.height()) / 2)));
    // Once hidden, moved and shown again, the window stays where it was put, so centring happens
    // only on the first showing.
    form->hide();
    form->move(3, 4);
    form->show();
    ASSERT_EQ(form->pos(), QPoint(3, 4));
}

// When the window is larger than the screen, the leftover space is clamped to zero, so the frame's
// corner is the screen's corner.
TEST_F(MainWindow, NeverPlacedOffAScreenSmallerThanTheWindow) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    form->resize(screen.width() + 100, screen.height() + 50);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ASSERT_EQ(form->frameGeometry().topLeft(), screen.topLeft());
}

// Taken together, the cases place the controls' extent at 731 by 568. A width of 731 shows no
// horizontal bar and 730 does. A height of 568 shows no vertical bar and 567 does.
TEST_F(MainWindow, ScrollBarsOnlyBelowTheControlsExtent) {
    struct Case {
        QSize client;
        bool horizontal, vertical;
    } cases[] = {
        // A bar takes room from the other direction, so each case leaves
        // room for the other bar.
        {{740, 572}, false, false}, {{731, 568}, false, false}, {{730, 600}, true, false},
        {{760, 567}, false, true},  {{600, 400}, true, true},   {{1200, 900}, false, false},
    };
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    for (const Case& c : cases) {
        form->resize(c.client);
        // Lets the resize and the scroll area's layout take effect before the bars are checked.
        QCoreApplication::processEvents();
        const QScrollBar* h = form->Scroller->horizontalScrollBar();
        const QScrollBar* v = form->Scroller->verticalScrollBar();
        ASSERT_EQ(h->isVisible(), c.horizontal);
        ASSERT_EQ(v->isVisible(), c.vertical);
        // The vertical bar runs from the top of the client area, beside
        // the menu bar, which spans the width left of it; nothing else
        // moves.
        const int barWidth = c.vertical ? v->width() : 0;
        // The menu bar loses exactly the width of the vertical bar, when there is one.
        ASSERT_EQ(form->ActionMainMenuBar1->geometry(),
                  QRect(0, 0, c.client.width() - barWidth, 24));
        if (c.vertical) {
            // The bar's rectangle in window coordinates: it starts at the very top, touches the
            // right edge and stops above the horizontal bar when that one shows.
            const QRect bar(v->mapTo(form.get(), QPoint(0, 0)), v->size());
            ASSERT_EQ(bar.top(), 0);
            ASSERT_EQ(bar.right(), c.client.width() - 1);
            ASSERT_EQ(bar.bottom(), c.client.height() - 1 - (c.horizontal ? h->height() : 0));
        }
        // The text area keeps its designed place in every case, so a resize never scrolls the
        // controls.
        ASSERT_EQ(clientPos(form->Me), QPoint(8, 32));
    }
}

} // namespace
