/*
 * Runs the cross-built playback probe under Wine, in a prefix inside this object's temporary
 * folder, with its sound sent to the test's PulseAudio server. missing() gives why the probe
 * cannot run, or an empty string when it can. makePrefix prepares the prefix and run starts the
 * probe, gathering its output and its parsed sound lines. Each call here takes its settings from
 * environment(), so wineboot, wine and wineserver all find the same prefix and server.
 */
#include "wineprobe.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

bool onPath(const char* program) {
    return !QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty();
}

} // namespace

std::string WineProbe::probePath() {
    return QIRAZO_WINDOWS_BUILD "/src/app/playback_probe.exe";
}

std::string WineProbe::missing() {
    if (!QFileInfo::exists(QString::fromStdString(probePath())))
        return probePath() + " is not built";
    // wine is needed by run, wineboot by makePrefix and wineserver by the destructor.
    if (!onPath("wine") || !onPath("wineboot") || !onPath("wineserver"))
        return "Wine is not installed";
    return {};
}

WineProbe::WineProbe(const SoundServer& server) : socket_(server.socketPath()) {}

WineProbe::~WineProbe() {
    // The prefix's own server, which would linger a few seconds; -k ends
    // that one, found by the prefix, and no other.
    QProcess p;
    p.setProcessEnvironment(environment());
    p.start("wineserver", {"-k"});
    p.waitForFinished(10000);
}

QProcessEnvironment WineProbe::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString dir = dir_.path();
    env.insert("WINEPREFIX", dir + "/prefix");
    env.insert("HOME", dir);
    env.insert("WINEDEBUG", "-all");
    // No Mono or Gecko installer: nothing here needs them.
    env.insert("WINEDLLOVERRIDES", "mscoree,mshtml=");
    // The unix: form points Wine's PulseAudio client at the test server's socket rather than the
    // session's own server.
    env.insert("PULSE_SERVER", QString::fromStdString("unix:" + socket_));
    // With no display named, Wine has none to open windows on.
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    return env;
}

bool WineProbe::makePrefix(std::string& error) {
    if (!dir_.isValid()) {
        error = "no temporary folder";
        return false;
    }
    QProcess p;
    p.setProcessEnvironment(environment());
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start("wineboot", {"-i"});
    // The first boot of a new prefix is allowed up to three minutes; on failure the merged output
    // goes into error.
    if (!p.waitForFinished(180000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        p.waitForFinished();
        error = "wineboot -i failed: " + p.readAll().toStdString();
        return false;
    }
    return true;
}

WineProbe::Run WineProbe::run(const QStringList& args, const std::string& dir) const {
    QProcess p;
    p.setProcessEnvironment(environment());
    p.setWorkingDirectory(QString::fromStdString(dir));
    p.start("wine", QStringList{QString::fromStdString(probePath())} + args);
    Run run;
    // A probe that runs past two minutes is killed, and run.status is then left as Run sets it, as
    // it is for a crash.
    const bool ended = p.waitForFinished(120000);
    if (!ended) {
        p.kill();
        p.waitForFinished();
    }
    run.output = p.readAllStandardOutput().toStdString();
    const std::string errors = p.readAllStandardError().toStdString();
    if (!errors.empty())
        run.output.append("[stderr] ").append(errors);
    if (ended && p.exitStatus() == QProcess::NormalExit)
        run.status = p.exitCode();
    // Matches the probe's "sound INDEX OUTCOME START END" lines, one per line thanks to the
    // multiline option, with \r? for Windows line ends. For example, "sound 2 File 812.4 1310.9"
    // becomes {"File", 812.4, 1310.9}. The index is not kept, so sounds stay in output order.
    static const QRegularExpression line(R"(^sound (\d+) (\w+) ([\d.]+) ([\d.]+)\r?$)",
                                         QRegularExpression::MultilineOption);
    auto it = line.globalMatch(QString::fromStdString(run.output));
    while (it.hasNext()) {
        const auto m = it.next();
        run.sounds.push_back(
            {m.captured(2).toStdString(), m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return run;
}
