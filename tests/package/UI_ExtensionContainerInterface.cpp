/*
 * Tells whether an extension container has a view adapter of the operating system.
 */
#include <kivworkspace/panels/UI_ExtensionContainerInterface.h>

bool HasView(kivworkspace::sharedui::UI_ExtensionContainerInterface const& container)
{
    return container.GetOSViewAdapter() != nullptr;
}
