#pragma once

#include <kivworkspace/Common.h>

#include <kivui/ui/OS_Window.h>

namespace kivworkspace::workspace {

class LayoutManager;
class OS_TopLevelWindow;

/// The child window behind a panel group. It starts shown.
class KIVWORKSPACE_API OS_WorkspaceFrame : public kivui::ui::OS_Window
{
public:
    OS_WorkspaceFrame(OS_TopLevelWindow* window, LayoutManager* layoutManager, RectT<int> const& rect);

protected:
    /// The layout manager of the window that the group was made for.
    LayoutManager* mLayoutManager;
};

} // namespace kivworkspace::workspace
