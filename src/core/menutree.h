#pragma once

// The menu bar's three menus as the action manager describes them. An item
// names its action by its command and may carry a caption of its own; what a
// caption's markup means is read in menutext.h.

#include "core/commands.h"

#include <array>
#include <span>
#include <string_view>

namespace core {

struct MenuItemDef {
    Command command;
    std::string_view caption; // empty: the action's caption
};

struct TopItemDef {
    std::string_view caption; // '&' marks the access key given by the bar
    std::span<const MenuItemDef> items;
};

inline constexpr std::array<MenuItemDef, 1> kFileItems = {{{Command::Exit, "خروج &exit"}}};
inline constexpr std::array<MenuItemDef, 6> kEditionItems = {{
    {Command::Cut, {}},
    {Command::Copy, {}},
    {Command::Paste, {}},
    {Command::SelectAll, {}},
    {Command::Undo, {}},
    {Command::Delete, {}},
}};
inline constexpr std::array<MenuItemDef, 1> kAboutItems = {{{Command::About, "About  qirazo"}}};

// In item order; the bar lays them out from its right edge. ABOUT has no
// access key: A is left free.
inline constexpr std::array<TopItemDef, 3> kMenuTree = {{
    {"&FILE", kFileItems},
    {"&EDITION", kEditionItems},
    {"ABOUT", kAboutItems},
}};

// The caption an item shows: its own, else its action's.
constexpr std::string_view itemCaption(const MenuItemDef& item) {
    return item.caption.empty() ? actionOf(item.command).caption : item.caption;
}

} // namespace core
