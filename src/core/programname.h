#pragma once

// The program's name, as it gives it to the user and to the desktop's
// services (the sound servers list its streams under it), its version, and
// the id the desktop knows it by: its menu entry's file name, the icon name,
// the window class and the app id. The version and the id are set once, in
// the top CMakeLists.txt, where the packaging takes them too.

namespace core {

inline constexpr char kProgramName[] = "QIRAZO";
inline constexpr char kVersion[] = QIRAZO_VERSION; // in the title and the about window
inline constexpr char kAppId[] = QIRAZO_APP_ID;

} // namespace core
