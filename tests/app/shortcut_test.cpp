// Shortcut keys typed into the windows go through the real event path: an
// enabled action runs and uses the key up, a disabled one leaves the key to
// the control.

#include "platform/controls/bitbtn.h"
#include "platform/controls/memo.h"
#include "support/windows.h"

#include <QApplication>

#include <functional>

namespace {

class Shortcuts : public Windows {
public:
    // The main window's text area, which most tests here type into and check.
    platform::Memo* me() const { return Form1->Me; }
    // Places the position at `from`, then moves to `to` with KeepAnchor, so the selection spans
    // from..to; for (1, 3) on "abcd" it covers "bc". The cursor is a copy, so nothing changes
    // until setTextCursor hands it back.
    void select(platform::Memo* m, int from, int to) {
        QTextCursor c = m->textCursor();
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        m->setTextCursor(c);
    }
    // Moving without KeepAnchor drops any selection and leaves only a caret at `pos`.
    void caretAt(platform::Memo* m, int pos) {
        QTextCursor c = m->textCursor();
        c.setPosition(pos);
        m->setTextCursor(c);
    }
};

TEST_F(Shortcuts, EnabledCommandsRunAndUseTheKeyUp) {
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        // Runs on the freshly rebuilt fixture, so it can type, select and fill the clipboard
        // before the key is sent.
        std::function<void(Shortcuts&)> setUp;
        QString text;
        QString clipboard;
    };
    const Case cases[] = {
        {"Ctrl+X cuts", Qt::Key_X, Qt::ControlModifier,
         [](Shortcuts& t) {
             typeInto(t.me(), "abcd");
             t.select(t.me(), 1, 3);
         },
         "ad", "bc"},
        {"Ctrl+C copies", Qt::Key_C, Qt::ControlModifier,
         [](Shortcuts& t) {
             typeInto(t.me(), "abcd");
             t.select(t.me(), 0, 2);
         },
         "abcd", "ab"},
        {"Ctrl+V pastes over the selection", Qt::Key_V, Qt::ControlModifier,
         [](Shortcuts& t) {
             typeInto(t.me(), "abcd");
             t.select(t.me(), 1, 3);
             // The clipboard's "XY" replaces the selected "bc", giving "a" + "XY" + "d".
             setClipboard("XY");
         },
         "aXYd", "XY"},
        {"Ctrl+A selects all", Qt::Key_A, Qt::ControlModifier,
         [](Shortcuts& t) { typeInto(t.me(), "abcd"); }, "abcd", ""},
        {"Ctrl+Z undoes", Qt::Key_Z, Qt::ControlModifier,
         [](Shortcuts& t) {
             // The text is set as a whole, so the one typed "c" is the only step to undo, and undo
             // brings back "ab".
             t.me()->setText("ab");
             t.me()->moveCursor(QTextCursor::End);
             QTest::keyClicks(t.me(), "c");
         },
         "ab", ""},
        {"Delete removes the selection and leaves the clipboard alone", Qt::Key_Delete,
         Qt::NoModifier,
         [](Shortcuts& t) {
             // Selecting 0..3 of "abcd" and deleting leaves "d", while the clipboard must still
             // hold "keep".
             typeInto(t.me(), "abcd");
             t.select(t.me(), 0, 3);
             setClipboard("keep");
         },
         "d", "keep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture is rebuilt between cases so that text, clipboard and undo history from one
        // case cannot reach the next.
        TearDown();
        SetUp();
        c.setUp(*this);
        // Made after the case's own typing, so it counts only the shortcut's press; zero presses
        // means the action used the key up.
        KeySpy spy(me());
        QTest::keyClick(me(), c.key, c.mods);
        EXPECT_EQ(spy.presses, 0) << "the text area saw the key";
        EXPECT_EQ(me()->text(), c.text);
        EXPECT_EQ(clipboardText(), c.clipboard);
        // Select All changes neither text nor clipboard, so the selection length of all 4
        // characters of "abcd" is the only sign that it ran.
        if (c.key == Qt::Key_A) {
            EXPECT_EQ(me()->selLength(), 4);
        }
    }
    EXPECT_TRUE(menuSounds().empty()) << "shortcut keys make no menu sound";
}

// The fixture is not rebuilt here: each case sets its own text and caret, and the clipboard stays
// empty for every case.
TEST_F(Shortcuts, DisabledCommandsPassTheKeyToTheControl) {
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        QString before;
        QString after;
    };
    // The text is set as a whole, so there is nothing to undo; the caret is
    // at the start and nothing is selected; the clipboard is empty.
    const Case cases[] = {
        {"Ctrl+X without a selection", Qt::Key_X, Qt::ControlModifier, "abc", "abc"},
        {"Ctrl+C without a selection", Qt::Key_C, Qt::ControlModifier, "abc", "abc"},
        {"Ctrl+V with an empty clipboard", Qt::Key_V, Qt::ControlModifier, "abc", "abc"},
        {"Ctrl+A in an empty text area", Qt::Key_A, Qt::ControlModifier, "", ""},
        {"Ctrl+Z with nothing to undo", Qt::Key_Z, Qt::ControlModifier, "abc", "abc"},
        {"Delete without a selection deletes after the caret", Qt::Key_Delete, Qt::NoModifier,
         "abc", "bc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        me()->setText(c.before);
        caretAt(me(), 0);
        KeySpy spy(me());
        QTest::keyClick(me(), c.key, c.mods);
        // One counted press means the disabled action left the key to the text area, which then
        // acts on it itself: Delete removes the character after the caret, so "abc" becomes "bc".
        EXPECT_EQ(spy.presses, 1) << "the key did not reach the text area";
        EXPECT_EQ(me()->text(), c.after);
        EXPECT_EQ(clipboardText(), QString());
    }
}

// The about window's text area has its own selection; with the focus there, Ctrl+C must copy its
// first 7 characters, "English".
TEST_F(Shortcuts, CtrlCInTheAboutWindowCopiesItsSelection) {
    showAbout();
    Form2->Memo1->setFocus();
    select(Form2->Memo1, 0, 7);
    KeySpy spy(Form2->Memo1);
    QTest::keyClick(Form2->Memo1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(spy.presses, 0);
    EXPECT_EQ(clipboardText(), "English");
}

// The main text area keeps all 3 characters selected, yet with a letter button focused none of the
// six keys may change its text, its selection, the clipboard or the focus. The ASSERT stops the
// test if the button did not get the focus, since the checks would then prove nothing.
TEST_F(Shortcuts, DoNothingWithTheFocusOnAButton) {
    typeInto(me(), "abc");
    me()->selectAll();
    setClipboard("clip");
    platform::BitBtn* button = Form1->LetterButtons[4];
    button->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), button);
    for (auto [key, mods] : {std::pair{Qt::Key_X, Qt::ControlModifier},
                             {Qt::Key_C, Qt::ControlModifier},
                             {Qt::Key_V, Qt::ControlModifier},
                             {Qt::Key_A, Qt::ControlModifier},
                             {Qt::Key_Z, Qt::ControlModifier},
                             {Qt::Key_Delete, Qt::KeyboardModifier::NoModifier}}) {
        QTest::keyClick(button, key, mods);
    }
    EXPECT_EQ(me()->text(), "abc");
    EXPECT_EQ(me()->selLength(), 3);
    EXPECT_EQ(clipboardText(), "clip");
    EXPECT_EQ(QApplication::focusWidget(), button);
}

