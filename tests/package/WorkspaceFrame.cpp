/*
 * Moves the first panel over with focus, then passes on the panels the source still lists.
 */
#include <kivworkspace/panelgroups/WorkspaceFrame.h>

using namespace kivworkspace::workspace;

void MovePanels(WorkspaceFrame& from, WorkspaceFrame& to)
{
    auto const panel = from.DetachTabPanel(0);
    to.AddTab(panel, /*focus=*/true);
    to.AddTabs(from.GetTabPanels());
}
