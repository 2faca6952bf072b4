#pragma once

#include <kivworkspace/panelgroups/WorkspaceFrame.h>
#include <kivworkspace/workspace/TabPanel.h>

namespace kivworkspace::workspace {

/// The tabbed or stacked group that the panel is in. Null for a closed panel, for one on a border, and for none.
inline WorkspaceFrame* TabbedFrameOf(TabPanel const* panel)
{
    return panel ? dynamic_cast<WorkspaceFrame*>(panel->GetFrame()) : nullptr;
}

/// A panel's rectangle, resized to what its group leaves the panel at a snap size. A dimension in which the snap size
/// has no preference stays as it is.
inline RectT<int> ResizedForSnapSize(RectT<int> panelRect, WorkspaceFrame const& frame, PointT<int> const& snapSize)
{
    PointT<int> tabSize = snapSize;
    frame.ConvertFrameToTabSize(tabSize);
    if (snapSize.x != 0)
        panelRect.width = tabSize.x;
    if (snapSize.y != 0)
        panelRect.height = tabSize.y;
    return panelRect;
}

} // namespace kivworkspace::workspace
