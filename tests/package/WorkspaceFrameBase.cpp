/*
 * Detaches a group's first panel and tells whether there was one.
 */
#include <kivworkspace/panelgroups/WorkspaceFrameBase.h>

using namespace kivworkspace::workspace;

bool TakeFirstPanel(WorkspaceFrameBase& group)
{
    return group.DetachTabPanel(0) != nullptr;
}
