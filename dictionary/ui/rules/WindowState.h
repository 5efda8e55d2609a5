#pragma once
// The dictionary window's geometry in the settings store (key
// Software\Quell\Vorda): what is read back, limited to the desktop, and what
// is written when the window closes.

#include <string>

class TSettingsStore;

struct TWindowGeometry {
    bool Maximize = false;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int LeftWidth = 0;  // width of the left panel
    bool operator==(const TWindowGeometry&) const = default;
};

struct TDesktopSize {
    int Width = 0;
    int Height = 0;
};

// The geometry stored under `key`, each value limited: Width 200 ... desktop
// width, Height 200 ... desktop height, Left 0 ... desktop width - Width,
// Top 0 ... desktop height - Height, LeftWidth W / 6 ... W - 64 (default
// W / 3; W is the window's width, the desktop's when maximized). Missing or
// mistyped values take `design`'s; a maximized window reads no geometry.
// Without the key, `design` with a left panel of W / 3.
TWindowGeometry LoadWindowGeometry(const TSettingsStore& store, const std::string& key,
                                   const TWindowGeometry& design, TDesktopSize desktop);

// Writes AppPath, AppSearch ("4124"), Maximize, the geometry unless
// maximized, and LeftWidth under `key` (the caller saves the store).
void SaveWindowGeometry(TSettingsStore& store, const std::string& key,
                        const TWindowGeometry& geometry, const std::string& programPath);

// The decimal number of the outer search message other programs send.
inline constexpr int kOuterSearchMessage = 4124;
