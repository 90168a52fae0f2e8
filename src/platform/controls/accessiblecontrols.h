#pragma once

// What assistive technology (a screen reader, through AT-SPI) sees of our own
// controls: a label as static text named by its caption, and a window made of
// a plain widget as a window. Qt's own controls describe themselves; the menu
// bar's description is the menus' (menus/accessible.h).

namespace platform {

// Registers the descriptions with Qt; once, before the first window shows.
void installControlAccessibility();

} // namespace platform
