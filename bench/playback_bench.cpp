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
#include "support/testreading.h"

#include <QCoreApplication>
#include <QTemporaryDir>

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

    int broken = 0;
    std::vector<double> silences;
    std::vector<double> early; // the last recording's call returned so long before its end
    for (int r = 0; r < readings; ++r) {
        const std::string capturePath = dir.filePath("capture.raw").toStdString();
        server.startRecording(capturePath);
        {
            std::unique_ptr<BusyCores> spin;
            if (busy)
                spin = std::make_unique<BusyCores>();
            const platform::SoundSeries reading;
            for (int i = 0; i < kLetters; ++i)
                PlaySoundA(nameOf(i).c_str(), nullptr, SND_FILENAME);
        }
        server.stopRecording();
        early.push_back(std::chrono::duration<double, std::milli>(
                            sound::PulseOutputProbe::stats(output).toldEarly)
                            .count());
        const auto got = capture::pieces(capture::read(capturePath), 2);
        // Match pieces to recordings by level; every recording that is not
        // exactly one piece of its full length counts as broken.
        for (int i = 0; i < kLetters; ++i) {
            int count = 0;
            std::size_t frames = 0;
            for (const auto& p : got)
                if (std::abs(p.level - levelOf(i)) <= 2) {
                    ++count;
                    frames = p.frames;
                }
            if (count != 1 || frames != framesOf(i))
                ++broken;
        }
        for (std::size_t p = 1; p < got.size(); ++p)
            silences.push_back(static_cast<double>(got[p].silenceBefore) * 1000.0 / kRate);
    }
    output.release();
    std::printf("%-10s %-5s: %d readings of %d: %d recordings broken; silence median %.1f ms, "
                "p95 %.1f ms, worst %.1f ms; last call returned before the end: median %.1f ms, "
                "worst %.1f ms\n",
                SoundServer::name(kind), busy ? "busy" : "idle", readings, kLetters, broken,
                percentile(silences, 0.5), percentile(silences, 0.95), percentile(silences, 1.0),
                percentile(early, 0.5), percentile(early, 1.0));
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
