/*
 * Builds the about window: a frameless, fixed-size black window with a yellow title caption, an
 * English and a French text box and an OK button. The constructor does all the building, and a
 * closed window is only hidden, so the same object is shown again each time the About command
 * runs. Button1Click hands the focus back to the main window through the global Form1 before
 * hiding this one. showEvent keeps the window out of the task bar each time the program itself
 * shows it.
 */
#include "app/Unit2.h"

#include "app/Unit1.h"
#include "core/programname.h"
#include "platform/controls/enterpress.h"
#include "platform/controls/label.h"
#include "platform/controls/memo.h"
#include "platform/session/fonts.h"
#include "platform/session/taskbar.h"
#include "platform/session/windowplacement.h"

#include <QApplication>
#include <QPushButton>
#include <QStringList>

// Set and cleared by main; Form1's About command reads it and does nothing while it is null.
TForm2* Form2 = nullptr;

namespace {

// The window has no frame, so this is its whole size, and setFixedSize means it can never be
// resized.
constexpr QSize kClientSize{750, 289};

const QString kVersionText = QString::fromLatin1(core::kVersion);

// The blanks at the ends of lines are part of the texts.
const QStringList kEnglish = {
    QStringLiteral("English"),
    QStringLiteral("Qirazo ") + kVersionText,
    QStringLiteral("software for children of migrators and new muslims by "),
    QStringLiteral("this software you can listen and  learn how to speak "),
    QStringLiteral("arabic. this software is written with Qt in the C++ "),
    QStringLiteral("language you can get his code source by email to me : "),
    QStringLiteral("qirazo@example.org"),
    QStringLiteral("tel : +1 555 0100"),
    QStringLiteral("Please distribute this software for islamic and arabic "),
    QStringLiteral("centers"),
    QString(),
};

const QStringList kFrench = {
    QStringLiteral("French "),
    QStringLiteral("Qirazo ") + kVersionText + u' ',
    QStringLiteral("logiciel pour les enfants des immigrées et les "),
    QStringLiteral("nouvaux musulmans avec ce logiciel tu peut "),
    QStringLiteral("apprendre comment parler la langue arabe ce "),
    QStringLiteral("logiciel est écrit en C++ avec Qt tu peux avoir son "),
    QStringLiteral("code source par l'envoi d'un email à moi : "),
    QStringLiteral("qirazo@example.org "),
    QStringLiteral("tél : +1 555 0100 "),
    QStringLiteral("SVP distribuez ce logiciel sur les centres islamiques "),
    QStringLiteral("et les centres de la langue arabe"),
};

// The lines are joined with newlines, so an empty last entry ends the text with a newline:
// kEnglish's 11 entries give 10 newlines, the last one closing the text.
platform::Memo* makeTextBox(QWidget* parent, const char* name, const QRect& geometry,
                            const QStringList& lines) {
    auto* memo = new platform::Memo(parent);
    memo->setObjectName(name);
    memo->setFont(platform::makeFont(QStringLiteral("MS Sans Serif"), 13));
    QPalette pal = memo->palette();
    // Both groups get the same colours, so the text keeps yellow on black when the window loses
    // focus.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Text, Qt::yellow);
        pal.setColor(group, QPalette::Base, Qt::black);
    }
    // The sunken edge takes its shades from the window colour; the about
    // window's black would hide it.
    pal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    memo->setPalette(pal);
    memo->setGeometry(geometry);
    memo->setText(lines.join(u'\n'));
    return memo;
}

} // namespace

// Qt::Window makes it a top-level window even when given a parent.
TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName("Form2");
    setWindowTitle(QStringLiteral("about qirazo"));
    // Closing the about window only hides it; it never keeps the program alive.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(kClientSize);
    platform::keepCentredOnScreen(this);
    setFont(platform::makeFont(QStringLiteral("MS Sans Serif"), 11));
    setLayoutDirection(Qt::LeftToRight);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    Label1 = new platform::Label(this);
    Label1->setObjectName("Label1");
    Label1->setFont(platform::makeFont(QStringLiteral("MS Sans Serif"), 19));
    QPalette labelPal = Label1->palette();
    labelPal.setColor(QPalette::WindowText, Qt::yellow);
    Label1->setPalette(labelPal);
    Label1->setCaption(QStringLiteral("قيرازو النسخة  ") + kVersionText + u' ');
    Label1->move(312, 8);

    // The caption's spaces and tatweel stay as written: they set how the Arabic and English words
    // sit on the button.
    Button1 = new QPushButton(QStringLiteral("موافــق   ok"), this);
    Button1->setObjectName("Button1");
    Button1->setFont(platform::makeFont(QStringLiteral("MS Sans Serif"), 16, true));
    // The face and text of an ordinary button, not the window's black.
    Button1->setPalette(QApplication::palette());
    Button1->setGeometry(336, 248, 97, 33);
    // The dialog default-button handling is turned off, and Enter is tied to the button through
    // platform::clickOnEnter instead.
    Button1->setAutoDefault(false);
    Button1->setDefault(false);
    platform::clickOnEnter(Button1);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);

    Memo1 = makeTextBox(this, "Memo1", QRect(32, 48, 345, 193), kEnglish);
    Memo1->setAccessibleName(QStringLiteral("English"));
    Memo2 = makeTextBox(this, "Memo2", QRect(392, 48, 321, 193), kFrench);
    Memo2->setAccessibleName(QStringLiteral("Français"));

    setTabOrder(Button1, Memo1);
    setTabOrder(Memo1, Memo2);
    // The first showing starts on the button; later ones where the user left.
    Button1->setFocus();
}

// The main window comes forward before this one closes, so the focus goes back to it. Without
// WA_DeleteOnClose the close only hides this window, and the object stays for the next showing.
void TForm2::Button1Click() {
    if (Form1) {
        Form1->show();
        Form1->raise();
        Form1->activateWindow();
    }
    close();
}

// Shows caused by the window system are spontaneous. Only those the program asks for call
// leaveOutOfTaskBar, once per show().
void TForm2::showEvent(QShowEvent* e) {
    // One task-bar button for the program: the main window's.
    if (!e->spontaneous())
        platform::leaveOutOfTaskBar(this);
    QWidget::showEvent(e);
}
