#pragma once

// What assistive technology (a screen reader, through AT-SPI) sees of our own
// controls: the labels by their captions, and the menu bar with its menus and
// items, their states, shortcuts and actions. Qt's own controls describe
// themselves.

class QObject;

namespace platform {

// Registers the descriptions with Qt; once, before the first window shows.
void installAccessibility();

// Tells a listening screen reader that `item` was enabled or disabled.
void announceEnabledChange(QObject* item);

} // namespace platform
