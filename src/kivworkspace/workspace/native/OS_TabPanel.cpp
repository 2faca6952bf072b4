#include <kivworkspace/workspace/native/OS_TabPanel.h>

#include <kivworkspace/workspace/native/OS_WorkspaceFrame.h>

namespace kivworkspace::workspace {

OS_TabPanel::OS_TabPanel(OS_WorkspaceFrame* frame, RectT<int> const& rect, bool create)
{
    ConstructionGuard const guard(*this);
    UI_SetNodeID("OS_TabPanel");
    if (create)
        UI_CreateWindow(u"Velmarch - TabPanel Window", frame, rect, kivui::ui::WindowStyle::kChild);
}

} // namespace kivworkspace::workspace
