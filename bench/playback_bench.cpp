// Readings on real sound servers, as the program plays them: each server
// (PulseAudio; PipeWire through its PulseAudio layer) is started headless with
// a null sink whose monitor is recorded, and a reading of 20 recordings of
// known constant levels and lengths is played so many times, with a busy loop
// per core or without. Printed per server and load:
//   broken     recordings heard in more than one piece, or shorter than their file,
//              alike by two recorders of the sink; apart: those in readings
//              during which the machine stalled for 20 ms or more
//              (support/stallprobe.h), and those the recorders heard differently;
//   silence    between two recordings of a reading: median, 95th percentile, worst;
//   returned   how long before the sink had played the end of a reading's last
//              recording the call returned (median, worst).
//
//   bench_playback [readings per case, default 5] [case: pulseaudio, pulseaudio_busy,
//                                                  pipewire or pipewire_busy; default all]

#include "platform/sound/playbackgate.h"
#include "platform/sound/playsound.h"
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

    // Two recorders, each a client of its own: a recording broken alike in
    // both was broken in the sink; one heard differently was lost on the way
    // to a recorder. Breaks in a reading during which the machine stalled for
    // 20 ms or more are counted apart: no client can prevent those.
    int broken = 0;
    int brokenInStall = 0;
    int misheard = 0;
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
        realTime = realTime && stalls.realTime();
        const bool stalled = stalls.worstLateMs() >= kMachineStallMs;
        early.push_back(std::chrono::duration<double, std::milli>(
                            sound::PulseOutputProbe::stats(output).toldEarly)
                            .count());
        std::vector<std::vector<capture::Heard>> heard;
        for (const auto& path : paths)
            heard.push_back(capture::heard(capture::read(path), kTolerance));
        for (std::size_t p = 1; p < heard[0].size(); ++p)
            silences.push_back(static_cast<double>(heard[0][p].silenceBefore) * 1000.0 / kRate);
        int brokenHere = 0;
        if (heard[0].size() != kLetters || heard[1].size() != kLetters) {
            brokenHere = kLetters; // recordings merged or lost: all counted
            broken += stalled ? 0 : kLetters;
            brokenInStall += stalled ? kLetters : 0;
        } else {
            for (std::size_t i = 0; i < kLetters; ++i) {
                const int n = static_cast<int>(i);
                if (heard[0][i].whole(framesOf(n)) && heard[1][i].whole(framesOf(n)))
                    continue;
                ++brokenHere;
                if (heard[0][i] != heard[1][i])
                    ++misheard;
                else
                    ++(stalled ? brokenInStall : broken);
            }
        }
        std::fprintf(
            stderr,
            "reading %d: %d recordings broken; worst wake-up %.1f ms late, %.0f ms stolen\n", r,
            brokenHere, stalls.worstLateMs(), stalls.stolenMs());
        if (brokenHere > 0)
            for (std::size_t k = 0; k < paths.size(); ++k)
                std::fprintf(stderr, "  recorder %zu: %s\n", k,
                             capture::describe(heard[k], kRate).c_str());
    }
    output.release();
    std::printf("%-10s %-5s: %d readings of %d: %d recordings broken, %d more in readings with a "
                "stall of the machine, %d heard differently by the recorders; silence median "
                "%.1f ms, p95 %.1f ms, worst %.1f ms; last call returned before the end: median "
                "%.1f ms, worst %.1f ms\n",
                SoundServer::name(kind), busy ? "busy" : "idle", readings, kLetters, broken,
                brokenInStall, misheard, percentile(silences, 0.5), percentile(silences, 0.95),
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
