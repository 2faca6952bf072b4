/*
 * Fills the Window menu with commands for moving the focus, maximizing a panel group and switching
 * the theme. The commands hold the workspace by reference and look up the panel or theme when they
 * run, not when the menu is built.
 */
#include "WindowCommands.h"

#include <kivworkspace/panelgroups/WorkspaceFrame.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/WorkspaceUtils.h>

#include <QMenu>

namespace workbench {

namespace {

using kivui::ui::Theme;

// Works on the group of the panel touched last. Nothing happens when there is no such panel, or
// when its frame is not a ws::WorkspaceFrame.
void ToggleMaximized(ws::Workspace& workspace)
{
    ws::TabPanel* const panel = workspace.GetLastTouchedTabPanel();
    if (auto* const group = panel ? dynamic_cast<ws::WorkspaceFrame*>(panel->GetFrame()) : nullptr)
        ws::WorkspaceUtils::ToggleThisFrameMaximizationState(workspace, group);
}

void ToggleLightTheme()
{
    // The brightness is set first, so that whoever is notified reads the new theme.
    Theme::Get().SetBrightness(Theme::Get().IsLight() ? Theme::kDarkBrightness : Theme::kLightBrightness);
    Theme::NotifyThemeChanged();
}

} // namespace

WindowCommands::WindowCommands(Application& application)
{
    QMenu& menu = application.GetWindowMenu();
    ws::Workspace& workspace = application.GetWorkspace();
    auto const moveFocus = [&workspace](bool forward) {
        return [&workspace, forward] { ws::WorkspaceUtils::ChangeFocusTabPanel(workspace, forward); };
    };

    application.AddCommand(menu, "Next Panel", moveFocus(/*forward=*/true), Qt::Key_F6);
    application.AddCommand(menu, "Previous Panel", moveFocus(/*forward=*/false), Qt::SHIFT | Qt::Key_F6);
    application.AddCommand(
        menu, "Maximize or Restore Panel Group", [&workspace] { ToggleMaximized(workspace); }, Qt::CTRL | Qt::Key_M);

    QAction* const light = application.AddCommand(menu, "&Light Theme", ToggleLightTheme);
    light->setCheckable(true);
    // The check mark is read from the theme each time the menu opens, so it is right even if the
    // theme was set elsewhere.
    QObject::connect(&menu, &QMenu::aboutToShow, light, [light] { light->setChecked(Theme::Get().IsLight()); });
}

} // namespace workbench
