#pragma once

#include <kivworkspace/layout/Axis.h>
#include <kivworkspace/layout/DropZone.h>
#include <kivworkspace/panelgroups/WorkspaceFrameBase.h>

#include <kivui/controls/tabwell/TabItemAction.h>

#include <array>
#include <list>
#include <vector>

namespace kivui::controls {
class UI_TabWell;
}

namespace kivworkspace::workspace {

class Splitter;
class TabPanelContainer;

/// Leaves the "Panel Group Settings" submenu out of every panel menu of the process.
KIVWORKSPACE_API void SuppressPanelMenuItems(bool suppress);
KIVWORKSPACE_API bool GetSuppressPanelMenuItems();

/// The tabbed panel group: a tab well over the front panel. Beside its visible tabs it keeps what closed tabs left
/// behind, so that they can be brought back: panels that hide when closed, and the saved state of the others.
class KIVWORKSPACE_API WorkspaceFrame : public WorkspaceFrameBase
{
public:
    using HiddenTabs = std::list<intrusive_ptr<TabPanel>>;

    // The commands of the panel menu. A panel's own commands must use other ids.
    static constexpr unsigned int kUndock_id = -1u;
    static constexpr unsigned int kUndock_all_id = -2u;
    static constexpr unsigned int kClose_id = -3u;
    static constexpr unsigned int kClose_other_similar_id = -4u;
    static constexpr unsigned int kClose_all_id = -5u;
    static constexpr unsigned int kMaximize_frame = -6u;
    static constexpr unsigned int kClose_others_id = -7u;
    static constexpr unsigned int kStackPanelMode_id = -8u;
    static constexpr unsigned int kStackPanelSolo_id = -9u;
    static constexpr unsigned int kMinimize_id = -10u;
    static constexpr unsigned int kExpand_id = -11u;
    static constexpr unsigned int kStackPanelSmall_id = -12u;

    /// For `RemoveAllTabs`: no tab is spared.
    static constexpr int kNoTab = -1;

    /// A subclass that builds its own views passes false for `createChildren`.
    WorkspaceFrame(TopLevelWindow* window, RectT<int> const& rect, bool createChildren, StackedViewState state);
    ~WorkspaceFrame() override;

    // Visible tabs

    virtual void AddTab(intrusive_ptr<TabPanel> panel, bool focus);
    virtual void AddTab(intrusive_ptr<TabPanel> panel, unsigned int index, bool focus);
    /// Null, with nothing added, when the type has no creator or the creator declines.
    virtual TabPanel* AddTab(std::string const& tabType, bool focus);
    /// Takes everything that `other` holds, its closed tabs too.
    virtual void AddTabs(WorkspaceFrame* other);
    virtual void AddTabs(std::vector<intrusive_ptr<TabPanel>> const& panels);
    virtual void AddTabs(std::vector<std::string> const& tabTypes);
    intrusive_ptr<TabPanel> DetachTabPanel(unsigned int index) override;
    virtual void MoveTabPanel(unsigned int from, unsigned int to);
    virtual void BringTabToFront(TabPanel* panel);
    virtual void BringTabToFront(unsigned int index);

    unsigned int GetTabCount() const override;
    TabPanel* GetTabPanel(unsigned int index) const override;
    /// Raises when no tab is in front.
    unsigned int GetFrontTabIndex() const override;
    TabPanel* GetFrontTabPanel() const override;
    bool TabsAreReorderable() const override { return true; }

    /// The visible panels in tab order, held, so that the caller may close or move them as it goes.
    std::vector<intrusive_ptr<TabPanel>> GetTabPanels() const;
    virtual Children::const_iterator VisibleTabsBegin() const;
    virtual Children::const_iterator VisibleTabsEnd() const;

    // Closing tabs and bringing them back

    bool AllowFrameClose() const;
    bool AllowCloseOtherSimilar(int index) const;
    /// When a tab is spared, so are the panels that refuse to close.
    virtual void RemoveAllTabs(bool onlyObliterating, int except);
    /// Closes the panels of this tab's type everywhere else in the workspace.
    virtual void RemoveOtherSimilarTabs(int index, bool onlyObliterating);

    /// Keeps the panel itself when `hide`, else its state, in place of an older state of the same type.
    void CacheTabData(intrusive_ptr<TabPanel> const& panel, bool hide);
    bool CanReanimateTab(std::string const& tabType) const;
    bool CanReanimateTab(intrusive_ptr<TabPanel> const& panel) const;
    /// Adds a new panel of the type with the state kept for it. False, with the state still kept, when none can be
    /// made.
    bool ReanimateTab(std::string const& tabType);
    bool ReanimateTab(intrusive_ptr<TabPanel> const& panel);

