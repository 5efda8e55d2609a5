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

class QAction;
class QWidget;

// A command of `owner`, named, with its caption translated in the context
// of `owner`'s class, shortcut (may be "") and hint: the short part as
// tooltip, the part after "|" for the status line.
QAction* MakeAction(QWidget& owner, const char* name, const char* caption, const char* shortcut,
                    const char* hint);
