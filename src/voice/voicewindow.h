#pragma once

// The recorder's window: the 28 letters in the program's order, and for the
// chosen one Record, Stop, Listen, Keep (or record again) and Back to the
// shipped voice, with a level meter while recording. Recording, trimming,
// saving and playing back all happen off the window's thread; the window
// only follows what they report.

#include "voice/capture.h"
#include "voice/userrecordings.h"

#include <QThreadPool>
#include <QWidget>

#include <array>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;

namespace voice {

class LetterTile;
class TakePlayer;

class VoiceWindow final : public QWidget {
    Q_OBJECT
public:
    explicit VoiceWindow(UserRecordings recordings = {}, QWidget* parent = nullptr);
    ~VoiceWindow() override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitHeight();

    enum class State { Idle, Starting, Recording, Saving, Playing };

    void choose(LetterTile* tile);
    void record();
    void stop();
    void listen();
    void keep();
    void backToShipped();

    void recorded(const std::vector<float>& take, bool limited);
    void saved(const core::Letter& letter, const QString& error, bool voice, bool limited);
    void inputGone(const QString& why);
    void say(const QString& text, bool warning = false);
    void refresh();
    const core::Letter& letter() const;

    UserRecordings recordings_;
    Capture* capture_;
    TakePlayer* player_;
    std::array<LetterTile*, 28> tiles_{};
    LetterTile* chosen_ = nullptr;
    State state_ = State::Idle;
    bool inputMissing_ = false;

    QLabel* status_;
    QProgressBar* level_;
    QPushButton* record_;
    QPushButton* stop_;
    QPushButton* listen_;
    QPushButton* keep_;
    QPushButton* shipped_;
    QThreadPool saver_; // last: its end waits for a take being saved
};

} // namespace voice
