#pragma once

#include <kivworkspace/layout/LayoutManager.h>
#include <kivworkspace/panelgroups/StackedViewState.h>
#include <kivworkspace/panelgroups/TablessWorkspaceFrame.h>
#include <kivworkspace/panelgroups/WorkspaceFrame.h>
#include <kivworkspace/workspace/drag/DropZoneOverlayWindow.h>
#include <kivworkspace/workspace/native/OS_TopLevelWindow.h>
#include <kivworkspace/workspace/native/OS_Workspace.h>

#include <kivui/ui/UI_NodeManager.h>

#include <memory>
#include <vector>

namespace kivworkspace::workspace {

class OS_WorkspaceFrame;
class TabDragger;
class TabPanel;
class Workspace;
class WorkspaceFrameBase;

/// How wide a square around a pen or a finger grabs a splitter, in unscaled pixels. The custom settings
/// "WORKSPACE_SPLITTER_SIZE_PEN" and "WORKSPACE_SPLITTER_SIZE_TOUCH" are read once.
KIVWORKSPACE_API int GetSplitterPenSize();
KIVWORKSPACE_API int GetSplitterTouchSize();

/// One window of the workspace, the main one or a floating one. Its children are panel groups, which its layout manager
/// places: the tabbed and stacked ones in a tree of splitters, the tabless ones along its borders.
class KIVWORKSPACE_API TopLevelWindow : public OS_TopLevelWindow
{
public:
    using FrameList = std::vector<intrusive_ptr<WorkspaceFrame>>;
    using TabList = std::vector<intrusive_ptr<TabPanel>>;

    enum MegaZoomType
    {
        /// The window, with its frame, covers the monitor.
        MegaZoomWindow,
        /// The content covers the monitor, and the window's frame lies outside it.
        MegaZoomContent,
        /// The window's only group has its preferred size, in the middle of the monitor.
        MegaZoomPreferredSize
    };

    /// The main window. Without `constructNow` the host calls `ConstructWindow` later.
    TopLevelWindow(Workspace* workspace, OS_EventFunction eventFunction, bool constructNow);

    /// A floating window, hidden at first; `rect` is in screen coordinates. Without one the window is 640 by 480 at
    /// (100, 100) from the top left corner of the monitor that holds most of the main window.
    TopLevelWindow(Workspace* workspace, bool interim, RectT<int> const* rect, OS_EventFunction eventFunction,
                   bool constructNow);
    ~TopLevelWindow() override;

    virtual void ConstructWindow(RectT<int> const* rect);

    Workspace* GetWorkspace() const { return mWorkspace; }

    /// Null once the window has closed.
    LayoutManager* GetLayoutManager() const { return mLayoutManager.get(); }
    bool IsMain() const { return mMain; }

    /// Whether the window only carries a drag in progress.
    bool IsInterim() const { return mInterim; }
    virtual void MakePermanent();

    bool AcceptsTabs() const { return mAcceptsTabs; }
    void SetAcceptsTabs(bool accepts) { mAcceptsTabs = accepts; }

    virtual bool IsTouchTopLevelWindow() const { return false; }
    virtual bool IsMainTouch() const { return false; }
    virtual void SetMainTouch(bool /*mainTouch*/) {}
    virtual bool IsMainTouchCandidate() const { return false; }

    virtual void Activate(bool focusFront);

    /// Moves and resizes the window so that the front panel of its root group covers a screen rectangle.
    void SetToGlobalTabSize(RectT<int> const& target);

    // Making groups. A new group is neither a child of the window nor in its tree yet.

