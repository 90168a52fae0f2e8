// A press on a letter button: the letter shows in the display label before
// its sound, goes at the very end of the text, plays, and the keyboard goes
// back to the text area.

#include "platform/controls/bitbtn.h"
#include "platform/controls/label.h"
#include "platform/controls/memo.h"
#include "support/qtprinters.h"
#include "support/windows.h"

#include <QApplication>
#include <QTest>

namespace {

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    // Starts at zero and counts every Paint event the filtered widget gets from the time the
    // filter is installed.
    int paints = 0;
    // Returning false passes each event on, so the label still paints as usual and the filter only
    // counts.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

// Letter positions start at 1 and the button array starts at 0, so press(1) clicks
// LetterButtons[0] and press(28) clicks LetterButtons[27].
class LetterEntry : public Windows {
protected:
    static void press(int position) {
        QTest::mouseClick(Form1->LetterButtons[position - 1], Qt::LeftButton);
    }
};

// Each letter starts from an empty text and a cleared list of recordings. The caption is read as
// soon as the press returns, so it must already equal the whole text, which is just the entered
// letter. Exactly one recording, the row's own, must play.
TEST_F(LetterEntry, EveryButtonEntersItsOwnLetter) {
    for (const core::Letter& row : core::kLetters) {
        Form1->Me->setText(QString());
        player->played.clear();
        press(row.position);
        const QString shown = Form1->Label1->caption();
        ASSERT_EQ(Form1->Me->bytes(), std::string(row.display));
        ASSERT_EQ(shown, Form1->Me->text());
        ASSERT_EQ(player->played, std::vector<std::string>{row.recording});
    }
}

// Where the cursor or selection stands makes no difference: the "a selection" case selects two of
// three letters, yet the new letter lands after all three. The heh and meem cases show that one
// press can add two characters, the letter and a tatweel.
TEST_F(LetterEntry, AppendsAtTheEndWhateverTheCaretOrSelection) {
    struct Case {
        const char* what;
        QString before;
        int selStart, selEnd;
        int position;
        QString after;
    } cases[] = {
        {"empty text", "", 0, 0, 3, "\u062C"},
        {"caret at the start", "\u0628\u0628", 0, 0, 12, "\u0628\u0628\u0644"},
        {"caret in the middle", "\u0628\u0628", 1, 1, 12, "\u0628\u0628\u0644"},
        {"a selection", "\u0628\u062C\u062F", 0, 2, 1, "\u0628\u062C\u062F\u0623"},
        {"text ending in a line break", "\u0628\n", 2, 2, 2, "\u0628\n\u0628"},
        {"heh adds its tatweel", "\u0628", 1, 1, 5, "\u0628\u0647\u0640"},
        {"meem adds its tatweel", "", 0, 0, 13, "\u0645\u0640"},
        {"text outside the code page kept", "\U0001F600\u4E2D\u0671", 0, 0, 28,
         "\U0001F600\u4E2D\u0671\u063A"},
    };
    for (const Case& c : cases) {
        Form1->Me->setText(c.before);
        QTextCursor cur = Form1->Me->textCursor();
        cur.setPosition(c.selStart);
        // Moving to selStart and then to selEnd with KeepAnchor selects the range between them;
        // equal values leave only a caret.
        cur.setPosition(c.selEnd, QTextCursor::KeepAnchor);
        Form1->Me->setTextCursor(cur);
        press(c.position);
        // The streamed case name tells which row of the table failed.
        ASSERT_TRUE(Form1->Me->text() == c.after) << c.what;
        // The caret ends after the new letter with nothing selected.
        ASSERT_EQ(Form1->Me->selLength(), 0);
        // Positions count UTF-16 units, so the emoji in the last case counts as two and the caret
        // is expected at 5.
        ASSERT_EQ(Form1->Me->textCursor().position(), int(c.after.size()));
    }
}

// Pressing the same button twice must not be skipped as "no change": the caption is identical both
// times, yet the paint count must rise between the two sounds.
TEST_F(LetterEntry, SameLetterTwiceShowsAndPlaysTwice) {
    PaintCounter counter;
    Form1->Label1->installEventFilter(&counter);
    std::vector<int> paintsAtPlay;
    // Runs as each sound starts and records how many paints the label has had by then.
    player->onPlay = [&](const char*) { paintsAtPlay.push_back(counter.paints); };
    press(24);
    press(24);
    ASSERT_EQ(Form1->Me->text(), QStringLiteral("\u062E\u062E"));
    ASSERT_EQ(player->played, (std::vector<std::string>{"10.wav", "10.wav"}));
    ASSERT_EQ(paintsAtPlay.size(), size_t(2));
    // Each press repainted the label before its sound started.
    ASSERT_TRUE(paintsAtPlay[0] >= 1);
    ASSERT_TRUE(paintsAtPlay[1] > paintsAtPlay[0]);
}

// Records the caption and an image of the label while the sound is playing. Position 5 yields heh
// plus tatweel, and an image wider than one blank shows the label has grown to fit it.
TEST_F(LetterEntry, LabelShowsTheLetterWhileItsSoundPlays) {
    QString captionAtPlay;
    QImage labelAtPlay;
    player->onPlay = [&](const char*) {
        captionAtPlay = Form1->Label1->caption();
        labelAtPlay = Form1->Label1->grab().toImage();
    };
    press(5);
    ASSERT_EQ(captionAtPlay, QStringLiteral("\u0647\u0640"));
    ASSERT_TRUE(labelAtPlay.width() > Form1->Label1->fontMetrics().horizontalAdvance(u' '));
    // pos() is in the parent's coordinates, so the designed y of 152 in the window shows here as
    // 152 less the 24 of the menu bar.
    ASSERT_EQ(Form1->Label1->pos(), QPoint(401, 152 - 24));
}

// The letter entered at position 1, followed by the typed "x", shows that both the focus and the
// caret are left at the end of the text.
TEST_F(LetterEntry, FocusComesBackToTheTextArea) {
    press(1);
    ASSERT_EQ(QApplication::focusWidget(), Form1->Me);
    // A key typed next goes after the letter just entered.
    QTest::keyClicks(Form1->Me, "x");
    ASSERT_EQ(Form1->Me->text(), QStringLiteral("\u0623x"));
}

// Typing "ab" makes undo available and the press then empties the undo history, so undo() changes
// nothing and "ab" plus the letter remains.
TEST_F(LetterEntry, UndoHasNothingToUndoAfterAnEntry) {
    QTest::keyClicks(Form1->Me, "ab");
    ASSERT_TRUE(Form1->Me->canUndo());
    press(2);
    ASSERT_TRUE(!Form1->Me->canUndo());
    Form1->Me->undo();
    ASSERT_EQ(Form1->Me->text(), QStringLiteral("ab\u0628"));
}

// The fake player is taken out and the real output is pointed at a server that does not exist, so
// the sound cannot play. The fake player is put back before any assertion, so a failing assertion,
// which returns at once, still leaves it in place for the next test.
TEST_F(LetterEntry, AMissingRecordingStillEntersTheLetter) {
    player->onPlay = [](const char*) {};
    platform::setSoundBackend(nullptr); // the real output, with no server to reach
    qputenv("PULSE_SERVER", "unix:/nonexistent/qirazo-test");
    press(7);
    platform::setSoundBackend(player.get());
    ASSERT_EQ(Form1->Me->text(), QStringLiteral("\u0632"));
    ASSERT_EQ(Form1->Label1->caption(), QStringLiteral("\u0632"));
    ASSERT_EQ(QApplication::focusWidget(), Form1->Me);
}
