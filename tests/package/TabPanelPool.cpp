/*
 * Takes a "Notes" panel from the pool or creates one, and tells whether that worked.
 */
#include <kivworkspace/savedworkspaces/TabPanelPool.h>

using namespace kivworkspace::workspace;

bool Reuse(Workspace& workspace, WorkspaceFrameBase* group, TabPanelPool& pool)
{
    return TakeOrCreateTabPanel(workspace, group, "Notes", pool) != nullptr;
}
