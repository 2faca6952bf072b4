#pragma once

#include <kivworkspace/Common.h>

#include <kivui/ui/OS_ScaledView.h>

namespace kivworkspace::workspace {

/// Holds the panels of a tabbed group, or the one panel of a section. Panels are placed in pixels.
class KIVWORKSPACE_API TabPanelContainer : public kivui::ui::OS_ViewContainer
{
public:
    TabPanelContainer()
    {
        UI_SetNodeID("TabPanelContainer");
        SetIgnoreScale(true);
    }
};

} // namespace kivworkspace::workspace
