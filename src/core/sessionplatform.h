#pragma once

// Which way the program reaches the screen in a Wayland session: as a Wayland
// client of its own, or as an X client of the session's Xwayland.
//
// GNOME's compositor draws no title bars for Wayland clients and does not let
// them say where they go: natively the window gets the toolkit's own plain
// bar, opens off centre and the about window at the screen's corner. Through
// Xwayland GNOME frames, names and places the windows as on X. KWin and sway
// frame and place native windows themselves, and only natively are the
// windows drawn at the screen's own scale: there the toolkit's own order,
// Wayland first, stands.

#include <string>

namespace core {

// The toolkit's platform list (QT_QPA_PLATFORM's form: names tried in order,
// separated by ';'), or "" to leave the choice to the toolkit. Each name is
// the environment variable of that name, null when unset; waylandThere tells
// whether WAYLAND_DISPLAY names a compositor's socket that exists. A
// QT_QPA_PLATFORM the user set always stands.
std::string platformOrder(const char* qtQpaPlatform, const char* currentDesktop,
                          const char* display, const char* waylandDisplay, bool waylandThere);

} // namespace core