    virtual intrusive_ptr<WorkspaceFrame> CreateWorkspaceFrame(RectT<int> const& rect, StackedViewState flags);
    virtual intrusive_ptr<WorkspaceFrame> CreateWorkspaceFrame(StackedViewState flags);
    virtual intrusive_ptr<WorkspaceFrame> CreateWorkspaceFrame(TabList const& tabs, StackedViewState flags);
    virtual intrusive_ptr<WorkspaceFrame> CreateWorkspaceFrame(std::vector<std::string> const& tabTypes);
    virtual intrusive_ptr<WorkspaceFrame> CreateWorkspaceFrame(intrusive_ptr<TabPanel> tab);
    virtual intrusive_ptr<WorkspaceFrame> CreateWorkspaceFrame(std::string const& tabType);
    virtual intrusive_ptr<WorkspaceFrame> CreateStackedWorkspaceFrame(RectT<int> const& rect, StackedViewState flags);
    virtual intrusive_ptr<WorkspaceFrame> CreateStackedWorkspaceFrame(StackedViewState flags);
    virtual intrusive_ptr<TablessWorkspaceFrame> CreateTablessFrame(RectT<int> const& rect,
                                                                    kivui::ui::DPISelectionType dpi);

    // The first group of a window that has none; `show` shows the window. The forms that take tab types answer null,
    // and change nothing, when no panel can be made.

    virtual void SetRootFrame(intrusive_ptr<WorkspaceFrame> frame, bool show);
    virtual intrusive_ptr<WorkspaceFrame> CreateRootFrame(std::string const& tabType, bool show, bool sizeToPreferred);
    virtual intrusive_ptr<WorkspaceFrame> CreateRootFrame(intrusive_ptr<TabPanel> tab, bool show);
    virtual intrusive_ptr<WorkspaceFrame> CreateRootFrame(std::vector<std::string> const& tabTypes, bool show);
    virtual intrusive_ptr<WorkspaceFrame> CreateRootFrame(TabList const& tabs, bool show, StackedViewState flags);

    // A group beside `relative`, or beside the whole tree when that is null.

    virtual void AddTabbedFrame(WorkspaceFrameBase* relative, intrusive_ptr<WorkspaceFrame> frame, InsertionType type);
    virtual intrusive_ptr<WorkspaceFrame> AddTabbedFrame(WorkspaceFrameBase* relative, std::string const& tabType,
                                                         InsertionType type);
    virtual intrusive_ptr<WorkspaceFrame> AddTabbedFrame(WorkspaceFrameBase* relative, TabList const& tabs,
                                                         TabPanel* front, InsertionType type, StackedViewState flags);

    /// With `keep` the tree remembers the group's place and tabs. A window left empty stays.
    virtual void RemoveFrame(intrusive_ptr<OS_WorkspaceFrame> frame, bool keep);

    /// Gives a maximized group its place in the tree back, if there is one.
    void RestoreMaximizedFrame();

    /// Replaces the group by a stacked or a tabbed one with the same tabs.
    void ToggleStackedFrame(bool stacked, WorkspaceFrame* frame);

    /// Replaces the tree and every child, static elements too. The caller lays out.
    virtual void ResetRootFrame(std::unique_ptr<Splitter> rootHolder, FrameList const& frames);

    // Finding the tabbed and stacked groups

    /// The first group that is shown, or else the last one.
    virtual WorkspaceFrame* GetRootFrame() const;
    virtual unsigned int GetFrameCount() const;
    virtual WorkspaceFrame* GetFrame(unsigned int index) const;

    /// A copy of the list, so that groups may come and go while the caller walks it.
    FrameList GetFrames() const;
    WorkspaceFrame* GetFrameFromLMFrame(Frame const* frame) const;
    WorkspaceFrame* GetFrameFromPos(PointT<int> const& screenPoint) const;
    WorkspaceFrame* GetMaximizedFrame() const;
    TabPanel* GetLastTouchedTabPanel() const;

    // Static elements: single panels along the sides, or over the centre, outside the tree

    bool HasStaticElement(InsertionType place) const;
    TabPanel* GetStaticElement(InsertionType place) const;

    /// A classic window has one element to a place, so the one that is there goes. The form that takes a tab type
    /// answers null, and changes nothing, when no panel can be made.
    TabPanel* SetStaticElement(std::string const& tabType, InsertionType place, bool relayout);
    void SetStaticElement(intrusive_ptr<TabPanel> const& panel, InsertionType place, bool relayout);
    void RemoveStaticElement(InsertionType place, bool relayout);
    /// Takes away one of this window's bars, wherever it is.
    void RemoveStaticFrame(TablessWorkspaceFrame& frame, bool relayout);

