// The dictionary window's settings: its geometry and the preferences in the
// settings store, and the render options the preferences give.

#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>

#include "dictionary/ui/UnitVorda.h"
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
}
