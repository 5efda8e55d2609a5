#pragma once
// The tool-bar layout keeper's rules: the settings key it uses, the values
// it reads and writes for each tool bar and button, and the widths it fits.
// The window applies the result to its real tool bars.

#include <string>
#include <vector>

class TSettingsStore;

struct TToolButtonState {
    std::string Name;
    bool Visible = true;
    int Width = 0;  // the button's width in pixels
};

struct TToolBarState {
    std::string Name;
    bool Visible = true;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    std::vector<TToolButtonState> Buttons;
};

// "Software\<company>\<title>\<owner>\<controlBar>": the company part is
// left out when empty; without an owner the last two parts are "ControlBar";
// without a control bar its part is left out.
std::string ControlBarRegistryKey(const std::string& company, const std::string& title,
                                  const std::string& owner, const std::string& controlBar);

// Each tool bar's width becomes 3 plus the widths of its visible buttons.
void AdjustWidths(std::vector<TToolBarState>& bars);

// Reads the layout under `key`: first the visibility of every tool bar
// ("<bar>Visible") and button ("<button>"), then the widths are fitted, then
// each bar's "<bar>Left" and "<bar>Top" (a bar without a readable Left keeps
// its place; a missing Top keeps only its top). Values that cannot be read
// change nothing; without the key nothing changes.
void LoadControlBarLayout(const TSettingsStore& store, const std::string& key,
                          std::vector<TToolBarState>& bars);

// Writes every bar's Left, Top, Width and Visible and every button's
// visibility under `key` (the caller saves the store).
void SaveControlBarLayout(TSettingsStore& store, const std::string& key,
                          const std::vector<TToolBarState>& bars);

// The bars' indices in rows: bars of equal Top share a row, rows from the
// top down, bars in a row from the left.
std::vector<std::vector<int>> ControlBarRows(const std::vector<TToolBarState>& bars);
