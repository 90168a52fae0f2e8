#include "support/soundserver.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <cstdlib>
#include <thread>
#include <unistd.h>

namespace {

QString sinkArguments(const QString& name) {
    return QString("sink_name=%1 rate=48000 format=s16le channels=2").arg(name);
}

bool onPath(const char* program) {
    return !QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty();
}

// Every process started here leads a group of its own, so that it and
// whatever it starts can be ended together by the group's id.
void ownGroup(QProcess& p) {
    p.setChildProcessModifier([] { ::setpgid(0, 0); });
}

void endGroup(QProcess& p, int signal) {
    if (p.state() == QProcess::NotRunning)
        return;
    const auto pid = static_cast<pid_t>(p.processId());
    if (pid > 0)
        ::kill(-pid, signal);
    if (!p.waitForFinished(5000)) {
        ::kill(-pid, SIGKILL);
        p.waitForFinished(5000);
    }
}

// PipeWire and its session manager run inside a private D-Bus session; the
// script ends them all when it is told to end.
constexpr const char* kPipeWireScript = R"(
pipewire & a=$!
sleep 0.3
wireplumber & b=$!
pipewire-pulse & c=$!
trap 'kill $a $b $c 2>/dev/null; exit 0' TERM INT
wait
)";

} // namespace

bool SoundServer::installed(Kind kind) {
    if (!onPath("parec") || !onPath("pactl"))
        return false;
    if (kind == Kind::PulseAudio)
        return onPath("pulseaudio");
    return onPath("pipewire") && onPath("pipewire-pulse") && onPath("wireplumber") &&
           onPath("dbus-run-session");
}

const char* SoundServer::name(Kind kind) {
    return kind == Kind::PulseAudio ? "PulseAudio" : "PipeWire";
}

SoundServer::SoundServer(Kind kind) : kind_(kind) {}

SoundServer::~SoundServer() {
    stopRecording();
    if (server_)
        endGroup(*server_, SIGTERM);
}

std::string SoundServer::socketPath() const {
    return runtimeDir() + "/pulse/native";
}

QProcessEnvironment SoundServer::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString dir = dir_.path();
    env.insert("XDG_RUNTIME_DIR", dir);
    env.insert("HOME", dir);
    env.insert("XDG_CONFIG_HOME", dir + "/config");
    env.insert("XDG_STATE_HOME", dir + "/state");
    env.insert("PULSE_SERVER", QString::fromStdString("unix:" + socketPath()));
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    env.remove("PIPEWIRE_REMOTE");
    return env;
}

bool SoundServer::pactl(const QStringList& args, QString* out) const {
    QProcess p;
    p.setProcessEnvironment(environment());
    p.start("pactl", args);
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished();
        return false;
    }
    if (out)
        *out = QString::fromLocal8Bit(p.readAllStandardOutput());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool SoundServer::start() {
    if (!dir_.isValid())
        return false;
    server_ = std::make_unique<QProcess>();
    server_->setProcessEnvironment(environment());
    server_->setStandardOutputFile(QProcess::nullDevice());
    ownGroup(*server_);
    if (kind_ == Kind::PulseAudio) {
        server_->setStandardErrorFile(QProcess::nullDevice());
        // Without rewinds: when a stream starts, the sink would otherwise
        // render again what it had rendered ahead, which a sound card plays
        // but the monitor has already passed on, so the recording would lose
        // the start of a sound that was in fact heard.
        server_->start("pulseaudio",
                       {"-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit", "-L",
                        "module-null-sink norewinds=1 " + sinkArguments(kSink), "-L",
                        "module-native-protocol-unix auth-anonymous=1"});
    } else {
        server_->setStandardErrorFile(QProcess::nullDevice());
        server_->start("dbus-run-session", {"--", "sh", "-c", kPipeWireScript});
    }
    if (!server_->waitForStarted(5000))
        return false;

    // Wait for the server to answer on its socket.
    bool up = false;
    for (int i = 0; i < 100 && !up; ++i) {
        if (server_->state() == QProcess::NotRunning)
            return false;
        up = QFileInfo::exists(QString::fromStdString(socketPath())) && pactl({"info"});
        if (!up)
            QThread::msleep(50);
    }
    if (!up)
        return false;
    if (kind_ == Kind::PipeWire) {
        if (!addSink(kSink) || !setDefaultSink(kSink))
            return false;
    }
    // The sink must exist and be the default before a client connects.
    for (int i = 0; i < 100; ++i) {
        QString info;
        if (pactl({"get-default-sink"}, &info) && info.trimmed() == kSink)
            return true;
        QThread::msleep(50);
    }
    return false;
}

