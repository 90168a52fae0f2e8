// The enabling rule, shortcut numbers and texts, and the menu tree, without
// any toolkit.

#include "core/commands.h"
#include "core/menutext.h"
#include "core/menutree.h"
#include "core/shortcuttext.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using core::Command;

// The four facts the enabling rule reads from an edit control; the defaults describe a focused,
// empty control with nothing to undo.
struct EditState {
    bool hasFocus = true;
    int sel = 0;
    int len = 0;
    bool undo = false;
};

// Answers every core::EditControl query from a fixed EditState, so the rule runs without a toolkit
// widget.
struct FakeEdit : core::EditControl {
    explicit FakeEdit(EditState s = {}) : state(s) {}
    EditState state;
    bool focused() const override { return state.hasFocus; }
    int selectionLength() const override { return state.sel; }
    int textLength() const override { return state.len; }
    bool canUndo() const override { return state.undo; }
};

// noTarget makes commandEnabled receive nullptr instead of the fake; clipboard says whether the
// clipboard holds text.
struct Row {
    const char* what;
    EditState edit;
    bool noTarget;
    bool clipboard;
    // cut, copy, paste, select all, undo, delete
    std::array<bool, 6> expected;
};

// Read across the rows: cut, copy and delete need a selection, paste needs clipboard text, select
// all needs text, undo needs canUndo, and the focus is needed above all of these, since the
// unfocused row with everything else on enables nothing.
const Row kRows[] = {
    {"empty text, nothing to undo, empty clipboard",
     {true, 0, 0, false},
     false,
     false,
     {false, false, false, false, false, false}},
    {"empty text, clipboard holds text",
     {true, 0, 0, false},
     false,
     true,
     {false, false, true, false, false, false}},
    {"text without selection",
     {true, 0, 5, false},
     false,
     false,
     {false, false, false, true, false, false}},
    {"text with selection",
     {true, 2, 5, false},
     false,
     false,
     {true, true, false, true, false, true}},
    {"text that can be undone",
     {true, 0, 5, true},
     false,
     false,
     {false, false, false, true, true, false}},
    {"everything on", {true, 5, 5, true}, false, true, {true, true, true, true, true, true}},
    // A selection left behind in an edit control that lost the focus does not
    // count: after a reading the whole text is selected but the read button
    // has the focus.
    {"edit control without focus",
     {false, 5, 5, true},
     false,
     true,
     {false, false, false, false, false, false}},
    {"no edit control found", {}, true, true, {false, false, false, false, false, false}},
};

// Same order as Row::expected, so index i pairs a command with its expected flag.
const Command kEditCommands[] = {Command::Cut,       Command::Copy, Command::Paste,
                                 Command::SelectAll, Command::Undo, Command::Delete};

TEST(EnablingRule, EditCommandsFollowTheFocusedControl) {
    for (const Row& row : kRows) {
        const FakeEdit edit(row.edit);
        // The fake lives for the whole inner loop, so the pointer stays valid for all six queries.
        const core::EditControl* target = row.noTarget ? nullptr : &edit;
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(core::commandEnabled(kEditCommands[i], target, row.clipboard),
                      row.expected[i])
                << row.what << ", command " << i;
        }
    }
}

// Unlike the edit commands, these two stay enabled with no target and with an unfocused control
// holding a selection.
TEST(EnablingRule, ExitAndAboutNeedNoTarget) {
    for (Command c : {Command::Exit, Command::About}) {
        EXPECT_TRUE(core::commandEnabled(c, nullptr, false));
        const FakeEdit unfocused({false, 3, 3, true});
        EXPECT_TRUE(core::commandEnabled(c, &unfocused, false));
    }
}

// Pins both the order and the contents of the table: HelpOnHelp1, at index 7, is the only action
// disabled at start. Entries equal to kNoShortcut are left out of the uniqueness check, so any
// number of actions may have no shortcut.
TEST(Actions, TableHoldsTheEightActionsInOrder) {
    const char* names[] = {"FileExit1",      "EditCut1",  "EditCopy1",   "EditPaste1",
                           "EditSelectAll1", "EditUndo1", "EditDelete1", "HelpOnHelp1"};
    const std::uint16_t shortcuts[] = {0, 16472, 16451, 16470, 16449, 16474, 46, 0};
    for (std::size_t i = 0; i < core::kActions.size(); ++i) {
        EXPECT_STREQ(core::kActions[i].name, names[i]);
        EXPECT_EQ(core::kActions[i].shortcut, shortcuts[i]) << names[i];
        EXPECT_EQ(core::kActions[i].enabledAtStart, i != 7) << names[i];
    }
    std::set<std::uint16_t> seen;
    for (const auto& a : core::kActions)
        if (a.shortcut != core::kNoShortcut) {
            EXPECT_TRUE(seen.insert(a.shortcut).second) << a.name;
        }
}

