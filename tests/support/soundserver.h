#pragma once

// A real sound server for one test program: PulseAudio, or PipeWire with its
// PulseAudio layer, started headless with a private runtime directory and a
// null sink at 48 kHz, 16-bit stereo, whose monitor is recorded with parec.
// Everything it starts runs in a process group of its own and is ended by
// that group's id, never by name.

#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

class SoundServer {
public:
    enum class Kind { PulseAudio, PipeWire };

    // Whether the programs for `kind` are installed (and parec and pactl).
    static bool installed(Kind kind);
    static const char* name(Kind kind);

    explicit SoundServer(Kind kind);
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    // Starts the server and waits until it answers and has its null sink.
    bool start();
    // Ends the server at once (SIGKILL to its process group).
    void kill();
    bool running() const;

    // The null sink made at start, the default until another is made so.
    static constexpr const char* kSink = "qirazo_test";
    // Another null sink like it (headphones plugged in), and taking one away
    // again (unplugged).
    bool addSink(const std::string& name);
    bool removeSink(const std::string& name);
    bool setDefaultSink(const std::string& name);

    // Points this process's sound clients at the server (PULSE_SERVER and
    // XDG_RUNTIME_DIR).
    void useFromThisProcess() const;

    // Records a sink's monitor (the first sink's unless named), raw s16le
    // stereo 48 kHz, into `path`; waits until the recording runs.
    bool startRecording(const std::string& path, const std::string& sink = kSink);
    // The same with one recorder per path, each a client of its own: what
    // one recorder misses and another hears was lost on the way to that
    // recorder, not in the sink.
    bool startRecording(const std::vector<std::string>& paths, const std::string& sink = kSink);
    // Stops recording once everything up to now has been written.
    void stopRecording();

    std::string runtimeDir() const { return dir_.path().toStdString(); }
    std::string socketPath() const;

private:
    bool pactl(const QStringList& args, QString* out = nullptr) const;
    QProcessEnvironment environment() const;

    Kind kind_;
    QTemporaryDir dir_;
    std::unique_ptr<QProcess> server_;
    struct Recorder {
        std::unique_ptr<QProcess> process;
        std::string path;
    };
    std::vector<Recorder> recorders_;
};

// A process per core that spins, for as long as it lives.
class BusyCores {
public:
    BusyCores();
    ~BusyCores();
    BusyCores(const BusyCores&) = delete;
    BusyCores& operator=(const BusyCores&) = delete;

private:
    std::vector<std::unique_ptr<QProcess>> spinners_;
};
