/*
 * Runs readText over CP1256 bytes made from UTF-16 text and records, in order, the name of each
 * recording it plays. Only the 28 letter bytes make a sound: look-alikes, marks, digits, breaks
 * and foreign characters stay silent. A stop check is made before each next recording, and the
 * count readText returns must equal the number of recordings played.
 */
#include "core/reading.h"

#include "core/cp1256.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The text goes through textToCp1256 first because readText works on bytes; the returned count is
// checked against the callback calls.
std::vector<std::string> heard(const std::u16string& text) {
    std::vector<std::string> played;
    const std::size_t n =
        core::readText(core::textToCp1256(text), [&](const char* r) { played.push_back(r); });
    EXPECT_EQ(n, played.size());
    return played;
}

using V = std::vector<std::string>;

} // namespace

TEST(Reading, PlaysEveryLetterInTextOrderAndNothingElse) {
    struct Case {
        const char* what;
        std::u16string text;
        V recordings;
    } cases[] = {
        {"entered with the buttons", u"\u0623\u0645\u0640\u0644", V{"a.wav", "m.wav", "l.wav"}},
        {"two typed lines", u"\u0628\u0627\u0628\n\u062F\u0627\u0631",
         V{"b.wav", "b.wav", "d.wav", "r.wav"}},
        {"lam alef", u"\u0644\u0627", V{"l.wav"}},
        {"a mark on a letter", u"\u0628\u064E", V{"b.wav"}},
        {"a letter twice", u"\u062E\u062E", V{"10.wav", "10.wav"}},
        {"look-alikes", u"\u0640\u0627\u0625\u0622\u0621\u0624\u0626\u0629\u0649", V{}},
        {"digits, Latin, blanks, breaks", u"0123 abc XYZ\r\n\n\t", V{}},
        {"outside the code page", u"\u0671\U0001F600\u4E2D", V{}},
        {"mixed with foreign text", u"\u4E2D\u0639\U0001F600\u063A", V{"3.wav", "gh.wav"}},
        {"empty", u"", V{}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(heard(c.text), c.recordings) << c.what;
}

// With all 256 bytes in ascending order, the letters sound in byte order, not in the table's
// position order.
TEST(Reading, ExactlyTheTwentyEightLetterBytesSound) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    std::vector<std::string> played;
    core::readText(all, [&](const char* r) { played.push_back(r); });
    // In byte order: أ C3, ب C8, ت CA ... ي ED.
    const V expected = {"a.wav", "b.wav",  "t.wav", "th.wav", "g.wav",  "7.wav",  "10.wav",
                        "d.wav", "dh.wav", "r.wav", "z.wav",  "s.wav",  "ch.wav", "c.wav",
                        "6.wav", "8.wav",  "5.wav", "3.wav",  "gh.wav", "f.wav",  "4.wav",
                        "k.wav", "l.wav",  "m.wav", "n.wav",  "h.wav",  "w.wav",  "y.wav"};
    EXPECT_EQ(played, expected);
}

TEST(Reading, StopsBeforeTheNextRecordingOnceAskedTo) {
    // Five letters with a blank after the second; the blank plays nothing, so a stop during the
    // second recording still leaves two played.
    const std::string text = core::textToCp1256(u"\u0623\u0628 \u062C\u062F\u0647");
    struct Case {
        const char* what;
        std::size_t stopDuring; // the recording during which the stop comes; 0: before any
        V recordings;
    } cases[] = {
        {"before the reading", 0, V{}},
        {"during the first", 1, V{"a.wav"}},
        {"during the second, with a blank after it", 2, V{"a.wav", "b.wav"}},
        {"during the last", 5, V{"a.wav", "b.wav", "g.wav", "d.wav", "h.wav"}},
        {"never", 6, V{"a.wav", "b.wav", "g.wav", "d.wav", "h.wav"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> played;
        // A stopDuring of 0 sets the flag before the call, so not even the first recording plays;
        // otherwise the play callback sets it once that many recordings have played, and the stop
        // check returns it.
        bool stopped = c.stopDuring == 0;
        const std::size_t n = core::readText(
            text,
            [&](const char* r) {
                played.push_back(r);
                stopped |= played.size() == c.stopDuring;
            },
            [&] { return stopped; });
        EXPECT_EQ(played, c.recordings) << c.what;
        // Even after an early stop, the returned count equals the number of recordings actually
        // played.
        EXPECT_EQ(n, played.size()) << c.what;
    }
}
