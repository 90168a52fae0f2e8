#include "app/Unit1.h"

#include "app/Unit2.h"
#include "core/cp1256.h"
#include "core/mainwindowlayout.h"
#include "core/menutree.h"
#include "core/programname.h"
#include "core/reading.h"
#include "pictures/pictures.h"
#include "platform/commands/actionmanager.h"
#include "platform/controls/bitbtn.h"
#include "platform/controls/label.h"
#include "platform/controls/memo.h"
#include "platform/controls/scrollbox.h"
#include "platform/menus/menubar.h"
#include "platform/session/fonts.h"
#include "platform/session/windowplacement.h"
#include "platform/sound/heldinput.h"
#include "platform/sound/playbackgate.h"
#include "platform/sound/playsound.h"

#include <QApplication>
#include <QCloseEvent>

TForm1* Form1 = nullptr;

namespace {

QString fromBytes(std::string_view bytes) {
    const std::u16string u = core::decodeCp1256(bytes);
    return QString::fromUtf16(u.data(), static_cast<qsizetype>(u.size()));
}

} // namespace

void AddLetter(platform::Memo* Me, platform::Label* Label1, const char* recordingName,
               std::string letter) {
    const QString shown = fromBytes(letter);
    Label1->setCaption(QString());
    Label1->setCaption(shown);
    // The sound blocks the window's own updates, so the letter must be on
    // screen before it starts.
    Label1->repaint();

    Me->setText(Me->text() + shown);
    // Leave the caret after the new letter, in view, so typing goes on from
    // there rather than landing before everything just entered.
    Me->moveCursor(QTextCursor::End);
    Me->ensureCursorVisible();

    PlaySoundA(recordingName, nullptr, SND_FILENAME);
    Me->setFocus();
}

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setObjectName("Form1");
    setWindowTitle(QString::fromLatin1(core::kProgramName) + QStringLiteral("  ") +
                   QString::fromLatin1(core::kVersion));
    setWindowIcon(programIcon(devicePixelRatioF()));
    setFont(platform::makeFont("MS Sans Serif", 11));

    ActionManager1 = new platform::ActionManager(this);
    ActionManager1->setObjectName("ActionManager1");
    FileExit1 = ActionManager1->action(core::Command::Exit);
    EditCut1 = ActionManager1->action(core::Command::Cut);
    EditCopy1 = ActionManager1->action(core::Command::Copy);
    EditPaste1 = ActionManager1->action(core::Command::Paste);
    EditSelectAll1 = ActionManager1->action(core::Command::SelectAll);
    EditUndo1 = ActionManager1->action(core::Command::Undo);
    EditDelete1 = ActionManager1->action(core::Command::Delete);
    HelpOnHelp1 = ActionManager1->action(core::Command::About);
    HelpOnHelp1->setOnExecute([this] { HelpOnHelp1Execute(); });

    ActionMainMenuBar1 = new platform::MenuBar(ActionManager1, core::kMenuTree, this);
    ActionMainMenuBar1->setObjectName("ActionMainMenuBar1");
    ActionMainMenuBar1->setFixedHeight(core::kMenuBarHeight);

    Scroller = new platform::ScrollBox(this);
    Scroller->setObjectName("Scroller");
    Scroller->setFrameShape(QFrame::NoFrame);
    Scroller->setFocusPolicy(Qt::NoFocus);
    Scroller->setWidgetResizable(true);
    // Parented at once so that the controls inherit the window font from the
    // start: an orphan would measure in the toolkit default and load its face.
    auto* client = new QWidget(Scroller);
    client->setObjectName("Client");
    client->setMinimumSize(core::kControlsRight, core::kControlsBottom - core::kMenuBarHeight);
    buildControls(client);
    Scroller->setWidget(client);
    setCentralWidget(Scroller);
    // The window's scroll bars run along the whole client area, the menu bar
    // beside the vertical one.
    Scroller->setTopStrip(ActionMainMenuBar1);

    useButtonFace();
    resize(core::kClientWidth, core::kClientHeight);
    platform::keepCentredOnScreen(this);
    Me->setFocus();
}