    /// False for a bar that stays as it is, with its panel, whichever workspace is restored.
    virtual bool IsPartOfArrangement(WorkspaceFrameBase const& /*group*/) const { return true; }

    // Closing panels

    /// Tells every panel that the window closes, then closes them all, or only those that obliterate.
    void RemoveTabPanels(bool onlyObliterating);
    void DestroyTabPanels();
    void DestroyHiddenFrames();

    // Bringing closed groups back. Hidden frames are groups that left the tree and keep hidden panels.

    FrameList::const_iterator HiddenFramesBegin() const { return mHiddenFrames.begin(); }
    FrameList::const_iterator HiddenFramesEnd() const { return mHiddenFrames.end(); }
    FrameList const& GetHiddenFrames() const { return mHiddenFrames; }
    void AddHiddenFrame(intrusive_ptr<WorkspaceFrame> const& frame);

    bool HasReanimatableFrames() const;
    bool CanReanimateFrame(std::string const& tabType) const;
    bool CanReanimateFrame(intrusive_ptr<TabPanel> const& panel) const;
    bool ReanimateFrame(std::string const& tabType);
    bool ReanimateFrame(intrusive_ptr<TabPanel> const& panel);

    // Serving a tab drag. Points and rectangles are in screen coordinates.

    /// The narrow strip decides whether the pointer is on an edge; the wide one is what the overlay shows.
    void GetEdgeDropZoneRect(DropType type, RectT<int>& rect, bool narrow) const;

    /// The edge under the point, with its wide strip and its outline. Without one, both are left alone.
    DropType GetEdgeDropZone(PointT<int> const& point, RectT<int>& rect, std::vector<PointT<int>>& polygon) const;

    /// Appends how far the edge zones reach into a group's rectangle from the top, left, bottom and right.
    void CalculateDropZoneExclusionsForEdges(RectT<int> const& frameRect, std::vector<int>& exclusions) const;

    /// Makes and keeps the overlay for the edge under the point or else for `target`; null when there is neither.
    virtual DropZoneOverlayWindow* CreateDropZoneOverlay(TabDragger* dragger, PointT<int> const& point,
                                                         WorkspaceFrame* target);
    virtual intrusive_ptr<DropZoneOverlayWindow> CreateEdgeDropZoneOverlay(TabDragger* dragger,
                                                                           PointT<int> const& point);
    virtual intrusive_ptr<DropZoneOverlayWindow>
    CreateFrameDropZoneOverlay(TabDragger* dragger, PointT<int> const& point, WorkspaceFrame* frame);
    void DestroyDropZoneOverlay();

    DropZoneOverlayWindow* GetDropZoneOverlay() const { return mDropZoneOverlay.get(); }
    EdgeDropZoneOverlayWindow* GetEdgeDropZoneOverlay() const;
    FrameDropZoneOverlayWindow* GetFrameDropZoneOverlay() const;

    /// Moves the window so that the grip of its front tab, or of its whole group, is at the point.
    virtual void SetDragPosition(PointT<int> const& point, bool wholeFrame);

    /// Shows the window translucent, and has the pointer look through it until it is made permanent.
    void ShowAsDragWindow();

    // Zooming to a monitor

    /// For the host to ask and to override; zooming does not depend on it.
    virtual bool CanMegaZoom() const { return false; }

    /// `monitor`, when given, stands in for the monitor's rectangle.
    void MegaZoom(MegaZoomType type, bool primaryMonitor, RectT<int> const* monitor);

    /// Steps from window to content to preferred size, and round again.
    void MegaZoomToggle(bool primaryMonitor);
    RectT<int> GetMegaZoomMonitor(bool primaryMonitor) const;
    bool IsMegaZoomedToWindow() const;
    bool IsMegaZoomedToPreferredSize() const;

    bool GetSplitterSnappingEnabled() const override;
    bool GetLayoutEnabled() const override;
    int GetTabMinHeight() const override;
    int GetTabMinWidth() const override;