// actionOf must return the table entry itself, not a copy, and no command may appear twice in the
// table.
TEST(Actions, EachCommandHasOneActionFoundByTheCommand) {
    for (const auto& a : core::kActions) {
        EXPECT_EQ(&core::actionOf(a.command), &a) << a.name;
        int same = 0;
        for (const auto& b : core::kActions)
            same += b.command == a.command;
        EXPECT_EQ(same, 1) << a.name;
    }
    // The menu tree names commands; an item shows its own action's caption.
    static_assert(core::itemCaption(core::kEditionItems[3]) == "Select &All");
    static_assert(core::itemCaption(core::kFileItems[0]) == "خروج &exit");
}

// For 'X' (0x58), the second flag alone gives 0x4058, so that flag adds 0x4000; setting all three
// flags also ORs in 0x2000 and 0x8000. The delete key with no flags is just its own code, 46.
TEST(ShortcutNumbers, ModifierBits) {
    EXPECT_EQ(core::shortcutNumber('X', false, true, false), 0x4058);
    EXPECT_EQ(core::shortcutNumber('X', true, true, true), 0x4058 | 0x2000 | 0x8000);
    EXPECT_EQ(core::shortcutNumber(core::kVkDelete, false, false, false), 46);
}

// Several flags are named in the order Shift, Ctrl, Alt, the delete key is named "Suppr", and 0
// gives an empty string.
TEST(ShortcutText, NamesFromTheProgramsStrings) {
    EXPECT_EQ(core::shortcutText(16472), "Ctrl+X");
    EXPECT_EQ(core::shortcutText(16474), "Ctrl+Z");
    EXPECT_EQ(core::shortcutText(46), "Suppr");
    EXPECT_EQ(core::shortcutText(core::shortcutNumber('5', true, true, true)), "Shift+Ctrl+Alt+5");
    EXPECT_EQ(core::shortcutText(0), "");
    // A key the table has no name for shows nothing rather than garbage.
    EXPECT_EQ(core::shortcutText(core::shortcutNumber(0x70, false, true, false)), "");
}

// Three top menus: the first two open with F and E, the third has no key. Within each menu no two
// items may share a key, while items with no key are skipped.
TEST(MenuTree, CaptionsAndAccessKeys) {
    ASSERT_EQ(core::kMenuTree.size(), 3u);
    const char tops[] = {'F', 'E', 0};
    for (std::size_t t = 0; t < 3; ++t) {
        EXPECT_EQ(core::accessKey(core::kMenuTree[t].caption), tops[t]);
        std::set<char> keys;
        for (const auto& item : core::kMenuTree[t].items) {
            const char k = core::accessKey(core::itemCaption(item));
            if (k) {
                EXPECT_TRUE(keys.insert(k).second) << "clash in menu " << t;
            }
        }
    }
    EXPECT_EQ(core::itemCaption(core::kMenuTree[0].items[0]), "خروج &exit");
    EXPECT_EQ(core::accessKey(core::itemCaption(core::kMenuTree[0].items[0])), 'E');
    EXPECT_EQ(core::itemCaption(core::kMenuTree[1].items[3]), "Select &All");
    EXPECT_EQ(core::itemCaption(core::kMenuTree[2].items[0]), "About  qirazo");
    // A caption with no '&' has no key, and "&&" is an escaped ampersand, not a marker.
    EXPECT_EQ(core::accessKey("About  qirazo"), 0);
    EXPECT_EQ(core::accessKey("a && b"), 0);
}

// A caption's markup is read in one place: what is drawn, what a screen
// reader is told, and which key opens or chooses the item.
TEST(MenuTree, CaptionMarkupReadOnce) {
    // The caption with its markup, the text as drawn without it, and the expected upper-case key,
    // with 0 meaning none.
    struct Case {
        std::string_view caption;
        std::string name;
        char accessKey;
    };
    const Case cases[] = {
        {"&FILE", "FILE", 'F'},
        {"ABOUT", "ABOUT", 0},
        {"خروج &exit", "خروج exit", 'E'},
        {"Select &All", "Select All", 'A'},
        {"a && b", "a & b", 0},  // "&&" is the character, not a key
        {"&&x &y", "&x y", 'Y'}, // the key after an escaped '&'
        {"&a &b", "a b", 'A'},   // the first marked letter is the key
        {"end &", "end ", 0},    // a '&' that marks nothing is dropped
    };
    // Each case also checks that `marked` keeps the caption unchanged and that accessKey agrees
    // with menuText; with no shortcut number given, the shortcut text is empty.
    for (const Case& c : cases) {
        const core::MenuText text = core::menuText(c.caption);
        EXPECT_EQ(text.marked, c.caption);
        EXPECT_EQ(text.name, c.name) << c.caption;
        EXPECT_EQ(text.accessKey, c.accessKey) << c.caption;
        EXPECT_EQ(core::accessKey(c.caption), c.accessKey) << c.caption;
        EXPECT_EQ(text.shortcut, "") << c.caption;
    }
    // Given a shortcut number, menuText fills `shortcut` with the same name shortcutText gives.
    EXPECT_EQ(core::menuText("Cu&t", core::ctrlKey('X')).shortcut, "Ctrl+X");
    EXPECT_EQ(core::menuText("&Delete", core::kVkDelete).shortcut, "Suppr");
}

} // namespace