TEST_F(Shortcuts, OtherModifiersAreOtherShortcuts) {
    // Ctrl+Shift+C is no shortcut of ours: the text area gets it.
    typeInto(me(), "abc");
    me()->selectAll();
    KeySpy spy(me());
    // Adding Shift makes a different combination, so the text area counts the press.
    QTest::keyClick(me(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(spy.presses, 1);
}

TEST_F(Shortcuts, KeysOfAnArabicLayoutFindTheLatinShortcutOfTheirKey) {
    // With an Arabic layout the C key gives the letter ؤ, the V key ر; the
    // shortcut belongs to the key, as the physical keyboard labels it.
    typeInto(me(), "abcd");
    me()->selectAll();
    KeySpy spy(me());
    // Builds a bare KeyPress whose key and text are the Arabic letter and whose native scan code
    // is `keycode`, with native virtual key and native modifiers 0. It is sent straight to the
    // text area with no release, so only the scan code can lead to the Latin shortcut.
    auto press = [this](char16_t letter, quint32 keycode) {
        QKeyEvent down(QEvent::KeyPress, letter, Qt::ControlModifier, keycode, 0, 0,
                       QString(QChar(letter)));
        QApplication::sendEvent(me(), &down);
    };
    press(u'\u0624', 54); // Ctrl+C
    EXPECT_EQ(clipboardText(), "abcd");
    // Pasting "abcd" over the whole of "abcd" leaves the same text, so the zero press count is
    // what shows that the paste ran.
    press(u'\u0631', 55); // Ctrl+V over the whole text
    EXPECT_EQ(me()->text(), "abcd");
    EXPECT_EQ(spy.presses, 0);
    // A key with no Latin letter under it is no shortcut.
    press(u'\u0630', 49);
    // The count goes from 0 to 1: only this third press reached the text area.
    EXPECT_EQ(spy.presses, 1);
}

} // namespace
