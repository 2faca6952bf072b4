#pragma once

#include <kivworkspace/panelgroups/WorkspaceFrameBase.h>
#include <kivworkspace/workspace/WorkspaceBorderElementResizeHandle.h>

#include <kivui/controls/tabwell/TabItemAction.h>

namespace kivui::controls {
class UI_TablessDragger;
}

namespace kivworkspace::workspace {

class WorkspaceBorderElement;

/// The panel group of a border bar: one panel and no tab well. For a `WorkspaceBorderElement` that allows it, it adds a
/// gripper at the left by which the panel is torn out, and a handle at the bottom by which it is minimized.
class KIVWORKSPACE_API TablessWorkspaceFrame : public WorkspaceFrameBase,
                                               public WorkspaceBorderElementResizeHandleTarget
{
public:
    TablessWorkspaceFrame(TopLevelWindow* window, RectT<int> const& rect, kivui::ui::DPISelectionType dpi);
    ~TablessWorkspaceFrame() override;

    // The panel

    /// Takes the place of the panel that the group had.
    virtual void AddTab(intrusive_ptr<TabPanel> const& panel);
    /// Adds nothing when the type has no creator or the creator declines.
    virtual void AddTab(std::string const& tabType);
    intrusive_ptr<TabPanel> DetachTabPanel(unsigned int index) override;

    TabPanel* GetTab() const { return mPanel.get(); }
    unsigned int GetTabCount() const override { return mPanel ? 1 : 0; }
    unsigned int GetFrontTabIndex() const override { return 0; }
    TabPanel* GetTabPanel(unsigned int index) const override { return index == 0 ? GetTab() : nullptr; }
    TabPanel* GetFrontTabPanel() const override { return GetTab(); }
    bool TabsAreReorderable() const override { return false; }

    /// Gives nothing: the panel is saved as a static element of its window.
    void DoGetTabData(std::vector<TabData>& /*visible*/, std::vector<TabData>& /*removed*/,
                      std::vector<TabData>& /*hidden*/) const override
    {}

    // Tearing out

    /// Moves the panel into a floating window and takes this group out of its own. With `startDrag` a drag of that
    /// window follows, from a press at the global point.
    void Undock(PointT<int> const& point, bool startDrag);
    /// The gripper's callback.
    void HandleTabItemAction(kivui::controls::TabItemAction action, unsigned int index, RectT<int> const* rect);
    kivui::controls::UI_TablessDragger* GetGripper() const;

    // Minimizing

    bool GetIsMinimized() const;
    /// Lays the window out again. Does nothing unless the panel is a resizeable border element.
    void SetIsMinimized(bool minimized);
    void DragChange(float delta) override;
    virtual void DragEnd() {}
    void OnTriggerExpand(kivui::controls::UI_InteractiveControlChangedMessage* message);
    /// At a point in the group's coordinates.
    void DoContextMenu(PointT<float> const& point);

    /// The splitter is the resize handle, and its size the handle's height.
    WorkspaceBorderElementResizeHandle* GetResizeHandle() const { return mResizeHandle.get(); }
    int GetSplitterSize() const;
    void ShowSplitter();
    void HideSplitter();
    bool IsSplitterShown() const;

    // Geometry. The group offers no drop zones, so it has none of the rectangles that they are made from. It keeps
    // its zones in its window's coordinates, as the layout gives them.

    void SetSizeAndPos(FrameZones const& zones) override;
    PointT<int> GetMinimumSize() const override;
    void GetSnapSizes(std::vector<PointT<int>>& sizes) const override;
    /// The inner zone in the group's own coordinates, where a new panel is made.
    RectT<int> GetTabPanelRect() const override { return GetFrameRect() - GetTabContentRect().Origin(); }
    RectT<int> FrameRectToTabPanelRect(RectT<int> const& rect) const override { return rect; }
    RectT<int> FrameRectToTabWellRect(RectT<int> const& rect) const override { return rect; }
    RectT<int> GetTabPanelFrameGlobalRect() const override { return {}; }
    RectT<int> GetFrameLocalRect() const override { return {}; }
    RectT<int> GetTabWellGlobalRect() const override { return {}; }
    void* GetHostData() override { return this; }

    // Node hooks

    void UI_Draw(quelm::Quelm* drawer) const override;
    void UI_GetDrawSegments(std::vector<RectT<int>>& segments) const override;
    bool UI_DoMouseEvent(UI_Node* target, kivui::ui::MouseEvent const& event) override;
    void UI_ScaleChanged(float newScale, float oldScale, RectT<int> const& rect) override;

private:
    /// Null when the panel is none, or there is no panel.
    WorkspaceBorderElement* GetBorderElement() const;
    bool IsResizeable() const;
    void PlaceChildren();
    void LayOutWindow() const;
    RectT<int> GetUndockedRect(TopLevelWindow const& window) const;

    intrusive_ptr<TabPanel> mPanel;
    intrusive_ptr<WorkspaceBorderElementResizeHandle> mResizeHandle;
    /// How far the handle has been dragged since it last minimized or expanded the panel.
    float mDragged = 0;
    bool mRippable = false;
    bool mHiddenWhileMinimized = false;

    kivcore::utility::SlotList<void(kivui::controls::TabItemAction, unsigned int, RectT<int> const*)> mGripperSlot;
    kivcore::utility::SlotList<WorkspaceBorderElementResizeHandle::InteractiveFunction> mHandleSlot;
};

} // namespace kivworkspace::workspace
