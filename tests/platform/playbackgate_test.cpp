// The playback gate in the program's windows: nothing a user does starts
// inside a sound (platform::whenSoundIdle holds it until the sound has been
// heard), nothing held is lost, and a close waits for the sound that plays.

#include "platform/controls/bitbtn.h"
#include "platform/controls/memo.h"
#include "support/qtprinters.h"
#include "support/windows.h"

#include <QTest>

using PlaybackGate = Windows;

TEST_F(PlaybackGate, NothingStartsInsideASoundButNothingIsLost) {
    std::vector<QString> textAtPlay;
    player->onPlay = [&](const char* name) {
        textAtPlay.push_back(Form1->Me->text());
        if (std::string(name) == "a.wav" && textAtPlay.size() == 1) {
            // Reaches the handlers while أ plays: both must wait.
            Form1->LetterButtons[1]->click();
            Form1->BitBtn29->click();
        }
    };
    QTest::mouseClick(Form1->LetterButtons[0], Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return player->played.size() == 4; }));
    ASSERT_EQ(player->played, (std::vector<std::string>{"a.wav", "b.wav", "a.wav", "b.wav"}));
    // ب went in only after أ had been heard; the reading saw both.
    ASSERT_EQ(textAtPlay[1], QStringLiteral("\u0623\u0628"));
    ASSERT_TRUE(Form1->isVisible());
}

TEST_F(PlaybackGate, ACloseDuringALetterWaitsForItAndEndsAReadingHeldMeanwhile) {
    player->onPlay = [&](const char* name) {
        if (std::string(name) == "a.wav" && player->played.size() == 1) {
            Form1->LetterButtons[1]->click();
            Form1->BitBtn29->click();
            Form1->close();
            ASSERT_TRUE(Form1->isVisible());
        }
    };
    QTest::mouseClick(Form1->LetterButtons[0], Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([] { return !Form1->isVisible(); }));
    // The held click on ب still counted; the reading it was followed by
    // was handled (it selected the text) but played nothing.
    ASSERT_EQ(player->played, (std::vector<std::string>{"a.wav", "b.wav"}));
    ASSERT_EQ(Form1->Me->text(), QStringLiteral("\u0623\u0628"));
    ASSERT_EQ(Form1->Me->selLength(), 2);
}