void TForm1::buildControls(QWidget* client) {
    // Positions are from the top-left of the client area; the menu bar holds
    // the top strip, so the scrolling area starts below it.
    auto place = [](QWidget* w, int left, int top) { w->move(left, top - core::kMenuBarHeight); };
    auto setBox = [](QWidget* w, const core::Box& b) {
        w->setGeometry(b.left, b.top - core::kMenuBarHeight, b.width, b.height);
    };

    Label1 = new platform::Label(client);
    Label1->setObjectName("Label1");
    Label1->setFont(platform::makeFont("Simplified Arabic", 48, true));
    place(Label1, core::kDisplayLabelLeft, core::kDisplayLabelTop);

    const QFont captionFont = platform::makeFont("MS Sans Serif", 19, true);
    for (const core::Letter& row : core::kLetters) {
        auto* label = new platform::Label(client);
        label->setObjectName(row.label);
        label->setFont(captionFont);
        label->setCaption(QString::fromLatin1(row.caption));
        const core::KeySlot& slot = core::kKeySlots[row.position - 1];
        place(label, slot.labelLeft, slot.labelTop);
        CaptionLabels[row.position - 1] = label;
    }

    Me = new platform::Memo(client);
    Me->setObjectName("Me");
    Me->setAccessibleName(QStringLiteral("النص text"));
    Me->setRightToLeft();
    Me->setFont(platform::makeFont("Simplified Arabic", 27, true));
    Me->setInk(Qt::black);
    setBox(Me, core::kTextArea);

    QWidget* previous = Me;
    for (const core::Letter& row : core::kLetters) {
        auto* button = new platform::BitBtn(client);
        button->setObjectName(row.button);
        button->setAccessibleName(QString(QChar(row.codePoint)) + u' ' +
                                  QString::fromLatin1(row.caption));
        button->setPicture([&row](qreal scale) { return letterPicture(row, scale); });
        const core::KeySlot& slot = core::kKeySlots[row.position - 1];
        setBox(button,
               {slot.buttonLeft, slot.buttonTop, slot.buttonWidth, core::kLetterButtonHeight});
        connect(button, &QAbstractButton::clicked, this, [this, &row] {
            // Never inside another sound: a click that gets in during one
            // (input is held back, but not every path is input) waits its turn.
            platform::whenSoundIdle(this, [this, &row] { LetterButtonClick(row); });
        });
        setTabOrder(previous, button);
        previous = button;
        LetterButtons[row.position - 1] = button;
    }

    BitBtn29 = new platform::BitBtn(client);
    BitBtn29->setObjectName("BitBtn29");
    BitBtn29->setAccessibleName(QStringLiteral("lecture read"));
    BitBtn29->setPicture([](qreal scale) { return readPicture(scale); });
    setBox(BitBtn29, core::kReadButton);
    connect(BitBtn29, &QAbstractButton::clicked, this,
            [this] { platform::whenSoundIdle(this, [this] { BitBtn29Click(); }); });
    setTabOrder(previous, BitBtn29);
}

void TForm1::LetterButtonClick(const core::Letter& row) {
    AddLetter(Me, Label1, row.recording, std::string(row.display));
}

void TForm1::BitBtn29Click() {
    if (Me->text().isEmpty())
        return;
    Me->selectAll();
    const std::string bytes = Me->bytes();
    // A close asked for meanwhile ends the reading after the recording that
    // is playing, and the window closes before the input held back with it:
    // a long text would otherwise keep the window open for minutes.
    platform::HeldInput input(windowHandle());
    {
        platform::SoundSeries reading;
        core::readText(
            bytes, [](const char* recording) { PlaySoundA(recording, nullptr, SND_FILENAME); },
            [this, &input] { return m_closeAsked || input.closeRequested(); });
    }
    if (m_closeAsked || input.closeRequested())
        close();
    else
        input.giveBack();
}

void TForm1::HelpOnHelp1Execute() {
    if (!Form2)
        return;
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
}

void TForm1::useButtonFace() {
    // Set on each widget that paints a background: after a scheme change the
    // scrolling area takes its colours from the scheme's own palette for its
    // kind, not from the window.
    const QColor face = QApplication::palette(this).color(QPalette::Button);
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(Scroller),
                       Scroller->viewport(), Scroller->widget()}) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, face);
        w->setPalette(pal);
    }
}

bool TForm1::event(QEvent* e) {
    const bool handled = QMainWindow::event(e);
    // A colour set on the window stays as the colour scheme changes: the
    // button face is set again from the new scheme.
    if (e->type() == QEvent::ApplicationPaletteChange)
        useButtonFace();
    return handled;
}

void TForm1::closeEvent(QCloseEvent* e) {
    // A close asked for while a sound plays waits until that sound has ended,
    // but not for anything after it: a reading stops there (BitBtn29Click),
    // and one started by a click held meanwhile plays nothing.
    if (platform::soundPlaying()) {
        e->ignore();
        if (!m_closeAsked) {
            m_closeAsked = true;
            platform::whenSoundIdle(this, [this] {
                if (m_closeAsked) // not closed already by the reading
                    close();
            });
        }
        return;
    }
    m_closeAsked = false;
    QMainWindow::closeEvent(e);
}
