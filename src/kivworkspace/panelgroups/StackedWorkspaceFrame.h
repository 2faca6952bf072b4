#pragma once

#include <kivworkspace/panelgroups/WorkspaceFrame.h>

namespace kivui::controls {
class UI_ScrollBar;
}

namespace kivworkspace::workspace {

class FrameChild;
class FrameChildContainer;
class StackedPanelEmptyRegion;
class StackedPanelScrollArea;

/// A panel group that shows all its panels at once, as a scrolling column of collapsible sections. A section's place in
/// the column is its tab index. In solo mode at most one section is open.
class KIVWORKSPACE_API StackedWorkspaceFrame : public WorkspaceFrame
{
public:
    StackedWorkspaceFrame(TopLevelWindow* window, RectT<int> const& rect, StackedViewState state);
    ~StackedWorkspaceFrame() override;

    // Sections

    using WorkspaceFrame::AddTab;
    void AddTab(intrusive_ptr<TabPanel> panel, unsigned int index, bool focus) override;
    intrusive_ptr<TabPanel> DetachTabPanel(unsigned int index) override;
    void MoveTabPanel(unsigned int from, unsigned int to) override;

    unsigned int GetTabCount() const override;
    TabPanel* GetTabPanel(unsigned int index) const override;
    /// On a miss `index` becomes 0.
    bool GetTabPanelIndex(TabPanel const& panel, unsigned int& index) const;
    static TabPanel* GetSectionTabPanel(FrameChild const& section);

    /// These reach the first section's panel only; walk a stack with `GetTabPanels`.
    Children::const_iterator VisibleTabsBegin() const override;
    Children::const_iterator VisibleTabsEnd() const override;
    virtual bool CanIterateVisibleTabs() const { return false; }

    // The front section

    /// 0 when there are no sections.
    unsigned int GetFrontTabIndex() const override;
    TabPanel* GetFrontTabPanel() const override;
    /// Opens and closes nothing.
    virtual void SetFrontTabIndex(unsigned int index);
    using WorkspaceFrame::BringTabToFront;
    /// Opens the section, and in solo mode closes the others.
    void BringTabToFront(unsigned int index) override;
    /// The same, but a closed section stays closed.
    void BringTabToFront_NoToggle(unsigned int index);

    // Open state and height. The only section of a group does not close.

    bool GetStackedTabIsOpen(unsigned int index) const;
    void SetStackedTabIsOpen(unsigned int index, bool open);
    virtual void ToggleAllChildren(bool open);
    void CloseAllChildrenExcept(int index);

    /// The height of the section's panel, in unscaled pixels.
    unsigned int GetStackedTabClientHeight(unsigned int index) const;
    /// Lays nothing out: call `DoneSerializing` after the last one.
    void SetStackedTabClientHeight(unsigned int index, unsigned int height);
    void DoneSerializing();
    /// Has the section take its panel's preferred height, now or when it is next needed. False for another's panel.
    virtual bool InvalidateTabPanelDimensions(TabPanel const* panel, bool recompute);
    /// A section's height has changed.
    virtual void FrameChildChanged(FrameChild* section);

    // Scrolling. The offset is where the top of the first section lies: 0 or above the top of the view.

    int GetScrollPosition() const { return mScrollOffset; }
    /// Shows at the next layout, which also keeps it within the content.
    void SetScrollPosition(int offset) { mScrollOffset = offset; }
    /// The scroll bar has moved.
    virtual void ScrollerChanged(float position);
    /// Does nothing while any part of the section shows.
    virtual void ScrollIntoView(FrameChild* section);
    /// Whether the panel's section, open or not, is scrolled into view. `isOpen` may be null.
    virtual bool IsTabPanelVisible(TabPanel const* panel, bool* isOpen) const;

    // Views

    FrameChildContainer* GetFrameChildContainer() const;
    StackedPanelEmptyRegion* GetEmptyView() const;
    StackedPanelScrollArea* GetScrollArea() const;
    kivui::controls::UI_ScrollBar* GetScrollBar() const;
    TabPanelContainer* GetTabPanelContainer(unsigned int index) const;

    /// A section's header.
    kivui::controls::UI_TabWell* GetTabWell(unsigned int index) const;
    /// The front section's header; null when there are no sections.
    kivui::controls::UI_TabWell* GetTabWell() const override;
    /// Null for a panel that is not in the group.
    kivui::controls::UI_TabWell* GetTabWell(TabPanel const& panel) const override;
    void SetTabMargin(float margin) override;
    void RestoreDefaultMargin() override;

    quelm::ColorRGBA GetBackgroundColor() const;
    /// The colour of the panels' surroundings, or else of the space around the sections.
    quelm::ColorRGBA GetTabWellColor(bool content) const;

    // Geometry

    /// With `fromScroller` the scroll bar, which asked for it, is left alone.
    void LayoutFrameChildren(bool fromScroller);
    void UpdateLayout() override;
    void InvalidateView() override;
    void UpdateViewForStackedFrame() override;

    RectT<int> FrameRectToTabPanelRect(RectT<int> const& rect) const override { return rect; }
    RectT<int> FrameRectToTabWellRect(RectT<int> const& rect) const override { return rect; }
    TabPosition GetTabPosition() const override { return TabPosition::kTop; }
    RectT<int> GetGlobalDragBounds() const override { return {}; }
    void GetTabRect(unsigned int index, RectT<int>& rect) const override;
    TabPanel* GetTabPanelFromPos(PointT<int> const& global) const override;
    void ConvertTabToFrameSize(PointT<int>& size) const override;
    void ConvertFrameToTabSize(PointT<int>& size) const override;

    // Input and node hooks

    void HandleTabItemAction(kivui::controls::TabItemAction action, unsigned int index,
                             RectT<int> const* rect) override;
    /// Sees the mouse events of the group's window first, and offers the wheel to the nodes under the pointer.
    virtual bool StackedWindowMouseEventCallback(UI_Node* node, kivui::ui::MouseEvent const& event, bool& handled);

    void DrawBorders(quelm::Quelm* drawer, bool plain) const override;
    void UI_Draw(quelm::Quelm* drawer) const override;
    void UI_GetDrawSegments(std::vector<RectT<int>>& segments) const override;
    void UI_FocusChanged(kivui::ui::FocusChangeReason reason) override;
    void UI_SetParent(kivui::ui::UI_Container* parent) override;

protected:
    bool DoFlyoutMenuCommand(int index, unsigned int command) override;
    void UpdateForTabContainerChanges() override;

private:
    /// Raises for an index that names no section.
    FrameChild& GetSection(unsigned int index) const;
    FrameChild* FindSection(TabPanel const* panel) const;
    bool IsInView(FrameChild const& section) const;
    int GetFirstHeaderHeight() const;
    Children const& GetFirstSectionPanels() const;

    void PlaceSections(int width);
    void HookWindow(TopLevelWindow* window);

    unsigned int mFrontIndex = 0;
    int mScrollOffset = 0;
    kivcore::utility::SlotList<PreMouseFunction> mWindowHook;
};

} // namespace kivworkspace::workspace
