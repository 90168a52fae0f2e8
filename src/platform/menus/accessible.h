#pragma once

// What assistive technology (a screen reader, through AT-SPI) sees of the menu
// bar: its top-level items, their drop-downs and their items, with states,
// shortcuts and actions. Our controls' descriptions are the controls' own
// (controls/accessiblecontrols.h).

class QObject;

namespace platform {

// Registers the descriptions with Qt; once, before the first window shows.
void installMenuAccessibility();

// Tells a listening screen reader that `item` was enabled or disabled.
void announceEnabledChange(QObject* item);

} // namespace platform
