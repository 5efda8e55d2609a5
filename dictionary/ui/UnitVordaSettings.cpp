// The dictionary window's settings: its geometry and the preferences in the
// settings store, the render options the preferences give, and where the
// reader left off.

#include <QApplication>
#include <QScreen>
#include <QSplitter>

#include "dictionary/ui/LookupPanel.h"
#include "dictionary/ui/SearchLineEdit.h"
#include "dictionary/ui/UnitVorda.h"
#include "dictionary/ui/rules/StoredHistory.h"
#include "dictionary/ui/rules/WindowState.h"

namespace {

// The window's size at the first start: room for the tool bars in two rows,
// a word list of a dozen entries and an article beside it.
constexpr int kDesignWidth = 720;
constexpr int kDesignHeight = 520;

TDesktopSize DesktopSize() {
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    return {desktop.width(), desktop.height()};
}

}  // namespace

void TFormVorda::LoadWindowState() {
    const TDesktopSize desktop = DesktopSize();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const int width = std::min(kDesignWidth, desktop.Width);
    const int height = std::min(kDesignHeight, desktop.Height);
    const TWindowGeometry design{
        false,    (desktop.Width - width) / 2, (desktop.Height - height) / 2, width, height,
        width / 3};
    const TWindowGeometry g = LoadWindowGeometry(FStore, kVordaKey, design, desktop);
    resize(g.Width, g.Height);
    move(available.left() + g.Left, available.top() + g.Top);
    if (g.Maximize) setWindowState(windowState() | Qt::WindowMaximized);
    FSplitterLeftRight->setSizes({g.LeftWidth, std::max(1, g.Width - g.LeftWidth)});
    FPreference.LoadFromRegistry(FStore);
}

void TFormVorda::SaveWindowState() {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect normal = isMaximized() ? normalGeometry() : geometry();
    const QList<int> sizes = FSplitterLeftRight->sizes();
    const TWindowGeometry g{isMaximized(),
                            pos().x() - available.left(),
                            pos().y() - available.top(),
                            normal.width(),
                            normal.height(),
                            sizes.isEmpty() ? 0 : sizes.first()};
    FStore.Reload();
    SaveWindowGeometry(FStore, kVordaKey, g, FPaths.ProgramPath.toStdString());
    FPreference.SaveToRegistry(FStore);
    if (FContext.Loaded) {
        TStoredHistory history{FPaths.DictionaryPath.toStdString(), {}, {}};
        if (FCurrentArticle >= 0) history.LastHeadword = FDictionary.HeadwordText(FCurrentArticle);
        for (const auto& entry : FLookup->History().Entries())
            history.Headwords.push_back(entry.Headword);
        SaveStoredHistory(FStore, kVordaKey, history);
    }
}

void TFormVorda::RestoreWhereLeftOff() {
    const std::optional<TStoredHistory> stored = LoadStoredHistory(FStore, kVordaKey);
    if (!stored || stored->Dictionary != FPaths.DictionaryPath.toStdString()) return;
    // Headwords, not numbers: a rebuilt dictionary's articles may have moved.
    const auto articleOf = [this](const std::string& headword) {
        const TNearest found = FDictionary.FindNearest(TMainDictionary::NormalizeKey(headword));
        return found.Exact ? found.Article : -1;
    };
    for (auto entry = stored->Headwords.rbegin(); entry != stored->Headwords.rend(); ++entry)
        if (const int article = articleOf(*entry); article >= 0) FLookup->AddToHistory(article);
    const int last = stored->LastHeadword.empty() ? -1 : articleOf(stored->LastHeadword);
    if (last < 0) return;
    GotoArticle(last, 0, 0, std::string(), false, true, false);
    // The reader starts by typing, as at any start.
    FLookup->SearchLine().setFocus();
}
