/*
 * Shows a tile per letter and the record, stop, listen, keep and back-to-shipped buttons, and
 * moves one take at a time through state_. Record makes it Starting, the capture's started signal
 * makes it Recording, and Saving lasts while a pool job trims and writes the take. saved() makes
 * it Idle again; Playing lasts until the player's ended signal. refresh() recomputes every button
 * from state_, inputMissing_ and whether the chosen letter has a take or kept file on disk, so
 * each handler changes state_ and then calls it.
 */
#include "voice/voicewindow.h"

#include "voice/lettertile.h"
#include "voice/takefile.h"
#include "voice/takeplayer.h"

#include "core/voicetake.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace voice {

namespace {

// The meter shows -60..0 dBFS, the range a voice moves in.
int meterValue(float peak) {
    // log10 is never taken of zero or less: such a peak shows an empty meter.
    if (peak <= 0)
        return 0;
    const double db = 20 * std::log10(double(peak));
    // -60 dB maps to 0 and 0 dB to 100. A peak of 0.1 is -20 dB, and 40 × 100 / 60 rounds to 67; a
    // peak above 1 clamps to 100.
    return std::clamp(int(std::lround((db + 60) * 100 / 60)), 0, 100);
}

QPushButton* button(const char* name, const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

VoiceWindow::VoiceWindow(UserRecordings recordings, QWidget* parent)
    : QWidget(parent), recordings_(std::move(recordings)), capture_(new Capture(this)),
      player_(new TakePlayer(this)) {
    setWindowTitle(tr("QIRAZO voice"));

    auto* intro = new QLabel(tr("Choose a letter, press Record and say it. Keep the take you like: "
                                "QIRAZO then plays your voice for that letter."),
                             this);
    intro->setObjectName(QStringLiteral("intro"));
    intro->setWordWrap(true);

    // Right to left, as the letters read, in the program's order. A grid
    // counts its columns from the right in a right-to-left window (the
    // window's direction is the application's, set with its language).
    auto* grid = new QGridLayout;
    constexpr int kColumns = 7;
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    for (const core::Letter& l : core::kLetters) {
        auto* tile = new LetterTile(l, this);
        // position counts from 1. With 7 columns, position 9 gives i = 8: row 1, one from the
        // right. That is column 5 in a left-to-right grid and column 1 in a mirrored one, which
        // still shows it second from the right.
        const int i = l.position - 1;
        const int fromRight = i % kColumns;
        grid->addWidget(tile, i / kColumns, mirrored ? fromRight : kColumns - 1 - fromRight);
        tiles_[std::size_t(i)] = tile;
        // Each tile's click passes that tile to choose(), which refuses it while a take is in
        // progress.
        connect(tile, &QToolButton::clicked, this, [this, tile] { choose(tile); });
    }

    record_ = button("record", tr("Record"), this);
    stop_ = button("stop", tr("Stop"), this);
    listen_ = button("listen", tr("Listen"), this);
    keep_ = button("keep", tr("Keep"), this);
    shipped_ = button("shipped", tr("Back to the shipped voice"), this);
    connect(record_, &QPushButton::clicked, this, &VoiceWindow::record);
    connect(stop_, &QPushButton::clicked, this, &VoiceWindow::stop);
    connect(listen_, &QPushButton::clicked, this, &VoiceWindow::listen);
    connect(keep_, &QPushButton::clicked, this, &VoiceWindow::keep);
    connect(shipped_, &QPushButton::clicked, this, &VoiceWindow::backToShipped);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {record_, stop_, listen_, keep_, shipped_})
        buttons->addWidget(b);

    level_ = new QProgressBar(this);
    level_->setObjectName(QStringLiteral("level"));
    level_->setRange(0, 100);
    level_->setTextVisible(false);
    level_->setAccessibleName(tr("Input level"));

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    status_->setWordWrap(true);
    status_->setMinimumHeight(status_->fontMetrics().lineSpacing() * 2);

    auto* column = new QVBoxLayout(this);
    column->addWidget(intro);
    column->addLayout(grid);
    column->addLayout(buttons);
    column->addWidget(level_);
    column->addWidget(status_);

    connect(capture_, &Capture::available, this, [this] {
        // Only a return from a missing input clears the warning line and re-enables Record; a
        // repeated available report does nothing.
        if (inputMissing_) {
            inputMissing_ = false;
            say({});
            refresh();
        }
    });
    connect(capture_, &Capture::unavailable, this, &VoiceWindow::inputGone);
    // Recording begins only when the capture says so; until then the window stays Starting.
    connect(capture_, &Capture::started, this, [this] {
        state_ = State::Recording;
        say(tr("Recording %1: say the letter, then press Stop.").arg(LetterTile::name(letter())));
        refresh();
    });
    connect(capture_, &Capture::level, this,
            [this](float peak) { level_->setValue(meterValue(peak)); });
    connect(capture_, &Capture::finished, this, &VoiceWindow::recorded);
    connect(player_, &TakePlayer::ended, this, [this] {
        if (state_ == State::Playing)
            state_ = State::Idle;
        refresh();
    });

    for (LetterTile* t : tiles_)
        t->setOwnVoice(recordings_.hasKept(t->letter()));
    // chosen_ is null until choose() runs, and refresh() reads it, so the first tile is chosen
    // here before anything refreshes.
    tiles_[0]->setChecked(true);
    choose(tiles_[0]);
    // Whether there is a microphone at all is known before the first press,
    // and a microphone plugged in later is noticed.
    capture_->check();
    auto* recheck = new QTimer(this);
    connect(recheck, &QTimer::timeout, this, [this] {
        if (inputMissing_ && state_ == State::Idle)
            capture_->check();
    });
    // Every three seconds the capture is checked again, but only while no input is known and
    // nothing is in progress.
    recheck->start(3000);
}

VoiceWindow::~VoiceWindow() {
    // The saving job uses this window and writes a take file. Waiting first lets it finish, so the
    // take it writes is also removed below.
    saver_.waitForDone();
    // Takes never kept are not left behind.
    for (LetterTile* t : tiles_)
        recordings_.discardTake(t->letter());
}

bool VoiceWindow::event(QEvent* e) {
    const bool done = QWidget::event(e);
    if (e->type() == QEvent::LayoutRequest)
        fitHeight();
    return done;
}

void VoiceWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    fitHeight();
}

