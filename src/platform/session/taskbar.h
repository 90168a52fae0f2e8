#pragma once

// A second window of the program that the task bar and the window switcher
// leave out, so the program keeps one task-bar button.

class QWidget;

namespace platform {

// Marks the top-level `window`, created and not yet mapped, as one the task
// bar leaves out (_NET_WM_STATE_SKIP_TASKBAR on X11). Called as it is about to
// be shown: a window manager drops the state of a window that is withdrawn.
// The window stays an ordinary one, with no owner that it would be kept above.
// Elsewhere (Wayland) the compositor groups the windows by the app id, and
// nothing is done. On Windows the window gets an owner that is never shown.
void leaveOutOfTaskBar(QWidget* window);

} // namespace platform
