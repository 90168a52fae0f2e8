#pragma once

// How whoever started the program asked its main window to appear: minimised,
// maximised or as it is.

#include <Qt>

namespace platform {

// Read from the command line on Linux (the X11 conventions), from the
// process's start-up information on Windows.
Qt::WindowState launchState(int argc, char** argv);

} // namespace platform
