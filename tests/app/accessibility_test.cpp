// What assistive technology finds in the windows: roles, names, states,
// shortcut texts, and menu items that run as a click runs them.

#include "platform/commands/action.h"
#include "platform/controls/bitbtn.h"
#include "platform/controls/label.h"
#include "platform/controls/memo.h"
#include "platform/menus/menubar.h"
#include "support/windows.h"

#include <QAccessible>
#include <QMenu>
#include <QPushButton>

namespace {

// Returns the accessibility interface Qt provides for an object, or null when there is none.
QAccessibleInterface* of(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}

class Accessibility : public Windows {
protected:
    platform::MenuBar* bar() const { return Form1->ActionMainMenuBar1; }
    // The drop-down of the bar's item `index`, reached through the tree.
    QAccessibleInterface* dropDown(int index) const {
        // A menu-bar item's first child is its drop-down; a missing item gives null rather than a
        // crash.
        QAccessibleInterface* item = of(bar())->child(index);
        return item ? item->child(0) : nullptr;
    }
};

// Walks the tree from the bar: three top items, each with a drop-down whose parent is that item,
// then the six edit items with their names and shortcut texts.
TEST_F(Accessibility, MenuBarMenusAndItems) {
    QAccessibleInterface* b = of(bar());
    ASSERT_TRUE(b);
    EXPECT_EQ(b->role(), QAccessible::MenuBar);
    ASSERT_EQ(b->childCount(), 3);
    const QStringList tops = {"FILE", "EDITION", "ABOUT"};
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface* item = b->child(i);
        EXPECT_EQ(item->role(), QAccessible::MenuItem);
        EXPECT_EQ(item->text(QAccessible::Name), tops[i]);
        EXPECT_EQ(item->parent()->object(), bar());
        EXPECT_EQ(b->indexOfChild(item), i);
        QAccessibleInterface* d = dropDown(i);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->role(), QAccessible::PopupMenu);
        EXPECT_EQ(d->parent()->object(), item->object());
    }
    EXPECT_EQ(b->child(0)->text(QAccessible::Accelerator), "Alt+F");

    struct Entry {
        QString name, shortcut;
    };
    const std::vector<Entry> edition = {{"Cut", "Ctrl+X"},   {"Copy", "Ctrl+C"},
                                        {"Paste", "Ctrl+V"}, {"Select All", "Ctrl+A"},
                                        {"Undo", "Ctrl+Z"},  {"Delete", "Suppr"}};
    QAccessibleInterface* d = dropDown(1);
    ASSERT_EQ(d->childCount(), 6);
    for (int i = 0; i < 6; ++i) {
        QAccessibleInterface* e = d->child(i);
        EXPECT_EQ(e->role(), QAccessible::MenuItem);
        EXPECT_EQ(e->text(QAccessible::Name), edition[i].name);
        EXPECT_EQ(e->text(QAccessible::Accelerator), edition[i].shortcut);
        EXPECT_EQ(d->indexOfChild(e), i);
        // An item's parent is the QMenu itself, though the tree reached it through the bar item.
        EXPECT_EQ(e->parent()->object(), bar()->menu(1));
        ASSERT_TRUE(e->actionInterface());
        // The press action's key binding is the same shortcut text the item shows.
        EXPECT_EQ(
            e->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
            QStringList{edition[i].shortcut});
    }
    // The first items of the FILE and ABOUT menus, with their names as shown.
    EXPECT_EQ(dropDown(0)->child(0)->text(QAccessible::Name), "خروج exit");
    EXPECT_EQ(dropDown(2)->child(0)->text(QAccessible::Name), "About  qirazo");
}

// Drives the EDITION menu through accessibility actions alone and expects it to behave as a mouse
// would: opening refreshes the items, a disabled one is ignored, and an enabled one runs and
// closes the menu.
TEST_F(Accessibility, ItemsCarryTheirStateAndRunAsAClickRuns) {
    typeInto(Form1->Me, "abc");
    QAccessibleInterface* edition = of(bar())->child(1);
    // Opening through the action interface must also refresh the items' enabled state.
    edition->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    ASSERT_TRUE(bar()->menu(1)->isVisible());
    EXPECT_TRUE(edition->state().expanded);
    QAccessibleInterface* d = dropDown(1);
    // Opening refreshed the items: nothing selected, so Cut is disabled.
    EXPECT_TRUE(d->child(0)->state().disabled);
    EXPECT_FALSE(d->child(3)->state().disabled);
    EXPECT_FALSE(d->child(0)->state().invisible);
    // A disabled item does nothing and leaves the menu open, as a click.
    d->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(bar()->menu(1)->isVisible());
    EXPECT_EQ(Form1->Me->text(), "abc");
    // Select All runs and closes the menu; all three typed characters end up selected.
    d->child(3)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(bar()->menu(1)->isVisible());
    EXPECT_EQ(Form1->Me->selLength(), 3);
    // Only the popup and the one click that ran make a sound; the ignored Cut makes none.
    EXPECT_EQ(menuSounds(), (std::vector<std::string>{"menu-popup", "menu-click"}));
}

TEST_F(Accessibility, ActivatingAnItemRefreshesItsActionFirst) {
    // Stored enabled while the refresh finds nothing to cut: it must not run.
    typeInto(Form1->Me, "abc");
    Form1->EditCut1->setEnabled(true);
    setClipboard("kept");
    // The press goes through the accessibility action, which must refresh the action before
    // running it.
    dropDown(1)->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Form1->Me->text(), "abc");
    EXPECT_EQ(clipboardText(), "kept");
    // The refresh also leaves the stored flag corrected.
    EXPECT_FALSE(Form1->EditCut1->isEnabled());
}

// Caption labels, the chosen-letter label, the text area and the buttons all expose names; a
// letter button's name gives the Arabic letter and its Latin name.
TEST_F(Accessibility, LabelsTextAreaAndButtonsHaveNames) {
    QAccessibleInterface* caption = of(Form1->CaptionLabels[1]);
    EXPECT_EQ(caption->role(), QAccessible::StaticText);
    EXPECT_EQ(caption->text(QAccessible::Name), "B");
    QTest::mouseClick(Form1->LetterButtons[1], Qt::LeftButton);
    EXPECT_EQ(of(Form1->Label1)->text(QAccessible::Name), "ب");
    QAccessibleInterface* me = of(Form1->Me);
    EXPECT_EQ(me->role(), QAccessible::EditableText);
    EXPECT_FALSE(me->text(QAccessible::Name).isEmpty());
    EXPECT_FALSE(of(Form1->BitBtn29)->text(QAccessible::Name).isEmpty());
    EXPECT_EQ(of(Form1->LetterButtons[1])->text(QAccessible::Name), "ب B");
}

// The about window and its controls expose their roles, and their visible texts as names.
TEST_F(Accessibility, AboutWindow) {
    showAbout();
    QAccessibleInterface* w = of(Form2);
    EXPECT_EQ(w->role(), QAccessible::Window);
    EXPECT_EQ(w->text(QAccessible::Name), "about qirazo");
    EXPECT_EQ(of(Form2->Label1)->text(QAccessible::Name), "قيرازو النسخة  3.45 ");
    EXPECT_EQ(of(Form2->Button1)->role(), QAccessible::Button);
    EXPECT_EQ(of(Form2->Button1)->text(QAccessible::Name), "موافــق   ok");
    for (platform::Memo* m : {Form2->Memo1, Form2->Memo2}) {
        EXPECT_EQ(of(m)->role(), QAccessible::EditableText);
        EXPECT_FALSE(of(m)->text(QAccessible::Name).isEmpty());
    }
}

} // namespace
