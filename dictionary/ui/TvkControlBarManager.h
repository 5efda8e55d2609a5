#pragma once
// Keeps the layout of the window's tool bars in the settings store: which
// bars and buttons are shown and where each bar stands, and offers context
// menus to show or hide them. Its rules live in rules/ControlBarLayout.

#include <QObject>
#include <QString>
#include <vector>

#include "dictionary/ui/rules/ControlBarLayout.h"

class QMainWindow;
class QMenu;
class QToolBar;
class TSettingsStore;

class TTvkControlBarManager : public QObject {
    Q_OBJECT
public:
    // Manages the tool bars of `host` (the control bar) under
    // Software\<company>\<title>\<host's name>\ControlBar.
    TTvkControlBarManager(QMainWindow& host, QString company, QString title);

    std::string RegistryKey() const;

    // Reads visibility, then fits widths, then places the bars in rows by
    // their stored tops and lefts.
    void LoadLayout(const TSettingsStore& store);
    // Writes every bar's place, width and visibility and every button's.
    void SaveLayout(TSettingsStore& store) const;
    // The host's menu of bars and each bar's menu of its buttons.
    void BuildMenus();
    // Tool bars size themselves to their visible buttons here; the widths
    // stored are computed by the rules.
    void AdjustWidths() {}

    // The host's context menu (shown by the host's createPopupMenu).
    QMenu* CreateHostMenu(QWidget* parent) const;

private:
    std::vector<QToolBar*> Bars() const;
    std::vector<TToolBarState> State() const;
    void Apply(const std::vector<TToolBarState>& state);

    QMainWindow& FHost;
    QString FCompany;
    QString FTitle;
};
