#pragma once

#include <kivworkspace/Common.h>

#include <kivui/controls/buttons/UI_Button.h>
#include <kivui/ui/Captures.h>

namespace kivworkspace::workspace {

/// What a resize handle reports its drags to.
class KIVWORKSPACE_API WorkspaceBorderElementResizeHandleTarget
{
public:
    /// The pointer has moved down by that many unscaled pixels; up, for a negative amount.
    virtual void DragChange(float delta) = 0;

protected:
    ~WorkspaceBorderElementResizeHandleTarget() = default;
};

/// The strip along the lower edge of a border element that can be minimized. It is dragged while the element is
/// expanded, and is a plain button while it is minimized.
class KIVWORKSPACE_API WorkspaceBorderElementResizeHandle : public kivui::controls::UI_Button
{
public:
    /// The target counts as gone when its node is.
    void AttachTarget(WorkspaceBorderElementResizeHandleTarget* target, UI_Node* targetNode);
    WorkspaceBorderElementResizeHandleTarget* GetTarget() const { return mTargetNode ? mTarget : nullptr; }

    void SetIsMinimized(bool minimized);
    float GetViewScaleFactor() const;

    void UI_Draw(quelm::Quelm* drawer) const override;
    bool UI_DoMouseEvent(UI_Node* target, kivui::ui::MouseEvent const& event) override;
    bool UI_DoCursor(UI_Node* target, PointT<float> const& point, kivui::ui::ModKeys modKeys) override;

private:
    WorkspaceBorderElementResizeHandleTarget* mTarget = nullptr;
    kivcore::utility::WeakRef<UI_Node> mTargetNode;
    bool mMinimized = false;
};

/// Follows a press on a resize handle, and tells the handle's target how far the pointer moves up and down.
class WorkspaceBorderElementResizeCapture : public kivui::ui::InputCapture
{
public:
    WorkspaceBorderElementResizeCapture(WorkspaceBorderElementResizeHandle* handle, kivui::ui::MouseEvent const& press);

    void Begin() override;
    void End() override;
    bool DoMouseEvent(kivui::ui::MouseEvent const& event) override;

private:
    WorkspaceBorderElementResizeHandle& GetHandle() const;

    /// Where, in global coordinates, the last movement was reported.
    float mLastY;
};

} // namespace kivworkspace::workspace
