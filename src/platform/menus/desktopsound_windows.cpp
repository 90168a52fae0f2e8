#include "platform/menus/desktopsound.h"

#include "platform/menus/eventsound.h"

#include <windows.h>

#include <mmsystem.h>

#include <cstring>

namespace platform {

// The events of the sound scheme (Control Panel, Sound, Sounds) that stand
// for the freedesktop ones. An event the scheme leaves silent stays silent:
// no default sound is played for it. A new sound replaces the one playing.
void playDesktopSound(const char* eventId) {
    const char* alias = nullptr;
    if (std::strcmp(eventId, kMenuPopupSound) == 0)
        alias = "MenuPopup";
    else if (std::strcmp(eventId, kMenuCommandSound) == 0)
        alias = "MenuCommand";
    if (alias)
        sndPlaySoundA(alias, SND_ASYNC | SND_NODEFAULT);
}

} // namespace platform
