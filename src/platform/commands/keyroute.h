#pragma once

// Where a key goes first, for the filters that watch the keys of the whole
// program (the menu bar's and the action manager's).

class QObject;
class QWidget;

namespace platform {

// `watched` as a widget, when a key event reaching it there reaches the first
// widget it is delivered to in its window (the window's focus widget, or the
// window itself); otherwise nullptr. A key that widget passes on and ignores
// travels on to its parents, and filters watching the whole program must act
// once, where it is delivered first.
QWidget* firstKeyReceiver(QObject* watched);

} // namespace platform
