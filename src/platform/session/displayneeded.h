#pragma once

// Without a display the toolkit ends the program with abort() and a core
// dump, after several lines of its own. While the application object is being
// made, a DisplayNeeded turns that end into one line saying what is missing
// (from the display variables as they were when it was made) and exit status
// 1; what the toolkit says meanwhile is held back and passed on once the
// display is open.

#include <string>

namespace platform {

class DisplayNeeded {
public:
    DisplayNeeded();
    ~DisplayNeeded();
    DisplayNeeded(const DisplayNeeded&) = delete;
    DisplayNeeded& operator=(const DisplayNeeded&) = delete;

    // The display is open: passes on what was held back and stops watching.
    void opened();
};

// The line shown, from the variables the toolkit read to find the display
// (each null when unset).
std::string noDisplayLine(const char* platform, const char* display, const char* waylandDisplay);

} // namespace platform
