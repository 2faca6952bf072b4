/*
 * Tells whether a tab dragger has a frame to drop on.
 */
#include <kivworkspace/workspace/drag/TabDragger.h>

using namespace kivworkspace::workspace;

bool HasTarget(TabDragger const& dragger)
{
    return dragger.GetDropTargetFrame() != nullptr;
}
