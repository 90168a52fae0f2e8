#include "core/menutext.h"

#include "core/shortcuttext.h"

namespace core {

MenuText menuText(std::string_view caption, std::uint16_t shortcut) {
    MenuText text{std::string(caption), {}, 0, shortcutText(shortcut)};
    text.name.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') {
            text.name += caption[i];
            continue;
        }
        if (i + 1 == caption.size())
            break; // a '&' with nothing to mark
        const char c = caption[++i];
        text.name += c;
        // "&&" is the character itself; the first single '&' marks the key.
        if (c != '&' && text.accessKey == 0)
            text.accessKey = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return text;
}

char accessKey(std::string_view caption) {
    return menuText(caption).accessKey;
}

} // namespace core
