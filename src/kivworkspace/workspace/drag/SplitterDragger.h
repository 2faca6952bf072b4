#pragma once

#include <kivworkspace/layout/LayoutManager.h>
#include <kivworkspace/workspace/Workspace.h>
#include <kivworkspace/workspace/drag/Tracker.h>

namespace kivworkspace::workspace {

/// Tells the host and the UI layer, for as long as it lives, that the user drags a splitter of the window.
class KIVWORKSPACE_API Workspace::NotifySplitterDragBeginAndEnd
{
public:
    NotifySplitterDragBeginAndEnd(Workspace* workspace, TopLevelWindow* window);
    ~NotifySplitterDragBeginAndEnd();

private:
    Workspace* mWorkspace;
    intrusive_ptr<TopLevelWindow> mWindow;
    kivui::ui::UI_NodeManager::NotifyUserResizing mResizing;
};

/// Drags the splitter bars at a point or within a rectangle, both in the window's coordinates. The bars stay where the
/// last move put them, also when the drag is cancelled. Where there is no bar, the drag does not begin.
class KIVWORKSPACE_API SplitterDragger : public Tracker
{
public:
    SplitterDragger(TopLevelWindow* window, PointT<int> const& point);
    SplitterDragger(TopLevelWindow* window, RectT<int> const& rect);
    ~SplitterDragger() override;

    void Begin(PointT<int> const& point, bool* done) override;
    void Continue(PointT<int> const& point, kivui::ui::KeyboardEvent const* key) override;
    void End() override;
    void DoKeyEvent(kivui::ui::KeyboardEvent const& event) override;

private:
    /// Null once the window has closed.
    LayoutManager* GetLayoutManager() const;

    kivcore::utility::WeakRef<TopLevelWindow> mWindow;
    kivcore::utility::ScopedPtr<LayoutManager::Tracker> mLayoutTracker;
    std::unique_ptr<Workspace::NotifySplitterDragBeginAndEnd> mNotifier;
};

} // namespace kivworkspace::workspace
