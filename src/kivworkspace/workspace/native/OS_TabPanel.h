#pragma once

#include <kivworkspace/Common.h>

#include <kivui/ui/OS_ScaledView.h>

namespace kivworkspace::workspace {

class OS_WorkspaceFrame;

/// The child window behind a tab panel. It starts hidden.
class KIVWORKSPACE_API OS_TabPanel : public kivui::ui::OS_ScaledView
{
public:
    /// Without `create` the panel has no window until its class gives it one.
    OS_TabPanel(OS_WorkspaceFrame* frame, RectT<int> const& rect, bool create);
};

} // namespace kivworkspace::workspace