// The wrapped lines (the introduction, longer in French and Arabic, and the
// status line) take the height they need at the window's width; a window's
// minimum does not count that, and the letters would give up the difference.
// So the minimum height is what the whole needs at the present width.
void VoiceWindow::fitHeight() {
    if (layout() == nullptr)
        return;
    const int needed = layout()->totalHeightForWidth(width());
    // Raising the minimum to what the wrapped lines need at this width keeps the tiles from being
    // squeezed; a result of zero or less changes nothing.
    if (needed > 0 && minimumHeight() != needed)
        setMinimumHeight(needed);
}

const core::Letter& VoiceWindow::letter() const {
    return chosen_->letter();
}

void VoiceWindow::choose(LetterTile* tile) {
    // While a take is starting, recording or being saved, a click on another tile is undone and
    // chosen_ stays. Playing does not block a new choice.
    if (state_ == State::Recording || state_ == State::Starting || state_ == State::Saving) {
        // The letter being recorded stays the chosen one.
        chosen_->setChecked(true);
        return;
    }
    chosen_ = tile;
    // With no input, the warning about it stays on the status line instead of the letter's voice.
    if (!inputMissing_)
        say((recordings_.hasKept(letter()) ? tr("%1 is played in your voice.")
                                           : tr("%1 is played in the shipped voice."))
                .arg(LetterTile::name(letter())));
    refresh();
}

void VoiceWindow::refresh() {
    const bool idle = state_ == State::Idle;
    const bool take = recordings_.hasTake(letter());
    const bool kept = recordings_.hasKept(letter());
    record_->setText(take ? tr("Record again") : tr("Record"));
    record_->setEnabled(idle && !inputMissing_);
    stop_->setEnabled(state_ == State::Recording || state_ == State::Starting);
    listen_->setEnabled(idle && (take || kept));
    keep_->setEnabled(idle && take);
    shipped_->setEnabled(idle && kept);
    chosen_->setOwnVoice(kept);
    if (state_ != State::Recording)
        level_->setValue(0);
}

