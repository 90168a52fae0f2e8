// The memo's classic manners that other code relies on.

#include "platform/memo.h"

#include <QtTest>

class MemoTest : public QObject {
    Q_OBJECT
private slots:
    void selectionStaysHiddenWithoutFocusWhateverTheColours() {
        platform::Memo memo;
        for (auto [base, text] : {std::pair{QColor(Qt::white), QColor(Qt::black)},
                                  std::pair{QColor(Qt::black), QColor(Qt::yellow)}}) {
            QPalette pal = memo.palette();
            for (auto group : {QPalette::Active, QPalette::Inactive}) {
                pal.setColor(group, QPalette::Base, base);
                pal.setColor(group, QPalette::Text, text);
            }
            memo.setPalette(pal);
            QCOMPARE(memo.palette().color(QPalette::Inactive, QPalette::Highlight), base);
            QCOMPARE(memo.palette().color(QPalette::Inactive, QPalette::HighlightedText), text);
        }
    }

    void byteViewAndSelection() {
        platform::Memo memo;
        memo.setText(QStringLiteral("\u0628\n\u062F"));
        QCOMPARE(memo.bytes(), std::string("\xC8\r\n\xCF"));
        QVERIFY(!memo.canUndo());
        memo.selectAll();
        QCOMPARE(memo.selLength(), 3);
        memo.clearSelection();
        QVERIFY(memo.text().isEmpty());
        QVERIFY(memo.canUndo());
    }

    // Alt with a letter types nothing; the same letter without Alt, with
    // Shift, or with Ctrl+Alt (how some desktops type) is not held back.
    void altTypesNothing_data() {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("typed");
        QTest::newRow("alone") << int(Qt::NoModifier) << QStringLiteral("a");
        QTest::newRow("shift") << int(Qt::ShiftModifier) << QStringLiteral("A");
        QTest::newRow("alt") << int(Qt::AltModifier) << QString();
        QTest::newRow("alt+shift") << int(Qt::AltModifier | Qt::ShiftModifier) << QString();
        QTest::newRow("ctrl+alt") << int(Qt::ControlModifier | Qt::AltModifier)
                                  << QStringLiteral("a");
    }
    void altTypesNothing() {
        QFETCH(int, modifiers);
        QFETCH(QString, typed);
        platform::Memo memo;
        const auto mods = Qt::KeyboardModifiers(modifiers);
        const QString text = mods & Qt::ShiftModifier ? QStringLiteral("A") : QStringLiteral("a");
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, mods, text);
        QApplication::sendEvent(&memo, &press);
        QCOMPARE(memo.text(), typed);
    }
};

QTEST_MAIN(MemoTest)
#include "memo_test.moc"
