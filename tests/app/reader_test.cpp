// The read button: plays the letters of the text in order, selects the whole
// text, and leaves the label, the text and the focus where they were.

#include "platform/controls/bitbtn.h"
#include "platform/controls/label.h"
#include "platform/controls/memo.h"
#include "support/qtprinters.h"
#include "support/windows.h"

#include <QApplication>
#include <QTest>

using Names = std::vector<std::string>;

namespace {

// Types text as an Arabic keyboard would: key events that carry the text.
void type(QWidget* w, const QString& text) {
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

class Reader : public Windows {
protected:
    void read() { QTest::mouseClick(Form1->BitBtn29, Qt::LeftButton); }
};

TEST_F(Reader, EmptyTextPlaysNothingAndSelectsNothing) {
    read();
    ASSERT_TRUE(player->played.empty());
    ASSERT_EQ(Form1->Me->selLength(), 0);
    ASSERT_EQ(QApplication::focusWidget(), Form1->BitBtn29);
}

TEST_F(Reader, NonLettersAreSilentButTheTextIsSelected) {
    Form1->Me->setPlainText("12 ab\nCD \u0627\u0629");
    read();
    ASSERT_TRUE(player->played.empty());
    ASSERT_EQ(Form1->Me->selLength(), int(Form1->Me->text().size()));
}

TEST_F(Reader, LettersEnteredWithTheButtonsReadBackInOrder) {
    for (int p : {1, 13, 12})
        QTest::mouseClick(Form1->LetterButtons[p - 1], Qt::LeftButton);
    player->played.clear();
    ASSERT_EQ(Form1->Me->bytes(), std::string("\xC3\xE3\xDC\xE1"));

    bool selectedWhilePlaying = true;
    player->onPlay = [&](const char*) {
        selectedWhilePlaying &= Form1->Me->selLength() == int(Form1->Me->text().size());
    };
    read();
    ASSERT_EQ(player->played, (Names{"a.wav", "m.wav", "l.wav"}));
    ASSERT_TRUE(selectedWhilePlaying);
    ASSERT_EQ(Form1->Label1->caption(), QStringLiteral("\u0644"));
    ASSERT_EQ(Form1->Me->text(), QStringLiteral("\u0623\u0645\u0640\u0644"));
    ASSERT_EQ(QApplication::focusWidget(), Form1->BitBtn29);

    // A second reading starts from the first letter again.
    player->played.clear();
    QTest::keyClick(Form1->BitBtn29, Qt::Key_Space);
    ASSERT_EQ(player->played, (Names{"a.wav", "m.wav", "l.wav"}));
    player->played.clear();
    QTest::keyClick(Form1->BitBtn29, Qt::Key_Return);
    ASSERT_EQ(player->played, (Names{"a.wav", "m.wav", "l.wav"}));
}

TEST_F(Reader, ACloseDuringTheReadingEndsItAfterThePlayingRecording) {
    Form1->Me->setPlainText(QStringLiteral("\u0623\u0628\u062C\u062F"));
    player->onPlay = [&](const char*) {
        if (player->played.size() == 2) {
            // From the window manager while ب plays: it waits for ب only.
            Form1->close();
            Form1->close();
            ASSERT_TRUE(Form1->isVisible());
        }
    };
    read();
    ASSERT_EQ(player->played, (Names{"a.wav", "b.wav"}));
    ASSERT_TRUE(QTest::qWaitFor([] { return !Form1->isVisible(); }));
    ASSERT_EQ(player->played.size(), size_t(2));
}

TEST_F(Reader, TypedLinesReadAcrossTheBreak) {
    Form1->Me->setFocus();
    type(Form1->Me, QStringLiteral("\u0628\u0627\u0628"));
    QTest::keyClick(Form1->Me, Qt::Key_Return);
    type(Form1->Me, QStringLiteral("\u062F\u0627\u0631"));
    ASSERT_EQ(Form1->Me->bytes(), std::string("\xC8\xC7\xC8\r\n\xCF\xC7\xD1"));
    read();
    ASSERT_EQ(player->played, (Names{"b.wav", "b.wav", "d.wav", "r.wav"}));
}

TEST_F(Reader, TabIntoTheTextShowsTheSelectionAndTypingReplacesIt) {
    Form1->Me->setPlainText(QStringLiteral("\u0628\u062A"));
    read();
    QTest::keyClick(Form1->BitBtn29, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Form1->Me);
    ASSERT_EQ(Form1->Me->selLength(), 2);
    // Focused, the selection is drawn in the highlight colour.
    const QPalette& pal = Form1->Me->palette();
    ASSERT_TRUE(pal.color(QPalette::Active, QPalette::Highlight) !=
                pal.color(QPalette::Active, QPalette::Base));
    QTest::keyClicks(Form1->Me, "z");
    ASSERT_EQ(Form1->Me->text(), QStringLiteral("z"));
}
