/*
 * Starts a file on a sound::PulseOutput with a Listener as its end callback. That callback is
 * turned into the ended() signal, posted to the player's own thread whichever thread reports the
 * end.
 */
#include "voice/takeplayer.h"

#include "sound/pulseoutput.h"

#include <QFile>
#include <QMetaObject>

namespace voice {

struct TakePlayer::Listener final : core::SoundListener {
    TakePlayer* owner;
    explicit Listener(TakePlayer* o) : owner(o) {}
    void soundEnded(bool) override {
        QMetaObject::invokeMethod(owner, [o = owner] { emit o->ended(); }, Qt::QueuedConnection);
    }
};

TakePlayer::TakePlayer(QObject* parent)
    : QObject(parent), listener_(std::make_unique<Listener>(this)),
      output_(std::make_unique<sound::PulseOutput>()) {}

TakePlayer::~TakePlayer() = default;

bool TakePlayer::play(const QString& path) {
    const auto start = output_->start(QFile::encodeName(path).constData(), *listener_, false);
    // Only NoOutput counts as a failure; every other outcome returns true.
    return start.outcome != core::SoundStart::Outcome::NoOutput;
}

} // namespace voice
