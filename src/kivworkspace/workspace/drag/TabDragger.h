#pragma once

#include <kivworkspace/layout/DropZone.h>
#include <kivworkspace/panelgroups/StackedViewState.h>
#include <kivworkspace/panelgroups/WorkspaceFrame.h>
#include <kivworkspace/workspace/drag/OS_TabDragger.h>
#include <kivworkspace/workspace/drag/Tracker.h>

namespace kivworkspace::workspace {

class DropZoneOverlayWindow;
class TabPanel;

/// Drags the front tab of a panel group, or the whole group. Over a window an overlay shows where it would dock, and
/// ending the drag docks it there. Outside every window, or with the no-dock modifier held, it travels in a drag window
/// that stays as a floating window unless the tab is docked again. Made by `Workspace::AcquireTabDragger`.
class KIVWORKSPACE_API TabDragger : public OS_TabDragger, public Tracker
{
public:
    TabDragger(WorkspaceFrame* frame, bool wholeFrame, unsigned int tabIndex);
    ~TabDragger() override;

    void Begin(PointT<int> const& point, bool* done) override;
    void Continue(PointT<int> const& point, kivui::ui::KeyboardEvent const* key) override;
    void End() override;
    void DoKeyEvent(kivui::ui::KeyboardEvent const& event) override;

    void RemoveFrame(TopLevelWindow* window, intrusive_ptr<OS_WorkspaceFrame>& frame) override;
    void RemoveWindow(TopLevelWindow* window) override;

    /// Whether what is dragged is all that the window's tree holds.
    bool EmptiesWindow(TopLevelWindow const& window) const;
    /// The group under the pointer, or null.
    intrusive_ptr<WorkspaceFrame> GetDropTargetFrame() const;

private:
    using Key = kivui::ui::KeyboardEvent const*;
    using TabList = std::vector<intrusive_ptr<TabPanel>>;

    enum class Move
    {
        kPreview,
        kCommit
    };

    // Following the pointer
    bool HasSomethingToDrag() const;
    bool PassStartThreshold(bool onEdge, Key key);
    void RecalcDropTarget(Key key);
    bool IsOnEdgeZone() const;
    void PreviewDrop(bool onEdge, Key key);
    void UpdateOverlay(DropZoneOverlayWindow& overlay, bool onEdge);
    void PreviewWithoutOverlay(bool onEdge, Key key);
    void ShowOverlay(bool onEdge);
    void FollowPointer();

    bool EmptiesDragFrame() const;
    bool OwnsWholeFloatingWindow() const;
    bool TargetsEmptyMainWindow() const;
    static bool IsNoDockHeld(Key key);

    // Moving the tabs
    void MoveToDropTarget(Key key, Move move);
    bool ShouldTearOff(Move move) const;
    void TearOff();
    void MoveIntoEmptyMainWindow();
    void MoveWithinTargetWindow(Move move);
    void TakeDropFromOverlay();
    void ReorderInDragFrame();
    bool DropChangesSomething() const;
    void CommitDrop();
    TabList TakeOutOfSource();
    void DockAsRoot(TopLevelWindow& window, TabList& tabs);
    void DockBeside(TopLevelWindow& window, WorkspaceFrame* target, TabList& tabs);
    bool DockAsTopBorder(TopLevelWindow& window, intrusive_ptr<TabPanel> const& tab);
    void DockInto(WorkspaceFrame& target, TabList const& tabs, unsigned int index);

    Workspace* mWorkspace;
    /// The group that holds the dragged tab now.
    intrusive_ptr<WorkspaceFrame> mDragFrame;
    intrusive_ptr<TopLevelWindow> mDragWindow;
    /// Set in place of the drag frame once the tab has become a border element.
    intrusive_ptr<TabPanel> mBorderPanel;
    bool mWholeFrame;
    /// Handed on to every group that the drag makes.
    StackedViewState mSourceViewState;
    /// The size of the panel in a drag window.
    RectT<int> mDragRect;

    PointT<int> mStartPoint;
    PointT<int> mCurrentPoint;
    bool mStarted = false;
    unsigned int mMoveDepth = 0;

    kivcore::utility::WeakRef<TopLevelWindow> mTargetWindow;
    kivcore::utility::WeakRef<WorkspaceFrame> mTargetFrame;
    DropType mActiveDropType = DropType::kNone;
    /// Where the drag frame's tabs lay when the pointer came over it. Reordering goes by these, so that tabs of
    /// different sizes do not swap back and forth under a resting pointer.
    std::vector<RectT<int>> mTabRects;
};

} // namespace kivworkspace::workspace
