#pragma once
// The commands of the dictionary window: name, category, caption, shortcut
// and hint (the short part is the tooltip, the part after "|" the status
// line's text). Menus, context menus and tool buttons only point to them.

#include <vector>

struct TActionRow {
    const char* Name;
    const char* Category;
    const char* Caption;
    const char* Shortcut;
    const char* Hint;
};

const std::vector<TActionRow>& VordaActionTable();
