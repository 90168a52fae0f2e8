/*
 * Spells a shortcut number as menu text: modifier prefixes, then the key name.
 */
#include "core/shortcuttext.h"

#include "core/commands.h"

namespace core {
namespace {

std::string keyName(std::uint16_t vk) {
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        return std::string(1, static_cast<char>(vk));
    if (vk == kVkDelete)
        return std::string(programString(StringId::DeleteKeyName));
    return {};
}

} // namespace

std::string shortcutText(std::uint16_t shortcut) {
    // Modifier bits lie above the low byte; ctrlKey('X') leaves 'X' there, giving CtrlPrefix plus
    // "X".
    std::string name = keyName(shortcut & 0xFF);
    // Unnamed keys, kNoShortcut (0) included, give no text at all.
    if (name.empty())
        return {};
    std::string text;
    if (shortcut & kShiftBit)
        text += programString(StringId::ShiftPrefix);
    if (shortcut & kCtrlBit)
        text += programString(StringId::CtrlPrefix);
    if (shortcut & kAltBit)
        text += programString(StringId::AltPrefix);
    return text + name;
}

} // namespace core