    HiddenTabs const& GetHiddenTabs() const { return mHiddenTabs; }
    bool HasHiddenTabs() const { return !mHiddenTabs.empty(); }
    HiddenTabs::const_iterator HiddenTabsBegin() const { return mHiddenTabs.begin(); }
    HiddenTabs::const_iterator HiddenTabsEnd() const { return mHiddenTabs.end(); }
    void DetachHiddenTabs();
    void DestroyHiddenTabs();

    std::vector<TabData> const& GetRemovedTabs() const { return mRemovedTabs; }
    bool HasRemovedTabProxy() const { return !mRemovedTabs.empty(); }
    void AddRemovedTabData(std::string const& tabType, std::string const& xml);
    void SetRemovedTabData(std::vector<TabData> const& tabs);

    void DoGetTabData(std::vector<TabData>& visible, std::vector<TabData>& removed,
                      std::vector<TabData>& hidden) const override;

    // Notices from panels. The last four are the host's to send when a panel's answer changes.

    void TabPanelNameChanged(TabPanel const& panel) override;
    void TabPanelLabelChanged(TabPanel const& panel) override;
    void TabColorChanged(TabPanel const& panel) override;
    void TabPanelCanCloseChanged(TabPanel const& panel);
    void TabPanelLockableChanged(TabPanel const& panel);
    void TabPanelLockedChanged(TabPanel const& panel);
    void TabPanelMultitabChanged(TabPanel const& panel);

    /// Remembers which panel had the focus when a tab was pressed; a double click maximizes only if it still has.
    void SaveLastTabPanel(TabPanel const* panel);

    // The stacked-view state. The setters change no view: follow them with `UpdateViewForStackedFrame`.

    virtual bool IsStacked() const;
    virtual bool IsStackedSolo() const;
    virtual bool IsStackedSmall() const;
    virtual StackedViewState GetStackedViewState() const;
    /// Sets the whole state to `state`, or to nothing when `on` is false.
    virtual void SetStackedViewState(StackedViewState state, bool on);
    virtual bool GetStackedViewComponentState(StackedViewComponentFlag flag) const;
    virtual void SetStackedViewComponentState(StackedViewComponentFlag flag, bool on);
    virtual void UpdateViewForStackedFrame();

    // The tab well

    virtual kivui::controls::UI_TabWell* GetTabWell() const;
    /// The well that holds this panel's tab.
    virtual kivui::controls::UI_TabWell* GetTabWell(TabPanel const& panel) const;
    /// In the group's pixels, the scale applied.
    virtual int GetCurrentTabWellHeight(kivui::controls::UI_TabWell const* well) const;
    TabPosition GetTabPosition() const override;
    virtual void SetTabMargin(float margin);
    virtual void RestoreDefaultMargin();

    // Geometry

    /// The width of the band around a panel.
    static int TabPanelInset();

    void SetSizeAndPos(FrameZones const& zones) override;
    virtual void UpdateLayout();
    virtual void InvalidateView();

    PointT<int> GetMinimumSize() const override;
    void GetSnapSizes(std::vector<PointT<int>>& sizes) const override;
    void ConvertTabToFrameSize(PointT<int>& size) const override;
    void ConvertFrameToTabSize(PointT<int>& size) const override;
    virtual void ConvertFrameToTabSizeIgnoreScrollbar(PointT<int>& size) const;

    RectT<int> FrameRectToTabPanelRect(RectT<int> const& rect) const override;
    RectT<int> FrameRectToTabWellRect(RectT<int> const& rect) const override;
    RectT<int> GetTabPanelRect() const override;
    RectT<int> GetTabPanelFrameGlobalRect() const override;
    RectT<int> GetFrameLocalRect() const override;
    virtual RectT<int> GetTabWellRect() const;
    RectT<int> GetTabWellGlobalRect() const override;
    virtual RectT<int> GetGlobalDragBounds() const;
    virtual void GetTabRect(unsigned int index, RectT<int>& rect) const;
    std::vector<RectT<int>> GetTabRects() const;
    void* GetHostData() override;

    bool GetTabIndexFromPos(PointT<int> const& global, unsigned int* index) const;
    /// Like `GetTabIndexFromPos`, against tab rectangles taken earlier when `rects` is not null.
    bool GetTabInsertIndexFromPos(PointT<int> const& global, unsigned int* index,
                                  std::vector<RectT<int>> const* rects = nullptr) const;
    virtual TabPanel* GetTabPanelFromPos(PointT<int> const& global) const;

    /// The one shown group that shares this group's splitter, and the side on which it lies; null when there are more.
    WorkspaceFrame* GetNearestVisibleSibling(DropZone::DropType& side);

    // Node hooks

