/*
 * Converts between the host's live tool bars and a list of TToolBarState, which the layout rules
 * load, save and arrange in rows. State reads the bars into that list and Apply writes it back;
 * both rely on Bars and Buttons giving the same order, since entries are matched by position and
 * not by name. LoadLayout therefore needs the bars and their buttons to be in the host already.
 * The menus bypass the list and switch bars and actions directly, so a later SaveLayout picks up
 * the choices from the live widgets.
 */
#include "dictionary/ui/TvkControlBarManager.h"

#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

#include "platform/SettingsStore.h"

namespace {

// The tool buttons of a bar: the bar's actions that hold a named button.
std::vector<std::pair<QAction*, QWidget*>> Buttons(QToolBar* bar) {
    // The object name is what State records for a button, so widgets without one, such as
    // separators, are left out.
    std::vector<std::pair<QAction*, QWidget*>> out;
    for (QAction* action : bar->actions())
        if (QWidget* button = bar->widgetForAction(action);
            button && !button->objectName().isEmpty())
            out.emplace_back(action, button);
    return out;
}

QString ButtonText(QWidget* button) {
    auto* tool = qobject_cast<QToolButton*>(button);
    if (!tool) return button->objectName();
    QAction* action = tool->defaultAction();
    // The text of an icon-only button is not on screen, so the tool tip describes it better; the
    // object name is the last resort.
    if (!tool->text().isEmpty() && tool->toolButtonStyle() != Qt::ToolButtonIconOnly)
        return tool->text();
    if (action && !action->toolTip().isEmpty()) return action->toolTip();
    return button->objectName();
}

}  // namespace

TTvkControlBarManager::TTvkControlBarManager(QMainWindow& host, QString company, QString title)
    : QObject(&host), FHost(host), FCompany(std::move(company)), FTitle(std::move(title)) {
    setObjectName("ControlBarManager");
}

std::string TTvkControlBarManager::RegistryKey() const {
    return ControlBarRegistryKey(FCompany.toStdString(), FTitle.toStdString(),
                                 FHost.objectName().toStdString(), "ControlBar");
}

std::vector<QToolBar*> TTvkControlBarManager::Bars() const {
    std::vector<QToolBar*> bars;
    // Bars docked at other sides, or nested deeper in the host, are not managed.
    for (QToolBar* bar : FHost.findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly))
        if (FHost.toolBarArea(bar) == Qt::TopToolBarArea) bars.push_back(bar);
    return bars;
}

std::vector<TToolBarState> TTvkControlBarManager::State() const {
    std::vector<TToolBarState> state;
    for (QToolBar* bar : Bars()) {
        TToolBarState s;
        s.Name = bar->objectName().toStdString();
        // isHidden tells whether the bar itself was hidden. isVisible would also be false while
        // the host is not yet shown, and every bar would be recorded as hidden.
        s.Visible = !bar->isHidden();
        s.Left = bar->x();
        s.Top = bar->y();
        // Visibility is taken from the action, because a tool bar shows and hides its widgets
        // through their actions.
        for (const auto& [action, button] : Buttons(bar))
            s.Buttons.push_back({button->objectName().toStdString(), action->isVisible(),
                                 button->sizeHint().width()});
        state.push_back(std::move(s));
    }
    ::AdjustWidths(state);
    return state;
}

void TTvkControlBarManager::Apply(const std::vector<TToolBarState>& state) {
    const std::vector<QToolBar*> bars = Bars();
    // Both loops stop at the shorter list, so surplus bars or buttons keep their visibility.
    for (std::size_t i = 0; i < bars.size() && i < state.size(); ++i) {
        bars[i]->setVisible(state[i].Visible);
        const auto buttons = Buttons(bars[i]);
        for (std::size_t j = 0; j < buttons.size() && j < state[i].Buttons.size(); ++j)
            buttons[j].first->setVisible(state[i].Buttons[j].Visible);
    }
    // The bars in rows by their stored places.
    for (QToolBar* bar : bars) FHost.removeToolBar(bar);
    // Rows {0, 2} and {1} put bars 0 and 2 on the first line, then a break, then bar 1. A break
    // before the first row would have nothing to separate, hence the flag.
    bool first = true;
    for (const auto& row : ControlBarRows(state)) {
        if (!first) FHost.addToolBarBreak(Qt::TopToolBarArea);
        first = false;
        for (const int i : row) {
            FHost.addToolBar(Qt::TopToolBarArea, bars[static_cast<std::size_t>(i)]);
            // removeToolBar has hidden the bar, so its visibility must be set again after it is
            // added back.
            bars[static_cast<std::size_t>(i)]->setVisible(
                state[static_cast<std::size_t>(i)].Visible);
        }
    }
}

void TTvkControlBarManager::LoadLayout(const TSettingsStore& store) {
    const std::string key = RegistryKey();
    // Without a stored key the host keeps the arrangement it was built with.
    if (!store.KeyExists(key)) return;
    // Loading starts from the live bars, in the order by which Apply matches them.
    std::vector<TToolBarState> state = State();
    LoadControlBarLayout(store, key, state);
    Apply(state);
}

void TTvkControlBarManager::SaveLayout(TSettingsStore& store) const {
    SaveControlBarLayout(store, RegistryKey(), State());
}

// Builds a new menu on each call, with ticks as the bars stand at that moment. The parent owns it;
// with a null parent the caller must delete it.
QMenu* TTvkControlBarManager::CreateHostMenu(QWidget* parent) const {
    auto* menu = new QMenu(parent);
    for (QToolBar* bar : Bars()) {
        QAction* item =
            menu->addAction(bar->windowTitle().isEmpty() ? bar->toolTip() : bar->windowTitle());
        item->setCheckable(true);
        item->setChecked(!bar->isHidden());
        // Connected after setChecked, so that setting the first tick does not itself switch the
        // bar.
        connect(item, &QAction::toggled, bar, &QToolBar::setVisible);
    }
    return menu;
}

void TTvkControlBarManager::BuildMenus() {
    for (QToolBar* bar : Bars()) {
        bar->setToolTip(bar->windowTitle());
        bar->setContextMenuPolicy(Qt::CustomContextMenu);
        // The menu is built anew at each request, so its ticks are current. Each call of
        // BuildMenus adds another connection, so it should run once per set of bars.
        connect(bar, &QToolBar::customContextMenuRequested, bar, [bar](const QPoint& at) {
            QMenu menu(bar);
            for (const auto& [action, button] : Buttons(bar)) {
                QAction* item = menu.addAction(ButtonText(button));
                item->setCheckable(true);
                item->setChecked(action->isVisible());
                // A plain copy, since before C++20 a lambda cannot capture a structured binding.
                QAction* shown = action;
                connect(item, &QAction::toggled, bar, [shown](bool on) { shown->setVisible(on); });
            }
            // exec returns only when the menu closes, so the menu can live on the stack.
            menu.exec(bar->mapToGlobal(at));
        });
    }
}