void VoiceWindow::say(const QString& text, bool warning) {
    // A line reads in the window's direction even when it begins with a
    // letter of the other ("ب (B) is played ..."): a mark of that direction
    // leads it then.
    const QString line = text.isEmpty() || text.isRightToLeft() == isRightToLeft()
                             ? text
                             : (isRightToLeft() ? QChar(0x200F) : QChar(0x200E)) + text; // RLM, LRM
    // A warning is escaped and shown in bold as rich text; anything else is plain text, so markup
    // in it shows as typed.
    status_->setText(warning ? QStringLiteral("<b>%1</b>").arg(line.toHtmlEscaped()) : line);
    status_->setTextFormat(warning ? Qt::RichText : Qt::PlainText);
}

void VoiceWindow::record() {
    if (state_ != State::Idle || inputMissing_)
        return;
    // The folder must exist before a take can be written; if it can't be made, nothing starts and
    // state_ stays Idle.
    if (!recordings_.makeFolder()) {
        say(tr("Your recordings cannot be saved in %1.").arg(recordings_.folder()), true);
        return;
    }
    state_ = State::Starting;
    refresh();
    capture_->start();
}

void VoiceWindow::stop() {
    if (state_ == State::Recording || state_ == State::Starting)
        capture_->stop();
}

void VoiceWindow::inputGone(const QString& why) {
    inputMissing_ = true;
    // Only a take in progress is abandoned; Saving and Playing carry on to their own end.
    if (state_ == State::Starting || state_ == State::Recording)
        state_ = State::Idle;
    say(why, true);
    refresh();
}

void VoiceWindow::recorded(const std::vector<float>& take, bool limited) {
    if (state_ != State::Recording && state_ != State::Starting)
        return;
    state_ = State::Saving;
    say(tr("Trimming and saving the take..."));
    refresh();
    const core::Letter& l = letter();
    // The path is worked out here, on the window's thread; the job only trims, writes and posts
    // its outcome back.
    const QString path = recordings_.takePath(l);
    saver_.start([this, &l, path, take, limited] {
        const std::vector<std::int16_t> kept = core::keptTake(take, core::kTakeRate);
        // An empty trimmed take means no voice: nothing is written, the error stays empty and
        // voice is false.
        const QString error = kept.empty() ? QString() : writeTake(path, kept);
        // saved() runs queued on the window's thread, since the job runs on a pool thread.
        QMetaObject::invokeMethod(
            this,
            [this, &l, error, voice = !kept.empty(), limited] { saved(l, error, voice, limited); },
            Qt::QueuedConnection);
    });
}

void VoiceWindow::saved(const core::Letter& l, const QString& error, bool voice, bool limited) {
    state_ = State::Idle;
    if (!error.isEmpty()) {
        say(tr("The take could not be saved: %1").arg(error), true);
    } else if (!voice) {
        // Nothing was written, so this removes any earlier take of the letter.
        recordings_.discardTake(l);
        say(tr("Nothing was heard in that take. Record again, a little closer to the "
               "microphone."),
            true);
    } else if (limited) {
        // A take that ran to the limit is kept as it is, up to there.
        recordings_.keep(l);
        say(tr("The take was stopped after one minute and kept up to there."));
    } else {
        say(tr("Listen to the take, then keep it or record again."));
    }
    refresh();
}

void VoiceWindow::listen() {
    // An unkept take is played in preference to the kept recording.
    const QString path = recordings_.hasTake(letter()) ? recordings_.takePath(letter())
                                                       : recordings_.keptPath(letter());
    if (!player_->play(path)) {
        say(tr("Nothing can be heard: no sound server answers."), true);
        return;
    }
    state_ = State::Playing;
    refresh();
}

void VoiceWindow::keep() {
    // Keeping renames the take onto the kept name, replacing any earlier recording.
    if (!recordings_.keep(letter())) {
        say(tr("The take could not be kept in %1.").arg(recordings_.folder()), true);
        return;
    }
    say(tr("Kept: QIRAZO now plays your voice for %1.").arg(LetterTile::name(letter())));
    refresh();
}

void VoiceWindow::backToShipped() {
    // Fails only when a kept file exists and cannot be removed; the take is discarded either way.
    if (!recordings_.backToShipped(letter())) {
        say(tr("Your recording could not be removed from %1.").arg(recordings_.folder()), true);
        return;
    }
    say(tr("%1 is played in the shipped voice again.").arg(LetterTile::name(letter())));
    refresh();
}

} // namespace voice
