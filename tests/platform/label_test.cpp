// The self-sizing label: measured while shown, and again as it is shown
// after changes made while hidden.

#include "platform/controls/label.h"
#include "platform/session/fonts.h"
#include "support/qtprinters.h"

#include <QFontInfo>
#include <QTest>
#include <gtest/gtest.h>

TEST(Label, ChangesWhileHiddenAreMeasuredAsItShows) {
    QWidget window;
    window.resize(400, 200);
    auto* label = new platform::Label(&window);
    label->move(30, 40);
    label->setCaption(QStringLiteral("a rather long caption"));
    QFont big = label->font();
    big.setPixelSize(40);
    label->setFont(big);

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(label->size(), label->captionSize());
    ASSERT_EQ(label->height(), QFontMetrics(big).height());

    // Shown, it follows every change at once, from the same corner.
    label->setCaption(QStringLiteral("x"));
    ASSERT_EQ(label->size(), label->captionSize());
    label->setFont(window.font());
    ASSERT_EQ(label->size(), label->captionSize());
    ASSERT_EQ(label->pos(), QPoint(30, 40));

    // Hidden and changed, shown again: measured again.
    window.hide();
    label->setCaption(QStringLiteral("a rather long caption again"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(label->size(), label->captionSize());
}

// Arabic in the window font is drawn by Amiri, which reaches further below
// the line than Liberation Sans: the label keeps its descenders.
TEST(Label, AFallbackFaceKeepsItsDescenders) {
    platform::installFontSubstitutes();
    QWidget window;
    auto* label = new platform::Label(&window);
    label->setFont(platform::makeFont(QStringLiteral("MS Sans Serif"), 19));
    label->setCaption(QStringLiteral(u"\u0642\u064A\u0631\u0627\u0632\u0648 3.45"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QFontMetrics latin(label->font());
    const QFontMetrics amiri(platform::makeFont(QStringLiteral("Amiri"), 19));
    ASSERT_EQ(QFontInfo(platform::makeFont(QStringLiteral("Amiri"), 19)).family(),
              QStringLiteral("Amiri"));
    ASSERT_GE(label->height(), latin.ascent() + amiri.descent())
        << "ascent " << latin.ascent() << " + descent " << amiri.descent();
    label->setCaption(QStringLiteral("qirazo 3.45"));
    ASSERT_EQ(label->height(), latin.height());
}
