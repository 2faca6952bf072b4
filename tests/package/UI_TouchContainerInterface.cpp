/*
 * Reports a touch container as shown when it is pinned.
 */
#include <kivworkspace/workspace/touch/UI_TouchContainerInterface.h>

bool IsShown(kivworkspace::sharedui::UI_TouchContainerInterface const& container)
{
    return container.GetIsPinned();
}
