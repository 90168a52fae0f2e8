#pragma once

// Where a key goes first, for the filters that watch the keys of the whole
// program (the menu bar's and the action manager's).

class QWidget;

namespace platform {

// The widget of `window` that a key goes to first: its focus widget, or the
// window itself. A key that this widget passes on and ignores travels on to
// its parents, and filters watching the whole program must not act twice.
QWidget* firstReceiver(QWidget* window);

} // namespace platform
