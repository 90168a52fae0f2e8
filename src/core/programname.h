#pragma once

// The program's name, as it gives it to the user and to the desktop's
// services (the sound servers list its streams under it), and the id the
// desktop knows it by: its menu entry's file name, the icon name, the window
// class and the app id. The id is set once, in the top CMakeLists.txt, where
// the packaging takes it too.

namespace core {

inline constexpr char kProgramName[] = "QIRAZO";
inline constexpr char kAppId[] = QIRAZO_APP_ID;

} // namespace core
