// Readings on real sound servers, as the program plays them: each server
// (PulseAudio; PipeWire through its PulseAudio layer) is started headless with
// a null sink whose monitor is recorded, and a reading of 20 recordings of
// known constant levels and lengths is played so many times, with a busy loop
// per core or without. Printed per server and load:
//   pieces     recordings heard in more than one piece, or shorter than their file;
//   silence    between two recordings of a reading: median, 95th percentile, worst;
//   returned   how long before the sink had played the end of a reading's last
//              recording the call returned (median, worst).
//
//   bench_playback [readings per case, default 5] [case: pulseaudio, pulseaudio_busy,
//                                                  pipewire or pipewire_busy; default all]

#include "platform/playbackgate.h"
#include "platform/playsound.h"
#include "pulseoutputprobe.h"
#include "sound/pulseoutput.h"
#include "support/capture.h"
#include "support/soundserver.h"
#include "support/stallprobe.h"
#include "support/testreading.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace testreading;

void writeLevel(const std::string& path, std::int16_t level, std::size_t frames) {
    auto put = [](std::ofstream& out, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.put(static_cast<char>(v >> (8 * i)));
    };
    const auto n = static_cast<std::uint32_t>(frames);
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    put(out, 36 + n * 2, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);
    put(out, 1, 2);
    put(out, 1, 2);
    put(out, kRate, 4);
    put(out, kRate * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out.write("data", 4);
    put(out, n * 2, 4);
    for (std::uint32_t i = 0; i < n; ++i)
        put(out, static_cast<std::uint16_t>(level), 2);
}

double percentile(std::vector<double> v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

// Which recordings of a reading are not heard as exactly one piece of their
// full length; each is described on stderr, where in the recording it broke.
std::vector<bool> brokenRecordings(const std::vector<capture::Piece>& got, int reading,
                                   int recorder) {
    std::vector<bool> out(kLetters, false);
    for (int i = 0; i < kLetters; ++i) {
        std::vector<const capture::Piece*> mine;
        for (const auto& p : got)
            if (std::abs(p.level - levelOf(i)) <= kTolerance)
                mine.push_back(&p);
        if (mine.size() == 1 && mine.front()->frames == framesOf(i))
            continue;
        out[i] = true;
        std::fprintf(stderr, "reading %d, recorder %d, recording %d (%zu frames):", reading,
                     recorder, i, framesOf(i));
        for (const auto* p : mine)
            std::fprintf(stderr, " [at %zu: %zu frames, %zu silent before]", p->start, p->frames,
                         p->silenceBefore);
        std::fprintf(stderr, "\n");
    }
    return out;
}

void runCase(SoundServer::Kind kind, bool busy, int readings, const QTemporaryDir& dir) {
    SoundServer server(kind);
    if (!SoundServer::installed(kind) || !server.start()) {
        std::printf("%-10s %-5s: server not available\n", SoundServer::name(kind),
                    busy ? "busy" : "idle");
        return;
    }
    server.useFromThisProcess();
    static sound::PulseOutput output;
    platform::setSoundBackend(&output);
    output.release();
    PlaySoundA("r0.wav", nullptr, SND_FILENAME); // connects

    // Two recorders, each a client of its own: a recording broken in both
    // was broken in the sink; one broken in one recording only was lost on
    // the way to that recorder.
    int broken = 0;
    int brokenInOne = 0;
    std::vector<double> silences;
    std::vector<double> early; // the last recording's call returned so long before its end
    std::vector<double> worstLate, stolen;
    bool realTime = true;
    const std::vector<std::string> paths{dir.filePath("capture0.raw").toStdString(),
                                         dir.filePath("capture1.raw").toStdString()};
    for (int r = 0; r < readings; ++r) {
        server.startRecording(paths);
        // The server may set its cycle anew when a recorder joins.
        QThread::msleep(500);
        StallProbe stalls;
        {
            std::unique_ptr<BusyCores> spin;
            if (busy)
                spin = std::make_unique<BusyCores>();
            const platform::SoundSeries reading;
            for (int i = 0; i < kLetters; ++i)
                PlaySoundA(nameOf(i).c_str(), nullptr, SND_FILENAME);
        }
        server.stopRecording();
        stalls.stop();
        worstLate.push_back(stalls.worstLateMs());
        stolen.push_back(stalls.stolenMs());
        if (!stalls.realTime())
            realTime = false;
        early.push_back(std::chrono::duration<double, std::milli>(
                            sound::PulseOutputProbe::stats(output).toldEarly)
                            .count());
        std::vector<std::vector<bool>> bad;
        for (std::size_t k = 0; k < paths.size(); ++k) {
            const auto got = capture::pieces(capture::read(paths[k]), kTolerance);
            bad.push_back(brokenRecordings(got, r, static_cast<int>(k)));
            if (k == 0)
                for (std::size_t p = 1; p < got.size(); ++p)
                    silences.push_back(static_cast<double>(got[p].silenceBefore) * 1000.0 / kRate);
        }
        std::fprintf(stderr,
                     "reading %d: %td and %td recordings broken; worst wake-up %.1f ms late, %.0f "
                     "ms stolen\n",
                     r, std::count(bad[0].begin(), bad[0].end(), true),
                     std::count(bad[1].begin(), bad[1].end(), true), stalls.worstLateMs(),
                     stalls.stolenMs());
        for (int i = 0; i < kLetters; ++i) {
            if (bad[0][i] && bad[1][i])
                ++broken;
            else if (bad[0][i] || bad[1][i])
                ++brokenInOne;
        }
    }
    output.release();
    std::printf("%-10s %-5s: %d readings of %d: %d recordings broken (and %d in one recorder "
                "only); silence median %.1f ms, p95 %.1f ms, worst %.1f ms; last call returned "
                "before the end: median %.1f ms, worst %.1f ms\n",
                SoundServer::name(kind), busy ? "busy" : "idle", readings, kLetters, broken,
                brokenInOne, percentile(silences, 0.5), percentile(silences, 0.95),
                percentile(silences, 1.0), percentile(early, 0.5), percentile(early, 1.0));
    std::printf("%-10s %-5s: a %s thread woke late by at most (per reading) median %.1f ms, p95 "
                "%.1f ms, worst %.1f ms; stolen by the host per reading: median %.0f ms, worst "
                "%.0f ms\n",
                SoundServer::name(kind), busy ? "busy" : "idle",
                realTime ? "real-time" : "(not real-time)", percentile(worstLate, 0.5),
                percentile(worstLate, 0.95), percentile(worstLate, 1.0), percentile(stolen, 0.5),
                percentile(stolen, 1.0));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int readings = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    for (int i = 0; i < kLetters; ++i)
        writeLevel(dir.filePath(QString::fromStdString(nameOf(i))).toStdString(), levelOf(i),
                   framesOf(i));
    std::printf("stream buffer %d ms, request every %d ms\n", sound::kBufferMs, sound::kRequestMs);
    const std::string only = argc > 2 ? argv[2] : "";
    for (auto kind : {SoundServer::Kind::PulseAudio, SoundServer::Kind::PipeWire})
        for (bool busy : {false, true}) {
            const std::string name =
                std::string(kind == SoundServer::Kind::PulseAudio ? "pulseaudio" : "pipewire") +
                (busy ? "_busy" : "");
            if (only.empty() || only == name)
                runCase(kind, busy, readings, dir);
        }
    return 0;
}
