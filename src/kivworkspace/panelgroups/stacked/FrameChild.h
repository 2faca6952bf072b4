#pragma once

#include <kivworkspace/Common.h>

#include <kivui/controls/tabwell/TabItemAction.h>
#include <kivui/ui/OS_ScaledView.h>

#include <optional>

namespace kivui::controls {
class UI_TabWell;
}

namespace kivworkspace::workspace {

class FrameChildGripper;
class FrameChildSeparator;
class StackedWorkspaceFrame;
class TabPanel;
class TabPanelContainer;

/// A section of a stacked group. From the top: a header, the panel and a gripper that resizes it while the section is
/// open, and a separator. It starts closed.
class KIVWORKSPACE_API FrameChild : public kivui::ui::OS_ViewContainer
{
public:
    /// The bounds of a panel's height, in unscaled pixels. The upper one keeps any scaled height a valid coordinate.
    static constexpr int kMinClientHeight = 20;
    static constexpr int kMaxClientHeight = 1'000'000;

    /// The header's actions that the section does not handle itself go to `actionCallback`, with the section's index.
    FrameChild(StackedWorkspaceFrame* frame, kivui::controls::TabItemActionCallback actionCallback);

    /// Null once the section has left its group.
    StackedWorkspaceFrame* GetFrame() const;
    unsigned int GetIndex() const { return static_cast<unsigned int>(UI_GetIndex()); }
    bool IsLastChild() const;

    kivui::controls::UI_TabWell* GetTabWell() const;
    TabPanelContainer* GetTabPanelContainer() const;
    FrameChildGripper* GetGripper() const;
    FrameChildSeparator* GetSeparator() const;
    TabPanel* GetTabPanel() const;

    bool IsOpen() const { return mOpen; }
    void Open();
    /// The only section of a group stays open.
    void Close();
    void SetOpen(bool open);

    /// The panel's height in unscaled pixels. While it is not known yet, the panel is asked for its preferred one.
    int GetClientHeight();
    /// The least height while it is not known yet.
    int GetClientHeight() const;
    /// A negative height makes it unknown. With `notify` the group is laid out.
    void SetClientHeight(int height, bool notify);
    void ResetClientHeight() { mClientHeight.reset(); }

    /// These are in the group's pixels, unless `raw`.
    int GetSectionHeight();
    int GetSeparatorHeight(bool raw) const;
    int GetGripperHeight(bool raw) const;
    RectT<int> GetHeaderRect() const;
    kivcore::geom::ScaleMatrixT<float> GetScaleMatrix() const;

    /// Takes a rectangle in the column, and places the parts even if it is the one that the section had.
    void Place(RectT<int> const& rect);

    /// The header's callback.
    virtual void HandleTabItemAction(kivui::controls::TabItemAction action, unsigned int index, RectT<int> const* rect);

    void UI_Draw(quelm::Quelm* drawer) const override;
    bool UI_DoPointerEvent(UI_Node* target, kivui::ui::PointerEvent const& event) override;
    bool UI_DoMouseEvent(UI_Node* target, kivui::ui::MouseEvent const& event) override;
    void UI_SizeChanged(RectT<float> const& rect) override;
    void UI_FocusChanged(kivui::ui::FocusChangeReason reason) override;

private:
    int Scaled(int height) const;
    void PlaceParts();
    void ShowContent(bool show);
    void PressHeader();
    void BeginDrag(RectT<int> const* pointer, bool wasOpen);

    kivcore::utility::WeakRef<StackedWorkspaceFrame> mFrame;
    kivui::controls::TabItemActionCallback mActionCallback;
    std::optional<int> mClientHeight;
    bool mOpen = false;

    kivcore::utility::SlotList<void(kivui::controls::TabItemAction, unsigned int, RectT<int> const*)> mHeaderSlot;
    kivcore::utility::SlotList<void()> mThemeChangedSlot;
};

} // namespace kivworkspace::workspace