    virtual bool UI_IsRootViewOpaque() const { return GetRootFrame() != nullptr; }
    bool UI_SupportsQuelm() const override { return true; }
    bool UI_WantsKeyboardFocus() const override { return true; }
    quelm::SupplierInterface const* UI_GetDrawSupplier() const override;
    void UI_Draw(quelm::Quelm* drawing) const override;
    void UI_GetDrawSegments(std::vector<RectT<int>>& segments) const override;
    bool UI_DoPrePointerEvent(kivui::ui::UI_Node* target, kivui::ui::PointerEvent const& event) override;
    bool UI_DoCursor(kivui::ui::UI_Node* target, PointT<float> const& point, kivui::ui::ModKeys modKeys) override;
    bool UI_DoKeyboardEvent(kivui::ui::UI_Node* target, kivui::ui::KeyboardEvent const& event) override;

protected:
    void UI_ActivationChanged(kivui::ui::WindowActivation activation) override;
    void UI_SizeChanged(RectT<float> const& rect) override;
    void UI_ScaleChanged(float newScale, float oldScale, RectT<int> const& rect) override;
    void UI_DuringClose() override;

    /// For the constructor of a window that lays out in another way.
    void SetLayoutManager(std::unique_ptr<LayoutManager> layoutManager);
    void ApplyConstructionScaling();

    /// What the border bars leave of the window, in its own coordinates.
    virtual RectT<int> GetFreeArea() const;
    virtual void PlaceStaticFrame(TablessWorkspaceFrame& frame, InsertionType place, bool relayout);
    virtual TablessWorkspaceFrame* GetBorderFrame(InsertionType place) const;
    TablessWorkspaceFrame* GetStaticTablessFrame() const;

    /// The maximized group, or the only one.
    WorkspaceFrame* HasSingleWorkspaceFrame() const;
    bool CanZoomToPreferredPanelSize() const;
    PointT<int> GetSingleWorkspaceFramePreferredTabSize() const;

private:
    friend class Workspace;

    static RectT<int> GetPlaceForNewWindow(Workspace const& workspace);

    void Initialize(OS_EventFunction eventFunction, bool constructNow);
    void ScaleEdges(float scale);

    /// Lets go of everything in the window, whoever may still hold the window itself.
    void ReleaseContents();

    intrusive_ptr<WorkspaceFrame> CreateFrameOfKind(StackedViewState flags);
    void PlaceInTree(WorkspaceFrame& frame, WorkspaceFrameBase* relative, InsertionType type);
    void SizeToPreferred(WorkspaceFrame& frame, TabPanel& panel);

    TablessWorkspaceFrame* GetStaticFrame(InsertionType place) const;
    void UnregisterStaticFrame(TablessWorkspaceFrame& frame, bool relayout);

    intrusive_ptr<WorkspaceFrame> FindFrameThatCanReanimateTab(intrusive_ptr<TabPanel> const& panel) const;
    intrusive_ptr<WorkspaceFrame> FrameFor(FrameDataProxy const& placeholder, std::string const& tabType);
    void PutFrameBack(FrameDataProxy* placeholder, intrusive_ptr<WorkspaceFrame> const& frame);
    void LayOutReanimatedFrame(WorkspaceFrame& frame);

    RectT<int> GetNarrowEdgeRect(DropType type) const;
    bool OffersEdgesTo(TabDragger const& dragger) const;
    bool BeginSplitterGrab(kivui::ui::PointerEvent const& event);

    RectT<int> GetMegaZoomContentRect() const;
    RectT<int> GetPreferredStructureRect(RectT<int> const& monitor) const;

    Workspace* mWorkspace;
    std::unique_ptr<LayoutManager> mLayoutManager;
    FrameList mHiddenFrames;
    intrusive_ptr<DropZoneOverlayWindow> mDropZoneOverlay;
    kivui::ui::UI_NodeManager::AddAndRemoveMouseEventFilterNode mMouseEventFilter;
    int mDefaultSplitterHalfWidth = 0;
    int mDefaultBorderSize = 0;
    bool mMain;
    bool mInterim = false;
    bool mAcceptsTabs = true;
    bool mConstructionScalingApplied = false;
    bool mSplitterGrabActive = false;
};

} // namespace kivworkspace::workspace
