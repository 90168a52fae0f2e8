#pragma once

// Without a display the toolkit ends the program with abort() and a core
// dump, after several lines of its own. While the application object is being
// made, a DisplayNeeded turns that end into one line saying what is missing
// (from the display variables as they were when it was made) and exit status
// 1; what the toolkit says meanwhile is held back and passed on once the
// display is open. The line is in the user's language (core/uilanguage.h),
// from a catalogue compiled in and read only when the line is shown.

#include "core/programname.h"

#include <string>

class QTranslator;

namespace platform {

class DisplayNeeded {
public:
    // `program` is the name the line gives the program.
    explicit DisplayNeeded(std::string program = core::kProgramName);
    ~DisplayNeeded();
    DisplayNeeded(const DisplayNeeded&) = delete;
    DisplayNeeded& operator=(const DisplayNeeded&) = delete;

    // The display is open: passes on what was held back and stops watching.
    void opened();
};

// The line shown, from the variables the toolkit read to find the display
// (each null when unset), in the language of `translator` (English without
// one, or for a line it lacks).
std::string noDisplayLine(const char* platform, const char* display, const char* waylandDisplay,
                          const std::string& program = core::kProgramName,
                          const QTranslator* translator = nullptr);

// Loads the catalogue of these lines for a language of core::uiLanguage's
// ("en" needs none and loads nothing). False if it is missing.
bool loadSessionTranslation(QTranslator& translator, const std::string& language);

} // namespace platform
