/*
 * Turns tool-bar states into numbers in the settings store and back. Saving and loading build the
 * value names alike, so a change on one side needs the same on the other. Loading fits the widths
 * to the visible buttons and does not read the stored Width.
 */
#include "dictionary/ui/rules/ControlBarLayout.h"

#include <algorithm>
#include <map>

#include "platform/SettingsStore.h"

std::string ControlBarRegistryKey(const std::string& company, const std::string& title,
                                  const std::string& owner, const std::string& controlBar) {
    std::string key = "Software\\";
    if (!company.empty()) key += company + "\\";
    key += title;
    if (owner.empty()) return key + "\\ControlBar";
    key += "\\" + owner;
    if (!controlBar.empty()) key += "\\" + controlBar;
    return key;
}

void AdjustWidths(std::vector<TToolBarState>& bars) {
    for (auto& bar : bars) {
        int width = 3;
        for (const auto& button : bar.Buttons)
            if (button.Visible) width += button.Width;
        bar.Width = width;
    }
}

void LoadControlBarLayout(const TSettingsStore& store, const std::string& key,
                          std::vector<TToolBarState>& bars) {
    if (!store.KeyExists(key)) return;
    for (auto& bar : bars) {
        if (const auto visible = store.ReadNumber(key, bar.Name + "Visible"))
            bar.Visible = *visible != 0;
        for (auto& button : bar.Buttons)
            if (const auto visible = store.ReadNumber(key, button.Name))
                button.Visible = *visible != 0;
    }
    AdjustWidths(bars);
    for (auto& bar : bars) {
        const auto left = store.ReadNumber(key, bar.Name + "Left");
        if (!left) continue;
        bar.Left = static_cast<int>(*left);
        if (const auto top = store.ReadNumber(key, bar.Name + "Top"))
            bar.Top = static_cast<int>(*top);
    }
}

void SaveControlBarLayout(TSettingsStore& store, const std::string& key,
                          const std::vector<TToolBarState>& bars) {
    store.CreateKey(key);
    for (const auto& bar : bars) {
        // A negative position survives the casts: -5 is stored as 4294967291 and becomes -5 again
        // on loading.
        store.WriteNumber(key, bar.Name + "Left", static_cast<std::uint32_t>(bar.Left));
        store.WriteNumber(key, bar.Name + "Top", static_cast<std::uint32_t>(bar.Top));
        store.WriteNumber(key, bar.Name + "Width", static_cast<std::uint32_t>(bar.Width));
        store.WriteNumber(key, bar.Name + "Visible", bar.Visible ? 1 : 0);
        // Button values carry no bar name, so button names have to differ across all bars under
        // one key.
        for (const auto& button : bar.Buttons)
            store.WriteNumber(key, button.Name, button.Visible ? 1 : 0);
    }
}

std::vector<std::vector<int>> ControlBarRows(const std::vector<TToolBarState>& bars) {
    // The map orders the rows by Top, and the stable sort keeps bars of equal Left in their given
    // order. Tops 0, 30, 0 with lefts 40, 0, 10 give the rows {2, 0} and {1}.
    std::map<int, std::vector<int>> byTop;
    for (int i = 0; i < static_cast<int>(bars.size()); ++i) byTop[bars[i].Top].push_back(i);
    std::vector<std::vector<int>> rows;
    for (auto& [top, row] : byTop) {
        std::stable_sort(row.begin(), row.end(),
                         [&bars](int a, int b) { return bars[a].Left < bars[b].Left; });
        rows.push_back(row);
    }
    return rows;
}