void SoundServer::kill() {
    stopRecording();
    if (server_)
        endGroup(*server_, SIGKILL);
}

bool SoundServer::running() const {
    return server_ && server_->state() != QProcess::NotRunning;
}

bool SoundServer::addSink(const std::string& name) {
    QStringList args{"load-module", "module-null-sink"};
    if (kind_ == Kind::PulseAudio)
        args << "norewinds=1"; // as the first sink, see start()
    return pactl(args + sinkArguments(QString::fromStdString(name)).split(' '));
}

bool SoundServer::removeSink(const std::string& name) {
    QString modules;
    if (!pactl({"list", "short", "modules"}, &modules))
        return false;
    const QString mine = "sink_name=" + QString::fromStdString(name);
    for (const QString& line : modules.split('\n')) {
        const QStringList fields = line.split('\t');
        if (fields.size() >= 3 && fields[1] == "module-null-sink" &&
            fields[2].split(' ').contains(mine))
            return pactl({"unload-module", fields[0]});
    }
    return false;
}

bool SoundServer::setDefaultSink(const std::string& name) {
    return pactl({"set-default-sink", QString::fromStdString(name)});
}

void SoundServer::useFromThisProcess() const {
    setenv("PULSE_SERVER", ("unix:" + socketPath()).c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtimeDir().c_str(), 1);
}

bool SoundServer::startRecording(const std::string& path, const std::string& sink) {
    return startRecording(std::vector<std::string>{path}, sink);
}

bool SoundServer::startRecording(const std::vector<std::string>& paths, const std::string& sink) {
    stopRecording();
    for (const auto& path : paths) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(environment());
        p->setStandardOutputFile(QString::fromStdString(path));
        p->setStandardErrorFile(QProcess::nullDevice());
        ownGroup(*p);
        // Small fragments, so that stopping loses little of the end.
        p->start("parec", {"-d", QString::fromStdString(sink + ".monitor"), "--raw",
                           "--format=s16le", "--rate=48000", "--channels=2", "--latency-msec=40"});
        if (!p->waitForStarted(5000))
            return false;
        recorders_.push_back({std::move(p), path});
    }
    // Running once the first silence has arrived.
    for (const auto& r : recorders_) {
        bool running = false;
        for (int i = 0; i < 200 && !running; ++i) {
            if (r.process->state() == QProcess::NotRunning)
                return false;
            running = QFileInfo(QString::fromStdString(r.path)).size() > 0;
            if (!running)
                QThread::msleep(10);
        }
        if (!running)
            return false;
    }
    return true;
}

void SoundServer::stopRecording() {
    if (recorders_.empty())
        return;
    // A sound that has just been heard may still be in the server's buffers
    // (the stream, the sink, the recorder's fragments), and on a loaded
    // machine the server may be late with it: stop once each recording has
    // grown by more than all of those, as the sink plays on in real time,
    // rather than after a fixed time.
    constexpr qint64 kEnough = 48000 * 4 * 400 / 1000; // 400 ms
    std::vector<qint64> from;
    for (const auto& r : recorders_)
        from.push_back(QFileInfo(QString::fromStdString(r.path)).size());
    for (std::size_t k = 0; k < recorders_.size(); ++k) {
        const auto& r = recorders_[k];
        for (int i = 0; i < 500 && r.process->state() != QProcess::NotRunning; ++i) {
            if (QFileInfo(QString::fromStdString(r.path)).size() >= from[k] + kEnough)
                break;
            QThread::msleep(10);
        }
    }
    for (auto& r : recorders_)
        endGroup(*r.process, SIGINT);
    recorders_.clear();
}

BusyCores::BusyCores() {
    const unsigned n = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < n; ++i) {
        auto p = std::make_unique<QProcess>();
        ownGroup(*p);
        p->start("sh", {"-c", "while :; do :; done"});
        p->waitForStarted(5000);
        spinners_.push_back(std::move(p));
    }
}

BusyCores::~BusyCores() {
    for (auto& p : spinners_)
        endGroup(*p, SIGKILL);
}
