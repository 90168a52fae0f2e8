#pragma once

// What the paste command asks of the clipboard.

namespace platform {

// Whether the clipboard holds text. On X11 a round trip to its owner.
bool clipboardHasText();

} // namespace platform
