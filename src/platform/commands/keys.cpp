#include "platform/commands/keys.h"

#include "core/commands.h"
#include "platform/commands/keyplace.h"

#include <QKeyEvent>

#include <string_view>

namespace platform {

char usKeyAt(std::uint32_t keycode) {
    struct Row {
        std::uint32_t first;
        std::string_view keys;
    };
    static constexpr Row kRows[] = {
        {10, "1234567890"}, {24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}};
    for (const Row& row : kRows)
        if (keycode >= row.first && keycode - row.first < row.keys.size())
            return row.keys[keycode - row.first];
    return 0;
}

std::uint16_t virtualKeyOf(const QKeyEvent& event) {
    const int key = event.key();
    // Qt's codes for Latin letters and digits are the virtual-key codes.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return static_cast<std::uint16_t>(key);
    if (key == Qt::Key_Delete)
        return core::kVkDelete;
    // A letter of another script: under a layout without a Latin group Qt
    // gives that letter even with Ctrl held, and with Alt it never looks for
    // a Latin group at all. The key's place decides then. A Latin letter with a mark (é on a French
    // keyboard) is a key of its own, as there.
    if (key > 0x7F && key < Qt::Key_Escape) {
        const auto c = static_cast<char32_t>(key);
        if (QChar::isLetter(c) && QChar::script(c) != QChar::Script_Latin)
            return static_cast<std::uint16_t>(usKeyAt(keyPlaceOf(event)));
    }
    return 0;
}

char accessCharOf(const QKeyEvent& event) {
    const std::uint16_t vk = virtualKeyOf(event);
    return vk == core::kVkDelete ? 0 : static_cast<char>(vk);
}

std::uint16_t shortcutOf(const QKeyEvent& event) {
    const std::uint16_t vk = virtualKeyOf(event);
    if (vk == 0)
        return 0;
    const Qt::KeyboardModifiers m = event.modifiers();
    return core::shortcutNumber(vk, m & Qt::ShiftModifier, m & Qt::ControlModifier,
                                m & Qt::AltModifier);
}

} // namespace platform
