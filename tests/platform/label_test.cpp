// The self-sizing label: measured while shown, and again as it is shown
// after changes made while hidden.

#include "platform/fonts.h"
#include "platform/label.h"

#include <QtTest>

class LabelTest : public QObject {
    Q_OBJECT
private slots:
    void changesWhileHiddenAreMeasuredAsItShows() {
        QWidget window;
        window.resize(400, 200);
        auto* label = new platform::Label(&window);
        label->move(30, 40);
        label->setCaption(QStringLiteral("a rather long caption"));
        QFont big = label->font();
        big.setPixelSize(40);
        label->setFont(big);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(label->size(), label->captionSize());
        QCOMPARE(label->height(), QFontMetrics(big).height());

        // Shown, it follows every change at once, from the same corner.
        label->setCaption(QStringLiteral("x"));
        QCOMPARE(label->size(), label->captionSize());
        label->setFont(window.font());
        QCOMPARE(label->size(), label->captionSize());
        QCOMPARE(label->pos(), QPoint(30, 40));

        // Hidden and changed, shown again: measured again.
        window.hide();
        label->setCaption(QStringLiteral("a rather long caption again"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(label->size(), label->captionSize());
    }

    // Arabic in the window font is drawn by Amiri, which reaches further
    // below the line than Liberation Sans: the label keeps its descenders.
    void aFallbackFaceKeepsItsDescenders() {
        platform::installFontSubstitutes();
        QWidget window;
        auto* label = new platform::Label(&window);
        label->setFont(platform::makeFont(QStringLiteral("MS Sans Serif"), 19));
        label->setCaption(QStringLiteral(u"\u0642\u064A\u0631\u0627\u0632\u0648 3.45"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QFontMetrics latin(label->font());
        const QFontMetrics amiri(platform::makeFont(QStringLiteral("Amiri"), 19));
        QCOMPARE(QFontInfo(platform::makeFont(QStringLiteral("Amiri"), 19)).family(),
                 QStringLiteral("Amiri"));
        QVERIFY2(label->height() >= latin.ascent() + amiri.descent(),
                 qPrintable(QStringLiteral("%1 < %2 + %3")
                                .arg(label->height())
                                .arg(latin.ascent())
                                .arg(amiri.descent())));
        label->setCaption(QStringLiteral("qirazo 3.45"));
        QCOMPARE(label->height(), latin.height());
    }
};

QTEST_MAIN(LabelTest)
#include "label_test.moc"