    void DrawBorders(quelm::Quelm* drawer, bool plain) const override;
    void UI_Draw(quelm::Quelm* drawer) const override;
    void UI_GetDrawSegments(std::vector<RectT<int>>& segments) const override;
    bool UI_DoMouseEvent(UI_Node* target, kivui::ui::MouseEvent const& event) override;
    void UI_GainKeyboardFocus(kivui::ui::FocusChangeReason reason = kivui::ui::FocusChangeReason::kProgram) override;
    void UI_FocusChanged(kivui::ui::FocusChangeReason reason) override;
    void UI_ScaleChanged(float newScale, float oldScale, RectT<int> const& rect) override;

protected:
    enum class ConvertDirection
    {
        kTabToFrame,
        kFrameToTab
    };

    /// `rect` is in global coordinates, and null for the actions that have none.
    virtual void HandleTabItemAction(kivui::controls::TabItemAction action, unsigned int index, RectT<int> const* rect);
    /// The user has dragged a tab along the well, which has moved the tab already.
    virtual void HandleTabItemMoved(unsigned int from, unsigned int to);
    /// A callback for a tab well that leads to `HandleTabItemAction` for as long as the group lives.
    kivui::controls::TabItemActionCallback const& GetTabActionCallback() const { return mTabActionCallback; }

    /// Runs the menu of a tab, at the origin of the global rectangle or else hanging from it.
    void DoTabMenu(int index, bool atPoint, RectT<int> const& rect);
    /// Sees the menu's commands that this class does not know before the panel does. Answers whether it took one.
    virtual bool DoFlyoutMenuCommand(int index, unsigned int command);

    /// Follows every change of the tabs, which may have changed the room that the tab well needs.
    virtual void UpdateForTabContainerChanges();
    void NotifiyStackedStateChanged();

    /// Raises when the group has none, or with `plain` answers null.
    TabPanelContainer* GetTabPanelContainer(bool plain = false) const;
    /// Gives a well a tab that shows the panel's name and marks.
    static void AddTabToWell(kivui::controls::UI_TabWell& well, unsigned int index, TabPanel& panel);
    static void SetTabMarginOfWell(kivui::controls::UI_TabWell& well, float margin);
    /// Brings a new tab to the front, and tells its panel where it has come to.
    void FinishAddingTab(TabPanel& panel, unsigned int index, bool focus, bool stacked);
    /// Hides a panel that is about to leave, and cuts its ties. Answers whether the group had the focus.
    bool TakeLeaveOf(TabPanel& panel);
    /// In the group's coordinates.
    RectT<int> GetTabRectOfWell(kivui::controls::UI_TabWell const& well, unsigned int index) const;
    static bool HitTestTabPanel(TabPanel const* panel, PointT<int> const& global);

    /// The four edge strips with the band inside them, in the order of their zones.
    std::array<RectT<int>, FrameZones::kEdgeCount> GetBandedEdges() const;

    virtual void ConvertTabToFrameSizeIgnoreScrollbar(PointT<int>& size) const;
    /// Adds or takes away an unscaled amount, on the side of the tab well.
    void ConvertFrameSize(PointT<int>& size, int amount, ConvertDirection direction) const;

    Frame* RecurseFindFirstVisibleFrame(Splitter* splitter, bool fromFirst, DropZone::DropType& side) const;
    void RecurseCountVisibleFrames(Splitter* splitter, unsigned int& count) const;

private:
    void CreateChildren();
    /// The axis along which the tab well takes room from the panels.
    Axis GetTabWellAxis() const;
    int GetTabScrollbarHeight() const;
    Frame* AsOtherVisibleFrame(LayoutManagerElement* element) const;
    std::vector<intrusive_ptr<TabPanel>> FindOtherSimilarTabs(int index) const;

    template <typename Update>
    void UpdateTabOf(TabPanel const& panel, Update const& update);

    void SelectTab(unsigned int index);
    void FocusTab(unsigned int index);
    void CloseTab(unsigned int index);
    void ToggleTabLock(TabPanel& panel);
    void ShowTabPanel(TabPanel& panel);
    void DragTabs(bool wholeFrame, unsigned int index, RectT<int> const* rect);
    void ToggleMaximizedByDoubleClick();
    void DoTabMenuCommand(unsigned int index, unsigned int command);
    void Undock(unsigned int index, bool wholeGroup);

    StackedViewState mStackedViewState;
    RectT<int> mTabPanelRect;
    std::vector<TabData> mRemovedTabs;
    HiddenTabs mHiddenTabs;
    /// Set while the user's own click brings a tab to the front.
    bool mSelecting = false;
    kivcore::utility::WeakRef<TabPanel const> mLastTouchedPanel;

    kivcore::utility::SlotList<void(kivui::controls::TabItemAction, unsigned int, RectT<int> const*)> mTabActionSlots;
    kivcore::utility::SlotList<void(unsigned int, unsigned int)> mTabMovedSlots;
    kivui::controls::TabItemActionCallback mTabActionCallback;
};

} // namespace kivworkspace::workspace
