#pragma once

// Recording from the desktop's default input through the PulseAudio client
// library (which PulseAudio and PipeWire's PulseAudio layer both serve). The
// server converts whatever the input gives to 48 kHz mono float, so the take
// needs no resampling here. Everything that waits on the server happens on
// the client library's own thread; the window only hears the outcome, as
// queued signals, and never waits.

#include <QObject>
#include <QString>

#include <cstddef>
#include <memory>
#include <vector>

namespace voice {

// A take is stopped, and kept up to there, after this long.
inline constexpr int kTakeLimitSeconds = 60;

class Capture final : public QObject {
    Q_OBJECT
public:
    explicit Capture(QObject* parent = nullptr);
    ~Capture() override;

    // Asks whether there is an input to record from; answered by available()
    // or unavailable().
    void check();
    // Records from the default input until stop() or the limit; answered by
    // started() or unavailable(), then level() as the take grows and
    // finished() at its end.
    void start();
    void stop();

signals:
    void available();
    void unavailable(const QString& why);
    void started();
    // The loudest sample of the latest piece, 0..1.
    void level(float peak);
    // `limited`: stopped by the limit rather than by stop().
    void finished(const std::vector<float>& take, bool limited);

private:
    // Asks for the default source; records from it if `record`.
    void ask(bool record);

    struct Loop;
    std::unique_ptr<Loop> loop_;
};

} // namespace voice
