#pragma once

#include <kivworkspace/Common.h>

#include <vector>

namespace kivui::ui {
class OS_Window;
}

namespace kivworkspace::workspace {

class OS_WorkspaceFrame;
class TopLevelWindow;

/// Keeps the groups and windows that a tab drag empties alive, and hidden, until the drag is over: the press that
/// started it may still be on its way through them.
class KIVWORKSPACE_API OS_TabDragger
{
public:
    enum class Feedback
    {
        kZoneChanged,
        kDropped,
        kTornOff,
        kReordered
    };

    /// Lets go of the detached windows, the last one first.
    virtual ~OS_TabDragger();

    /// Hides and keeps the group, and empties the caller's pointer.
    virtual void RemoveFrame(TopLevelWindow* window, intrusive_ptr<OS_WorkspaceFrame>& frame);
    /// Hides and keeps the window.
    virtual void RemoveWindow(TopLevelWindow* window);
    virtual void AddDetachedWindow(intrusive_ptr<kivui::ui::OS_Window> window);

    /// A hook for a subclass that accompanies a drag with sounds.
    virtual void DragFeedback(Feedback /*kind*/) {}

protected:
    OS_TabDragger();

private:
    std::vector<intrusive_ptr<kivui::ui::OS_Window>> mDetachedWindows;
};

} // namespace kivworkspace::workspace
