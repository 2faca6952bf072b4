#include <kivworkspace/workspace/native/OS_WorkspaceFrame.h>

#include <kivworkspace/workspace/native/OS_TopLevelWindow.h>

namespace kivworkspace::workspace {

OS_WorkspaceFrame::OS_WorkspaceFrame(OS_TopLevelWindow* window, LayoutManager* layoutManager, RectT<int> const& rect)
    : mLayoutManager(layoutManager)
{
    ConstructionGuard const guard(*this);
    UI_SetNodeID("OS_WorkspaceFrame");
    UI_CreateWindow(u"Velmarch - Frame Window", window, rect, kivui::ui::WindowStyle::kChild);
    OS_Window::UI_Show(true);
}

} // namespace kivworkspace::workspace
