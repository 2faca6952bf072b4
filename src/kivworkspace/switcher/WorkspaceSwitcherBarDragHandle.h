#pragma once

#include <kivworkspace/Common.h>
#include <kivworkspace/switcher/WorkspaceSwitcherAlignment.h>

#include <kivui/controls/buttons/UI_Button.h>
#include <kivui/ui/Captures.h>

namespace kivworkspace::workspace {

/// What a drag of the switcher bar's handle resizes. Sizes are in pixels, and change as far as the pointer moves.
class KIVWORKSPACE_API WorkspaceSwitcherBarDragTarget
{
public:
    virtual void DragChange(float size) = 0;
    virtual void DragEnd() = 0;
    virtual float GetStartDragSize() const = 0;
    virtual float GetMinDragSize() const = 0;
    virtual float GetMaxDragSize() const = 0;
    virtual sharedui::WorkspaceSwitcherAlignment GetAlignment() const = 0;

protected:
    ~WorkspaceSwitcherBarDragTarget() = default;
};

/// The handle beside a switcher bar's tabs.
class KIVWORKSPACE_API WorkspaceSwitcherBarDragHandle : public kivui::controls::UI_Button
{
public:
    /// The target must live as long as `owner` does; a drag holds the owner.
    void SetDragTarget(WorkspaceSwitcherBarDragTarget* target, UI_Node* owner);
    UI_Node* GetOwner() const { return mOwner.Get(); }

    bool UI_DoCursor(UI_Node* target, PointT<float> const& point, kivui::ui::ModKeys modKeys) override;
    bool UI_DoMouseEvent(UI_Node* target, kivui::ui::MouseEvent const& event) override;
    void UI_Draw(quelm::Quelm* drawing) const override;

private:
    WorkspaceSwitcherBarDragTarget* mTarget = nullptr;
    kivui::WeakRef<UI_Node> mOwner;
};

/// One drag of the handle.
class WorkspaceSwitcherBarCapture : public kivui::ui::InputCapture
{
public:
    WorkspaceSwitcherBarCapture(WorkspaceSwitcherBarDragHandle* handle, kivui::ui::PointerEvent const& event,
                                WorkspaceSwitcherBarDragTarget* target);

    void Begin() override;
    void End() override;
    bool DoCursor(PointT<float> const& /*point*/) override { return true; }
    bool DoMouseEvent(kivui::ui::MouseEvent const& event) override;

private:
    WorkspaceSwitcherBarDragHandle& GetHandle() const;
    void MoveTo(float x);

    intrusive_ptr<kivui::ui::UI_Node> mTargetOwner;
    WorkspaceSwitcherBarDragTarget* mTarget;
    /// On the screen.
    float mLastX;
    /// Follows the pointer beyond the limits too, so that the handle is under the pointer again when that returns.
    float mSize = 0;
    float mMinSize = 0;
    float mMaxSize = 0;
    sharedui::WorkspaceSwitcherAlignment mAlignment{};
};

} // namespace kivworkspace::workspace
