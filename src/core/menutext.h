#pragma once

// What a menu shows of an item or a top-level item, read once from its
// caption and its shortcut: the caption with its markup for drawing ('&'
// before the access key, "&&" for '&'), the caption as read, the access key
// and the shortcut's text. The bar, its style, its keys and what assistive
// technology reads of it all take these fields, and nothing else reads the
// markup.

#include "core/commands.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

struct MenuText {
    std::string marked;   // as written: '&' before the access key, "&&" for '&'
    std::string name;     // as read: without the markup
    char accessKey = 0;   // upper case; 0 when the caption has none
    std::string shortcut; // "Ctrl+X", "Suppr"; empty for none
};

MenuText menuText(std::string_view caption, std::uint16_t shortcut = kNoShortcut);

// The access key of a caption (upper case), or 0 when it has none.
char accessKey(std::string_view caption);

} // namespace core
