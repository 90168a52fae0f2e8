#pragma once

// Plays a take, or a kept recording, back to the user through the program's
// own sound output; ended() comes on the window's thread.

#include <QObject>
#include <QString>

#include <memory>

namespace sound {
class PulseOutput;
}

namespace voice {

class TakePlayer final : public QObject {
    Q_OBJECT
public:
    explicit TakePlayer(QObject* parent = nullptr);
    ~TakePlayer() override;

    // False when nothing can be heard (no sound server).
    bool play(const QString& path);

signals:
    void ended();

private:
    struct Listener;
    std::unique_ptr<Listener> listener_;
    std::unique_ptr<sound::PulseOutput> output_; // after the listener: goes first
};

} // namespace voice
