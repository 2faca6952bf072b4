/*
 * Asks a creator for a tab panel and tells whether one came back.
 */
#include <kivworkspace/workspace/TabCreator.h>

using namespace kivworkspace::workspace;

bool CanCreate(TabCreator const& creator, Workspace* workspace, WorkspaceFrameBase* group)
{
    return creator.CreateTabPanel(workspace, group) != nullptr;
}
