/*
 * Hands one tab creator per panel to the application, each with the name for its menu item. The
 * constructor does all the work, and this class adds no state of its own.
 */
#include "LibraryPanels.h"

#include <kivworkspace/panels/ConsolePanel.h>
#include <kivworkspace/panels/DebugMonitorPanel.h>
#include <kivworkspace/panels/ProgressPanel.h>
#include <kivworkspace/panels/ThemeColorEditorPanel.h>
#include <kivworkspace/panels/ThreadPanel.h>

#include <QMenu>

namespace workbench {

LibraryPanels::LibraryPanels(Application& application)
{
    using namespace kivworkspace::sharedui;

    QMenu& menu = application.GetWindowMenu();
    // Comes first, so that it divides these items from those already in the menu.
    menu.addSeparator();
    application.AddPanel(menu, "Progress Panel", std::make_unique<ProgressPanel::TabCreator>());
    application.AddPanel(menu, "Console", std::make_unique<ConsolePanel::TabCreator>(), Qt::Key_F12);
    application.AddPanel(menu, "Debug Monitor", DebugMonitorPanel::CreateTabCreator());
    application.AddPanel(menu, "Threads", std::make_unique<ThreadPanel::TabCreator>());
    application.AddPanel(menu, "Theme Color Test", std::make_unique<ThemeColorEditorPanel_TabCreator>());
}

} // namespace workbench
