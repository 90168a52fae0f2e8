// The menu bar: its tree and layout, where the drop-downs open, what the mouse
// and the keyboard do with them, and the sounds they ask for.

#include "platform/commands/action.h"
#include "platform/controls/bitbtn.h"
#include "platform/controls/memo.h"
#include "platform/menus/menubar.h"
#include "platform/menus/menustyle.h"
#include "support/windows.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <functional>

namespace {

class Menus : public Windows {
protected:
    platform::MenuBar* bar() const { return Form1->ActionMainMenuBar1; }
    QMenu* menu(int i) const { return bar()->menu(i); }
    QStringList texts(int i) const {
        QStringList out;
        for (QAction* a : menu(i)->actions())
            out << a->text();
        return out;
    }
    // The pointer is brought onto the item first, as a hand brings it: the
    // toolkit measures how far the mouse has moved from where it was when a
    // drop-down opened, and Qt 6.8 takes a mouse that has not moved for one
    // whose clicks must not choose anything. The offscreen platform then
    // activates the drop-down's window through the event queue; that is done
    // while it is open, or it would take the activation from the main window
    // once the drop-down has closed.
    void click(int i) {
        QTest::mouseMove(bar(), bar()->itemRect(i).center());
        QTest::mouseClick(bar(), Qt::LeftButton, {}, bar()->itemRect(i).center());
        QCoreApplication::processEvents();
    }
    QRect entryRect(int menuIndex, int entry) const {
        return menu(menuIndex)->actionGeometry(menu(menuIndex)->actions().at(entry));
    }
    // Presses and releases Alt alone, as the keyboard does.
    void tapAlt() {
        QWidget* f = QApplication::focusWidget();
        QTest::keyPress(f, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(f, Qt::Key_Alt);
    }
};

TEST_F(Menus, TreeCaptionsAndShortcutTexts) {
    ASSERT_EQ(bar()->count(), 3);
    EXPECT_EQ(bar()->caption(0), "&FILE");
    EXPECT_EQ(bar()->caption(1), "&EDITION");
    EXPECT_EQ(bar()->caption(2), "ABOUT"); // no access key: Alt+A stays free
    EXPECT_EQ(texts(0), QStringList{"خروج &exit"});
    EXPECT_EQ(texts(1), (QStringList{"Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V",
                                     "Select &All\tCtrl+A", "&Undo\tCtrl+Z", "&Delete\tSuppr"}));
    EXPECT_EQ(texts(2), QStringList{"About  qirazo"});
    // The texts are labels only: no key is registered with Qt.
    for (int i = 0; i < 3; ++i)
        for (QAction* a : menu(i)->actions())
            EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
    EXPECT_EQ(bar()->objectName(), "ActionMainMenuBar1");
    EXPECT_EQ(bar()->height(), 24);
    EXPECT_EQ(bar()->focusPolicy(), Qt::NoFocus);
}

TEST_F(Menus, ItemsStandFromTheRightEdgeWithoutGaps) {
    const QRect file = bar()->itemRect(0), edition = bar()->itemRect(1), about = bar()->itemRect(2);
    EXPECT_EQ(file.right(), bar()->width() - 1);
    EXPECT_EQ(edition.right() + 1, file.left());
    EXPECT_EQ(about.right() + 1, edition.left());
    EXPECT_GT(file.x(), edition.x());
    EXPECT_GT(edition.x(), about.x());
    // Wider captions, wider items.
    EXPECT_GT(edition.width(), file.width());
}

TEST_F(Menus, DropDownsOpenUnderTheirItemWithRightEdgesAligned) {
    for (int i = 0; i < 3; ++i) {
        click(i);
        ASSERT_TRUE(menu(i)->isVisible());
        const QRect r = bar()->itemRect(i);
        EXPECT_EQ(menu(i)->geometry().right(), bar()->mapToGlobal(r.topRight()).x()) << i;
        EXPECT_EQ(menu(i)->geometry().top(), bar()->mapToGlobal(QPoint(0, 24)).y()) << i;
        EXPECT_EQ(menu(i)->layoutDirection(), Qt::LeftToRight);
        menu(i)->hide();
    }
}

TEST_F(Menus, DropDownsStayInsideTheScreen) {
    const QRect work = bar()->screen()->availableGeometry();
    const QSize size = menu(1)->sizeHint();
    // Pushed right when the item stands close to the screen's left edge.
    Form1->move(work.topLeft());
    Form1->resize(size.width() / 2 + bar()->itemRect(0).width(), Form1->height());
    QTest::qWait(20);
    EXPECT_EQ(bar()->dropDownOrigin(1, size).x(), work.left());
    // Above the item when there is no room below.
    Form1->resize(740, 572);
    Form1->move(work.left(), work.bottom() - 30);
    QTest::qWait(20);
    const QPoint above = bar()->dropDownOrigin(1, size);
    EXPECT_EQ(above.y() + size.height(), bar()->mapToGlobal(bar()->itemRect(1).topLeft()).y());
}

// The open item's frame is closed on the side away from its drop-down: on
// top when it opens below, at the bottom when there is no room below and it
// opens above.
TEST_F(Menus, TheOpenItemsFrameOpensTowardsItsDropDown) {
    const QRect work = bar()->screen()->availableGeometry();
    const QColor frame(platform::kXpOpenFrame);
    struct Case {
        const char* where;
        int top;         // the window's top on the screen
        bool frameOnTop; // else at the bottom
    } cases[] = {
        {"room below", work.top(), true},
        {"no room below", work.bottom() - 30, false},
    };
    for (const Case& c : cases) {
        Form1->move(work.left(), c.top);
        QTest::qWait(20);
        click(1);
        ASSERT_TRUE(menu(1)->isVisible()) << c.where;
        const bool below = menu(1)->y() >= bar()->mapToGlobal(QPoint(0, 24)).y();
        EXPECT_EQ(below, c.frameOnTop) << c.where;
        const QImage shot = bar()->grab().toImage();
        const QRect r = bar()->itemRect(1);
        const QPoint mid(r.center().x(), 0);
        EXPECT_EQ(shot.pixelColor(mid.x(), r.top()) == frame, c.frameOnTop) << c.where;
        EXPECT_EQ(shot.pixelColor(mid.x(), r.bottom()) == frame, !c.frameOnTop) << c.where;
        EXPECT_EQ(shot.pixelColor(r.left(), r.center().y()), frame) << c.where;
        EXPECT_EQ(shot.pixelColor(r.right(), r.center().y()), frame) << c.where;
        menu(1)->hide();
    }
}

TEST_F(Menus, OpeningRefreshesItsItems) {
    // ABOUT's action is stored disabled; the menu is never seen that way.
    ASSERT_FALSE(Form1->HelpOnHelp1->isEnabled());
    click(2);
    EXPECT_TRUE(Form1->HelpOnHelp1->isEnabled());
    EXPECT_TRUE(menu(2)->actions().at(0)->isEnabled());
    menu(2)->hide();

    typeInto(Form1->Me, "abc");
    click(1);
    const QList<QAction*> items = menu(1)->actions();
    const bool expected[] = {false, false, false, true, true, false};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(items.at(i)->isEnabled(), expected[i]) << i;
    // The focus stays in the text area while the menu is open.
    EXPECT_EQ(QApplication::focusWidget(), Form1->Me);
    EXPECT_EQ(menuSounds(), (std::vector<std::string>{"menu-popup", "menu-popup"}));
}

TEST_F(Menus, DisabledItemsIgnoreTheMouse) {
    typeInto(Form1->Me, "abc");
    click(1);
    QMenu* m = menu(1);
    const QRect cut = entryRect(1, 0);
    QTest::mouseMove(m, cut.center());
    EXPECT_EQ(m->activeAction(), nullptr);
    QTest::mouseClick(m, Qt::LeftButton, {}, cut.center());
    EXPECT_TRUE(m->isVisible()) << "a click on a disabled item closed the menu";
    EXPECT_EQ(Form1->Me->text(), "abc");
    // An enabled item is highlighted and runs.
    const QRect selectAll = entryRect(1, 3);
    QTest::mouseMove(m, selectAll.center());
    EXPECT_EQ(m->activeAction(), m->actions().at(3));
    QTest::mouseClick(m, Qt::LeftButton, {}, selectAll.center());
    EXPECT_FALSE(m->isVisible());
    EXPECT_EQ(Form1->Me->selLength(), 3);
    EXPECT_EQ(menuSounds(), (std::vector<std::string>{"menu-popup", "menu-click"}));
}

TEST_F(Menus, DropDownBodyIsWindowColourBehindEveryItem) {
    // Nothing to cut, copy or delete: disabled items below enabled ones.
    typeInto(Form1->Me, "abc");
    click(1);
    QMenu* m = menu(1);
    ASSERT_FALSE(m->actions().at(0)->isEnabled());
    ASSERT_TRUE(m->actions().at(3)->isEnabled());
    const QImage shot = m->grab().toImage();
    const QColor window = m->palette().color(QPalette::Active, QPalette::Base);
    const QColor face = m->palette().color(QPalette::Active, QPalette::Button);
    ASSERT_NE(window, face);
    for (int i : {1, 3, 5}) { // Copy and Delete disabled, Select All enabled
        const QRect r = entryRect(1, i);
        // Right of the text, left of the shortcut: ground only.
        EXPECT_EQ(shot.pixelColor(r.left() + platform::kXpStripWidth + 2, r.top() + 1), window)
            << "item " << i;
        EXPECT_EQ(shot.pixelColor(r.right() - 3, r.bottom() - 1), window) << "item " << i;
        EXPECT_EQ(shot.pixelColor(r.left() + platform::kXpStripWidth - 2, r.center().y()), face)
            << "item " << i;
    }
}

// A button that comes up over a disabled item leaves the menu open and runs
// nothing, wherever it went down. Opened from the keyboard, the drop-down
// appears under a resting pointer; a release where the drop-down opened is
// then one that Qt 6.8 takes to come from a mouse that never moved, which it
// answers by closing the drop-down.
TEST_F(Menus, AReleaseOverADisabledItemAfterAPressElsewhere) {
    struct Case {
        const char* name;
        bool fromTheKeyboard; // else pressed on the bar item and dragged down
        int pressedEntry;     // -1: the bar item
        int releasedEntry;
    };
    const Case cases[] = {
        {"pressed on the bar item, released over Cut", false, -1, 0},
        {"pressed on Undo, released over Delete", true, 4, 5},
        {"pressed and released over Delete", true, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form1->Me->setText("");
        typeInto(Form1->Me, "abc");
        // Where the released entry stands while the drop-down is open.
        click(1);
        const QPoint released = menu(1)->mapToGlobal(entryRect(1, c.releasedEntry).center());
        menu(1)->hide();
        QTest::qWait(20);
        menuSounds().clear();
        if (c.fromTheKeyboard) {
            QTest::mouseMove(Form1, Form1->mapFromGlobal(released));
            press(Qt::Key_E, Qt::AltModifier);
        } else {
            const QPoint onItem = bar()->itemRect(1).center();
            QTest::mouseMove(bar(), onItem);
            QTest::mousePress(bar(), Qt::LeftButton, {}, onItem);
        }
        QMenu* m = menu(1);
        ASSERT_TRUE(m->isVisible());
        ASSERT_FALSE(m->actions().at(c.releasedEntry)->isEnabled());
        if (c.pressedEntry >= 0) {
            QTest::mousePress(m, Qt::LeftButton, {}, entryRect(1, c.pressedEntry).center());
            ASSERT_TRUE(m->isVisible());
        }
        QTest::mouseMove(m, m->mapFromGlobal(released));
        QTest::mouseRelease(m, Qt::LeftButton, {}, m->mapFromGlobal(released));
        EXPECT_TRUE(m->isVisible()) << "a release over a disabled item closed the menu";
        EXPECT_EQ(Form1->Me->text(), "abc");
        EXPECT_EQ(Form1->Me->selLength(), 0);
        EXPECT_EQ(menuSounds(), std::vector<std::string>{"menu-popup"});
        m->hide();
        QTest::qWait(20);
    }
}

TEST_F(Menus, OnlyTheLeftButtonChoosesAnItem) {
    click(2);
    QMenu* m = menu(2);
    const QPoint about = entryRect(2, 0).center();
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseMove(m, about);
        QTest::mouseClick(m, button, {}, about);
        EXPECT_TRUE(m->isVisible()) << "button " << button;
        EXPECT_FALSE(Form2->isVisible()) << "button " << button;
    }
    QTest::mouseClick(m, Qt::LeftButton, {}, about);
    EXPECT_FALSE(m->isVisible());
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_EQ(menuSounds(), (std::vector<std::string>{"menu-popup", "menu-click"}));
}

TEST_F(Menus, MovingOntoAnotherItemSwitchesMenus) {
    click(0);
    ASSERT_TRUE(menu(0)->isVisible());
    QTest::mouseMove(menu(0),
                     menu(0)->mapFromGlobal(bar()->mapToGlobal(bar()->itemRect(2).center())));
    EXPECT_FALSE(menu(0)->isVisible());
    EXPECT_TRUE(menu(2)->isVisible());
    EXPECT_EQ(bar()->openIndex(), 2);
}

TEST_F(Menus, ASecondClickOnTheOpenItemClosesTheMenu) {
    click(1);
    ASSERT_TRUE(menu(1)->isVisible());
    const QPoint onItem = menu(1)->mapFromGlobal(bar()->mapToGlobal(bar()->itemRect(1).center()));
    QTest::mouseClick(menu(1), Qt::LeftButton, {}, onItem);
    QTest::qWait(20);
    EXPECT_FALSE(menu(1)->isVisible());
    EXPECT_EQ(bar()->openIndex(), -1);
}

// However the press comes, the click counts once and where it was made: given
// to the drop-down itself (Qt on this platform would give it again by itself;
// the bar does too), or as X11 sends it, the press and then its release both
// to the drop-down's window, which Qt 6.8 no longer passes on to the control
// that took the press.
TEST_F(Menus, AClickOutsideClosesTheMenuAndTakesEffectOnceWhereItWasMade) {
    platform::BitBtn* button = Form1->LetterButtons[1]; // ب
    const QPoint onButton = button->mapToGlobal(button->rect().center());
    const struct {
        const char* way;
        std::function<void(QMenu*)> clickOutside;
    } cases[] = {
        {"to the drop-down",
         [&](QMenu* m) { QTest::mouseClick(m, Qt::LeftButton, {}, m->mapFromGlobal(onButton)); }},
        {"to the drop-down's window",
         [&](QMenu* m) {
             QWindow* w = m->windowHandle();
             const QPoint at = w->mapFromGlobal(onButton);
             QTest::mousePress(w, Qt::LeftButton, {}, at);
             QTest::mouseRelease(w, Qt::LeftButton, {}, at);
         }},
    };
    QString entered;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        click(0);
        ASSERT_TRUE(menu(0)->isVisible());
        c.clickOutside(menu(0));
        QTest::qWait(20);
        EXPECT_FALSE(menu(0)->isVisible());
        EXPECT_EQ(bar()->mode(), platform::MenuBar::Mode::Idle);
        entered += QStringLiteral("ب");
        EXPECT_EQ(Form1->Me->text(), entered);
        EXPECT_FALSE(button->isDown());
    }
}

TEST_F(Menus, AltAloneEntersKeyboardModeOnFile) {
    tapAlt();
    EXPECT_TRUE(bar()->keyboardMode());
    EXPECT_EQ(bar()->currentIndex(), 0);
    EXPECT_TRUE(bar()->showsCues());
    EXPECT_EQ(QApplication::focusWidget(), Form1->Me);
    // Left moves to the item on the left, and past the end wraps.
    const struct {
        Qt::Key key;
        int then;
    } moves[] = {{Qt::Key_Left, 1},
                 {Qt::Key_Left, 2},
                 {Qt::Key_Left, 0},
                 {Qt::Key_Right, 2},
                 {Qt::Key_Right, 1}};
    for (auto m : moves) {
        press(m.key);
        EXPECT_EQ(bar()->currentIndex(), m.then);
        EXPECT_GT(bar()->itemRect(0).x(), bar()->itemRect(1).x());
    }
    press(Qt::Key_Down);
    EXPECT_TRUE(menu(1)->isVisible());
    EXPECT_EQ(menu(1)->activeAction(), menu(1)->actions().at(0));
    // Esc steps back: first the drop-down, then the bar.
    press(Qt::Key_Escape);
    EXPECT_FALSE(menu(1)->isVisible());
    EXPECT_TRUE(bar()->keyboardMode());
    EXPECT_EQ(bar()->currentIndex(), 1);
    press(Qt::Key_Escape);
    EXPECT_FALSE(bar()->keyboardMode());
    EXPECT_FALSE(bar()->showsCues());
    // Keys reach the text area again.
    QTest::keyClicks(Form1->Me, "x");
    EXPECT_EQ(Form1->Me->text(), "x");
}

TEST_F(Menus, ModeFollowsAltTheMenusAndEsc) {
    using Mode = platform::MenuBar::Mode;
    QWidget* f = QApplication::focusWidget();
    EXPECT_EQ(bar()->mode(), Mode::Idle);
    QTest::keyPress(f, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(bar()->mode(), Mode::AltDown);
    QTest::keyRelease(f, Qt::Key_Alt);
    EXPECT_EQ(bar()->mode(), Mode::Keyboard);
    QTest::keyPress(f, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(bar()->mode(), Mode::KeyboardAltDown);
    QTest::keyRelease(f, Qt::Key_Alt);
    EXPECT_EQ(bar()->mode(), Mode::Idle);
    // Alt with another key is no Alt alone.
    QTest::keyPress(f, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(f, Qt::Key_Q, Qt::AltModifier);
    QTest::keyRelease(f, Qt::Key_Alt);
    EXPECT_EQ(bar()->mode(), Mode::Idle);
    // Opened from keyboard mode; Esc steps back onto the same item, then out.
    tapAlt();
    press(Qt::Key_Left);
    press(Qt::Key_Down);
    EXPECT_EQ(bar()->mode(), Mode::KeyboardMenuOpen);
    EXPECT_EQ(bar()->openIndex(), 1);
    press(Qt::Key_Escape);
    EXPECT_EQ(bar()->mode(), Mode::Keyboard);
    EXPECT_EQ(bar()->currentIndex(), 1);
    EXPECT_FALSE(menu(1)->isVisible());
    press(Qt::Key_Escape);
    EXPECT_EQ(bar()->mode(), Mode::Idle);
    // Opened with the mouse; an arrow to the next menu is keyboard work.
    click(2);
    EXPECT_EQ(bar()->mode(), Mode::MenuOpen);
    press(Qt::Key_Right);
    EXPECT_EQ(bar()->mode(), Mode::KeyboardMenuOpen);
    EXPECT_EQ(bar()->openIndex(), 1);
    bar()->closeMenus();
    EXPECT_EQ(bar()->mode(), Mode::Idle);
    EXPECT_EQ(QApplication::focusWidget(), Form1->Me);
}

TEST_F(Menus, AltWithAccessKeys) {
    press(Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(menu(0)->isVisible());
    press(Qt::Key_Escape);
    press(Qt::Key_Escape);
    press(Qt::Key_E, Qt::AltModifier);
    EXPECT_TRUE(menu(1)->isVisible());
    // Left and Right inside a drop-down go to the neighbouring menu.
    press(Qt::Key_Right);
    EXPECT_TRUE(menu(0)->isVisible());
    press(Qt::Key_Right);
    EXPECT_TRUE(menu(2)->isVisible());
    press(Qt::Key_Escape);
    press(Qt::Key_Escape);
    press(Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(bar()->openIndex(), -1);
    EXPECT_FALSE(bar()->keyboardMode());
}

TEST_F(Menus, AccessKeysInsideADropDown) {
    typeInto(Form1->Me, "abc");
    Form1->Me->selectAll();
    press(Qt::Key_E, Qt::AltModifier);
    press(Qt::Key_C);
    EXPECT_FALSE(menu(1)->isVisible());
    EXPECT_EQ(clipboardText(), "abc");
    EXPECT_EQ(menuSounds(), (std::vector<std::string>{"menu-popup", "menu-click"}));
}

TEST_F(Menus, KeysOfAnArabicLayoutAreTheLettersAtTheirPlace) {
    // Qt gives the Arabic letter of the key, with Alt too; the access key is
    // the Latin letter at that key's place.
    typeInto(Form1->Me, "abc");
    auto arabic = [](char16_t letter, quint32 keycode, Qt::KeyboardModifiers mods) {
        QKeyEvent down(QEvent::KeyPress, letter, mods, keycode, 0, 0, QString(QChar(letter)));
        QWidget* target = QApplication::activePopupWidget();
        QApplication::sendEvent(target ? target : QApplication::focusWidget(), &down);
    };
    arabic(u'\u062B', 26, Qt::AltModifier); // Alt + the E key
    ASSERT_TRUE(menu(1)->isVisible());
    arabic(u'\u0634', 38, Qt::NoModifier); // the A key: Select All
    EXPECT_FALSE(menu(1)->isVisible());
    EXPECT_EQ(Form1->Me->selLength(), 3);
    arabic(u'\u0628', 41, Qt::AltModifier); // Alt + the F key
    EXPECT_TRUE(menu(0)->isVisible());
}

TEST_F(Menus, AnEditCommandWaitsForTheWindowToHaveTheKeyboardBack) {
    // On Wayland a closing drop-down can leave the program without the
    // keyboard until the compositor gives it back to the window: Select All
    // chosen in that moment still selects the text area's text, then.
    typeInto(Form1->Me, "abc");
    press(Qt::Key_E, Qt::AltModifier); // refreshes the items
    ASSERT_TRUE(menu(1)->actions().at(3)->isEnabled());
    press(Qt::Key_Escape);
    press(Qt::Key_Escape);
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    bar()->activate(1, 3);
    EXPECT_EQ(Form1->Me->selLength(), 0);
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    EXPECT_TRUE(QTest::qWaitFor([this] { return Form1->Me->selLength() == 3; }, 2000));
}

TEST_F(Menus, ADisabledItemChosenByKeyRunsNothing) {
    Form1->Me->setText("abc");
    // Down onto the disabled Cut is allowed; Enter closes and runs nothing.
    press(Qt::Key_E, Qt::AltModifier);
    ASSERT_FALSE(menu(1)->actions().at(0)->isEnabled());
    EXPECT_EQ(menu(1)->activeAction(), menu(1)->actions().at(0));
    press(Qt::Key_Return);
    EXPECT_FALSE(menu(1)->isVisible());
    // Its access key the same way.
    press(Qt::Key_E, Qt::AltModifier);
    press(Qt::Key_D);
    EXPECT_FALSE(menu(1)->isVisible());
    EXPECT_EQ(Form1->Me->text(), "abc");
}

TEST_F(Menus, AboutOpensTheOneAboutWindow) {
    click(2);
    QTest::mouseClick(menu(2), Qt::LeftButton, {}, entryRect(2, 0).center());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form2));
    EXPECT_TRUE(Form2->isVisible());
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
    click(2);
    QTest::mouseClick(menu(2), Qt::LeftButton, {}, entryRect(2, 0).center());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form2));
    int aboutWindows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        aboutWindows += qobject_cast<TForm2*>(w) != nullptr;
    EXPECT_EQ(aboutWindows, 1);
}

} // namespace

namespace {

// A hot item keeps the XP look's light blue while the scheme's text reads on
// it; under a dark or high-contrast scheme it takes the scheme's highlight,
// its text in the scheme's highlighted-text colour.
TEST(MenuHotItem, ReadsUnderEveryScheme) {
    struct Case {
        const char* scheme;
        QColor text, highlight, highlightedText;
        QColor fill, ink;
    } cases[] = {
        {"light", Qt::black, QColor(0x308CC6), Qt::white, QColor(platform::kXpHighlight),
         Qt::black},
        {"dark", Qt::white, QColor(0x12608A), QColor(0xF9F9F9), QColor(0x12608A), QColor(0xF9F9F9)},
        {"high contrast", Qt::white, QColor(0x1AEBFF), Qt::black, QColor(0x1AEBFF), Qt::black},
    };
    for (const Case& c : cases) {
        QPalette pal(Qt::darkGray);
        pal.setColor(QPalette::WindowText, c.text);
        pal.setColor(QPalette::Highlight, c.highlight);
        pal.setColor(QPalette::HighlightedText, c.highlightedText);
        QImage image(80, 24, QImage::Format_RGB32);
        image.fill(Qt::darkGray);
        QPainter p(&image);
        QFont font = p.font();
        font.setPixelSize(20); // stems wider than a pixel: some pixels are all ink
        p.setFont(font);
        platform::MenuStyle::drawBarItem(p, image.rect(), QStringLiteral("FILE"),
                                         platform::BarItemLook::Hot, false, pal);
        p.end();
        EXPECT_EQ(image.pixelColor(0, 0), QColor(platform::kXpHighlightFrame)) << c.scheme;
        EXPECT_EQ(image.pixelColor(2, 2), c.fill) << c.scheme;
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                inked += image.pixelColor(x, y) == c.ink;
        EXPECT_GT(inked, 10) << c.scheme;
    }
}

} // namespace
