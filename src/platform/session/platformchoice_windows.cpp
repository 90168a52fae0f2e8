#include "platform/session/platformchoice.h"

namespace platform {

// Windows has one way to the screen, and the toolkit takes it.
void choosePlatform() {}

} // namespace platform
