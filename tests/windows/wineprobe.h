#pragma once

// The Windows build's playback probe (playback_probe.exe, beside
// qirazo-sound.dll and the libraries it loads) run under Wine, in a fresh
// Wine prefix of its own, with its sound going to a PulseAudio server the
// test started: Wine's PulseAudio driver is its default driver when a server
// answers. Nothing needs a display.

#include "support/soundserver.h"

#include <QStringList>
#include <QTemporaryDir>

#include <string>
#include <vector>

class WineProbe {
public:
    // The probe as the build found it (QIRAZO_WINDOWS_BUILD), or empty.
    static std::string probePath();
    // What is missing to run it (the probe, wine, wineboot), or empty.
    static std::string missing();

    explicit WineProbe(const SoundServer& server);
    ~WineProbe(); // ends the prefix's wineserver
    WineProbe(const WineProbe&) = delete;
    WineProbe& operator=(const WineProbe&) = delete;

    // Makes the prefix (wineboot -i); false, with what went wrong, if not.
    bool makePrefix(std::string& error);

    struct Sound {
        std::string outcome; // File, DefaultSound or NoOutput
        double startMs = 0;  // on the probe's clock
        double endMs = 0;    // told heard
    };
    struct Run {
        int status = -1; // the probe's exit status; -1 when it did not end
        std::vector<Sound> sounds;
        std::string output; // what it printed, for messages
    };
    // Runs the probe in `dir` with `args` (its options and the names).
    Run run(const QStringList& args, const std::string& dir) const;

private:
    QProcessEnvironment environment() const;

    std::string socket_;
    QTemporaryDir dir_; // the prefix and a home of its own
};
