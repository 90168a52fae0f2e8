// Readings through the Windows build under Wine, heard through a PulseAudio
// server of the benchmark's own: the silence between recordings and the
// recordings heard broken, for the program's waveOut output and for the
// system's PlaySoundA called on a thread per recording, with the same
// recordings and the same recorder.
//
//   bench_windows_playback [READINGS]      (default 5, readings of 10)

#include "support/capture.h"
#include "support/soundserver.h"
#include "support/testreading.h"
#include "support/wavwriter.h"
#include "wineprobe.h"

#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace testreading;

int main(int argc, char** argv) {
    const int readings = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    constexpr int kCount = 10;
    if (const std::string missing = WineProbe::missing(); !missing.empty()) {
        std::fprintf(stderr, "%s\n", missing.c_str());
        return 1;
    }
    SoundServer server(SoundServer::Kind::PulseAudio);
    if (!server.start()) {
        std::fprintf(stderr, "PulseAudio did not start\n");
        return 1;
    }
    WineProbe wine(server);
    std::string error;
    if (!wine.makePrefix(error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    QTemporaryDir dir;
    QStringList names;
    for (int i = 0; i < kCount; ++i) {
        testwav::writeWav16(dir.filePath(QString::fromStdString(nameOf(i))).toStdString(), kRate, 1,
                            std::vector<std::int16_t>(framesOf(i), levelOf(i)));
        names << QString::fromStdString(nameOf(i));
    }
    const std::string capture = dir.filePath("capture.raw").toStdString();

    struct Way {
        const char* label;
        QStringList options;
    };
    for (const Way& way :
         {Way{"waveOut (qirazo-sound.dll)", {}}, Way{"PlaySoundA on a thread", {"--playsound"}}}) {
        std::vector<double> silences;
        int broken = 0;
        int missed = 0;
        for (int r = 0; r < readings; ++r) {
            server.startRecording(capture);
            QThread::msleep(300);
            const WineProbe::Run run = wine.run(way.options + names, dir.path().toStdString());
            server.stopRecording();
            const auto heard = capture::heard(capture::read(capture), kTolerance);
            // Pieces of one level are one recording; a recording heard not
            // at all, or more than once, spoils the order.
            if (run.status != 0 || heard.size() != static_cast<std::size_t>(kCount)) {
                ++missed;
                continue;
            }
            for (int i = 0; i < kCount; ++i) {
                const auto& h = heard[static_cast<std::size_t>(i)];
                if (!h.whole(framesOf(i)))
                    ++broken;
                if (i > 0)
                    silences.push_back(static_cast<double>(h.silenceBefore) * 1000.0 / kRate);
            }
        }
        std::sort(silences.begin(), silences.end());
        auto at = [&](double q) {
            return silences.empty() ? 0.0
                                    : silences[static_cast<std::size_t>(
                                          q * static_cast<double>(silences.size() - 1))];
        };
        std::printf("%s, %d readings of %d: silence between recordings median %.1f ms, p95 %.1f "
                    "ms, worst %.1f ms; %d recordings heard broken; %d readings not heard in "
                    "order\n",
                    way.label, readings, kCount, at(0.5), at(0.95), at(1.0), broken, missed);
    }
    return 0;
}
