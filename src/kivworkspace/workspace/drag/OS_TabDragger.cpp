/*
 * Parks the groups and windows that a drag has emptied in a list, hidden beforehand by the two
 * remove calls, and releases them on destruction.
 */
#include <kivworkspace/workspace/drag/OS_TabDragger.h>

#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/native/OS_WorkspaceFrame.h>

namespace kivworkspace::workspace {

OS_TabDragger::OS_TabDragger() = default;

OS_TabDragger::~OS_TabDragger()
{
    // A vector does not promise in which order it destroys its elements, so they are popped one by
    // one.
    while (!mDetachedWindows.empty())
        mDetachedWindows.pop_back();
}

void OS_TabDragger::RemoveFrame(TopLevelWindow* /*window*/, intrusive_ptr<OS_WorkspaceFrame>& frame)
{
    frame->UI_Show(false);
    AddDetachedWindow(std::exchange(frame, nullptr));
}

void OS_TabDragger::RemoveWindow(TopLevelWindow* window)
{
    window->UI_Show(false);
    AddDetachedWindow(window);
}

void OS_TabDragger::AddDetachedWindow(intrusive_ptr<kivui::ui::OS_Window> window)
{
    mDetachedWindows.push_back(std::move(window));
}

} // namespace kivworkspace::workspace
