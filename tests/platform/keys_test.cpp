// What a key stands for, for the shortcuts and the access keys alike, under
// Latin and Arabic layouts: key events as Qt's xcb platform delivers them
// (the character, the X keycode as native scan code).

#include "core/commands.h"
#include "platform/commands/keys.h"

#include <QInputDevice>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

struct KeyCase {
    const char* what;
    int key;
    quint32 keycode;
    Qt::KeyboardModifiers mods;
    std::uint16_t shortcut;
    char access;
};

const KeyCase kCases[] = {
    {"C under a US layout", Qt::Key_C, 54, Qt::ControlModifier, core::ctrlKey('C'), 'C'},
    {"French A, on the US Q key", Qt::Key_A, 24, Qt::ControlModifier, core::ctrlKey('A'), 'A'},
    {"French Z, on the US W key", Qt::Key_Z, 25, Qt::ControlModifier, core::ctrlKey('Z'), 'Z'},
    {"Arabic, C key: ؤ", 0x0624, 54, Qt::ControlModifier, core::ctrlKey('C'), 'C'},
    {"Arabic, A key: ش", 0x0634, 38, Qt::ControlModifier, core::ctrlKey('A'), 'A'},
    {"Arabic, E key with Alt: ث", 0x062B, 26, Qt::AltModifier,
     core::shortcutNumber('E', false, false, true), 'E'},
    {"Arabic, F key with Alt: ب", 0x0628, 41, Qt::AltModifier,
     core::shortcutNumber('F', false, false, true), 'F'},
    {"Arabic letter on a key without a Latin letter", 0x0630, 49, Qt::ControlModifier, 0, 0},
    {"Arabic letter with no keycode (another platform)", 0x0624, 0, Qt::ControlModifier, 0, 0},
    {"French é: a Latin letter of its own, no shortcut", 0xC9, 11, Qt::ControlModifier, 0, 0},
    {"Delete", Qt::Key_Delete, 119, Qt::NoModifier, core::kVkDelete, 0},
    {"a digit", Qt::Key_2, 11, Qt::NoModifier, '2', '2'},
    {"an arrow", Qt::Key_Left, 113, Qt::NoModifier, 0, 0},
    {"punctuation", Qt::Key_Comma, 59, Qt::ControlModifier, 0, 0},
};

TEST(Keys, ShortcutAndAccessKeyOfEachKey) {
    // A device of our own: Qt's default one is made on first use and, with
    // no application object to end, never freed.
    const QInputDevice keyboard(QStringLiteral("keys"), 1, QInputDevice::DeviceType::Keyboard);
    for (const KeyCase& c : kCases) {
        const QString text = c.key > 0x7F && c.key < Qt::Key_Escape
                                 ? QString(QChar(static_cast<char16_t>(c.key)))
                                 : QString();
        const QKeyEvent e(QEvent::KeyPress, c.key, c.mods, c.keycode, 0, 0, text, false, 1,
                          &keyboard);
        EXPECT_EQ(platform::shortcutOf(e), c.shortcut) << c.what;
        EXPECT_EQ(platform::accessCharOf(e), c.access) << c.what;
    }
}

TEST(Keys, UsPlacesOfTheFourRows) {
    EXPECT_EQ(platform::usKeyAt(10), '1');
    EXPECT_EQ(platform::usKeyAt(19), '0');
    EXPECT_EQ(platform::usKeyAt(20), 0); // minus
    EXPECT_EQ(platform::usKeyAt(24), 'Q');
    EXPECT_EQ(platform::usKeyAt(33), 'P');
    EXPECT_EQ(platform::usKeyAt(38), 'A');
    EXPECT_EQ(platform::usKeyAt(46), 'L');
    EXPECT_EQ(platform::usKeyAt(47), 0); // semicolon
    EXPECT_EQ(platform::usKeyAt(52), 'Z');
    EXPECT_EQ(platform::usKeyAt(58), 'M');
    EXPECT_EQ(platform::usKeyAt(59), 0); // comma
    EXPECT_EQ(platform::usKeyAt(0), 0);
}

} // namespace
