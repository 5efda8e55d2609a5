/*
 * Reads the window's geometry from the settings store, limited to the desktop, and writes it back
 * at the close. Loading starts from the design values and replaces them step by step, later limits
 * depending on earlier results. Saving creates the key whose existence tells the next load that
 * there is something to read.
 */
#include "dictionary/ui/rules/WindowState.h"

#include "dictionary/engine/UnitPreference.h"
#include "platform/SettingsStore.h"

TWindowGeometry LoadWindowGeometry(const TSettingsStore& store, const std::string& key,
                                   const TWindowGeometry& design, TDesktopSize desktop) {
    TWindowGeometry g = design;
    const bool stored = store.KeyExists(key);
    g.Maximize = stored && TPreference::ReadBoolean(store, key, "Maximize", false);
    if (stored && !g.Maximize) {
        g.Width =
            TPreference::ReadClampedInteger(store, key, "Width", 200, design.Width, desktop.Width);
        g.Height = TPreference::ReadClampedInteger(store, key, "Height", 200, design.Height,
                                                   desktop.Height);
        // Width and Height must be settled first, as they set the upper limits here: a width of
        // 640 on a desktop of 1024 allows Left up to 384.
        g.Left = TPreference::ReadClampedInteger(store, key, "Left", 0, design.Left,
                                                 desktop.Width - g.Width);
        g.Top = TPreference::ReadClampedInteger(store, key, "Top", 0, design.Top,
                                                desktop.Height - g.Height);
    }
    // The left panel is measured against the width the window will really have. For 640 its range
    // is 106 to 576, with 213 as the default.
    const int w = g.Maximize ? desktop.Width : g.Width;
    g.LeftWidth =
        stored ? TPreference::ReadClampedInteger(store, key, "LeftWidth", w / 6, w / 3, w - 64)
               : w / 3;
    return g;
}

void SaveWindowGeometry(TSettingsStore& store, const std::string& key,
                        const TWindowGeometry& geometry, const std::string& programPath) {
    store.CreateKey(key);
    store.WriteString(key, "AppPath", programPath);
    store.WriteString(key, "AppSearch", std::to_string(kOuterSearchMessage));
    store.WriteNumber(key, "Maximize", geometry.Maximize ? 1 : 0);
    // When maximized, the position and size from an earlier save stay in the store untouched.
    if (!geometry.Maximize) {
        store.WriteNumber(key, "Left", static_cast<std::uint32_t>(geometry.Left));
        store.WriteNumber(key, "Top", static_cast<std::uint32_t>(geometry.Top));
        store.WriteNumber(key, "Width", static_cast<std::uint32_t>(geometry.Width));
        store.WriteNumber(key, "Height", static_cast<std::uint32_t>(geometry.Height));
    }
    store.WriteNumber(key, "LeftWidth", static_cast<std::uint32_t>(geometry.LeftWidth));
}
