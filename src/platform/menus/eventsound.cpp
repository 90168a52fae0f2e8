/*
 * Hands each event sound to a replaceable function, and to the desktop's player while none is set.
 */
#include "platform/menus/eventsound.h"

#include "platform/menus/desktopsound.h"

#include <utility>

namespace platform {
namespace {

EventSoundFunction g_function = nullptr;

} // namespace

EventSoundFunction setEventSoundFunction(EventSoundFunction function) {
    return std::exchange(g_function, function);
}

void playEventSound(const char* eventId) {
    (g_function ? g_function : playDesktopSound)(eventId);
}

} // namespace platform
