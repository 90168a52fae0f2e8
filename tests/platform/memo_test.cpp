// The memo's classic manners that other code relies on.

#include "platform/controls/memo.h"
#include "support/qtprinters.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

// Whatever Base and Text colours are set, the inactive Highlight must equal Base and
// HighlightedText must equal Text. A selection in an unfocused memo then looks like plain text.
TEST(Memo, SelectionStaysHiddenWithoutFocusWhateverTheColours) {
    platform::Memo memo;
    for (auto [base, text] : {std::pair{QColor(Qt::white), QColor(Qt::black)},
                              std::pair{QColor(Qt::black), QColor(Qt::yellow)}}) {
        QPalette pal = memo.palette();
        // Both groups are set so the memo's own adjustment is the only thing that can change the
        // inactive highlight.
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            pal.setColor(group, QPalette::Base, base);
            pal.setColor(group, QPalette::Text, text);
        }
        memo.setPalette(pal);
        ASSERT_EQ(memo.palette().color(QPalette::Inactive, QPalette::Highlight), base);
        ASSERT_EQ(memo.palette().color(QPalette::Inactive, QPalette::HighlightedText), text);
    }
}

TEST(Memo, ByteViewAndSelection) {
    platform::Memo memo;
    memo.setText(QStringLiteral("\u0628\n\u062F"));
    // Each of the two letters becomes a single byte, and the newline becomes CR LF.
    ASSERT_EQ(memo.bytes(), std::string("\xC8\r\n\xCF"));
    // Text set with setText cannot be undone.
    ASSERT_FALSE(memo.canUndo());
    memo.selectAll();
    // Selection length counts characters: three, with the newline as one, against four bytes.
    ASSERT_EQ(memo.selLength(), 3);
    memo.clearSelection();
    ASSERT_TRUE(memo.text().isEmpty());
    // clearSelection deletes the selected text, and that edit can be undone.
    ASSERT_TRUE(memo.canUndo());
}

// Alt with a letter types nothing; the same letter without Alt, with Shift,
// or with Ctrl+Alt (how some desktops type) is not held back.
TEST(Memo, AltTypesNothing) {
    struct Case {
        const char* name;
        Qt::KeyboardModifiers modifiers;
        QString typed;
    } cases[] = {
        {"alone", Qt::NoModifier, QStringLiteral("a")},
        {"shift", Qt::ShiftModifier, QStringLiteral("A")},
        {"alt", Qt::AltModifier, QString()},
        {"alt+shift", Qt::AltModifier | Qt::ShiftModifier, QString()},
        {"ctrl+alt", Qt::ControlModifier | Qt::AltModifier, QStringLiteral("a")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Memo memo;
        // The event's text follows Shift, so the press looks like one a keyboard sends.
        const QString text =
            c.modifiers & Qt::ShiftModifier ? QStringLiteral("A") : QStringLiteral("a");
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, c.modifiers, text);
        QApplication::sendEvent(&memo, &press);
        EXPECT_EQ(memo.text(), c.typed);
    }
}
