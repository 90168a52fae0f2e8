#pragma once

// Where the program's top-level windows stand: centred on the primary screen,
// frame and all.
//
// The frame a window manager puts around a window is known only once it has
// framed it, and it can settle in steps (the borders, then the title bar).
// Some managers frame a window without moving it, and then no event tells.
// So for ten seconds after its first showing (a loaded desktop can be slow to
// frame) the window is looked at every 50 ms and on every move, resize and
// activation, and centred again whenever its frame has edges it was not yet
// centred for.

class QWidget;

namespace platform {

// Centres `window` now, before it exists (so that one started minimised
// keeps that place), again at its first showing unless it is minimised then
// (moving it would bring it out of that state), and while its frame settles
// unless it is maximised or minimised by then. Lasts as long as the window.
void keepCentredOnScreen(QWidget* window);

} // namespace platform
