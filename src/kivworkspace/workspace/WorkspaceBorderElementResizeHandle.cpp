/*
 * Turns vertical dragging on the handle into DragChange calls on its target. A press on an
 * expanded handle starts an input capture, which opens an interactive change on the handle,
 * follows the pointer, and finishes or cancels that change when it ends. The capture asks the
 * handle for target and scale at each movement, so a target whose node goes away mid-drag merely
 * stops being told.
 */
#include <kivworkspace/workspace/WorkspaceBorderElementResizeHandle.h>

#include <kivworkspace/panelgroups/WorkspaceFrameSkin.h>

#include <kivui/ui/Casts.h>
#include <kivui/ui/OS_Window.h>
#include <kivui/ui/UI_NodeManager.h>

namespace kivworkspace::workspace {

using kivui::ui::Cursor;
using kivui::ui::MouseEvent;
using kivui::ui::UI_NodeManager;

namespace {

/// Movements up to this are left to add up.
constexpr float kLeastMovement = 1;

} // namespace

void WorkspaceBorderElementResizeHandle::AttachTarget(WorkspaceBorderElementResizeHandleTarget* target,
                                                      UI_Node* targetNode)
{
    mTarget = target;
    mTargetNode = targetNode;
}

void WorkspaceBorderElementResizeHandle::SetIsMinimized(bool minimized)
{
    // Repaints only on a real change, since the drawing depends on this flag.
    if (std::exchange(mMinimized, minimized) != minimized)
        UI_Invalidate();
}

float WorkspaceBorderElementResizeHandle::GetViewScaleFactor() const
{
    auto const* const window = kivui::ui::FindSelfOrAncestor<kivui::ui::OS_Window>(this);
    // Outside any window the factor is 1, so pointer distances pass through undivided.
    return window ? window->GetRecommendedScaleFactor() : 1;
}

void WorkspaceBorderElementResizeHandle::UI_Draw(quelm::Quelm* drawer) const
{
    if (WorkspaceFrameSkin const* const skin = GetWorkspaceFrameSkin(GetSkinSet()))
        skin->DrawResizeHandle(drawer, *this, GetControlState(), UI_GetLocalRectF(), mMinimized);
}

bool WorkspaceBorderElementResizeHandle::UI_DoMouseEvent(UI_Node* target, MouseEvent const& event)
{
    // A minimized handle leaves its presses to the button, and so does an expanded one with events
    // other than a press.
    if (mMinimized || !event.IsPress())
        return UI_Button::UI_DoMouseEvent(target, event);

    UI_NodeManager::Get().BeginInputCapture(
        kivcore::utility::MakeRef<WorkspaceBorderElementResizeCapture>(this, event));
    return true;
}

bool WorkspaceBorderElementResizeHandle::UI_DoCursor(UI_Node* target, PointT<float> const& /*point*/,
                                                     kivui::ui::ModKeys /*modKeys*/)
{
    if (target != this || UI_IsDisabled())
        return false;

    UI_NodeManager::Get().SetCursor(mMinimized ? Cursor::kPointingHand : Cursor::kResizeVertical);
    return true;
}

WorkspaceBorderElementResizeCapture::WorkspaceBorderElementResizeCapture(WorkspaceBorderElementResizeHandle* handle,
                                                                         MouseEvent const& press)
    : InputCapture(handle, press), mLastY(press.GetGlobalPosition().y)
{}

WorkspaceBorderElementResizeHandle& WorkspaceBorderElementResizeCapture::GetHandle() const
{
    return *kivui::ui::CheckedDynamicCast<WorkspaceBorderElementResizeHandle>(GetNode());
}

void WorkspaceBorderElementResizeCapture::Begin()
{
    GetHandle().BeginInteractiveChange();
}

void WorkspaceBorderElementResizeCapture::End()
{
    // A cancelled drag ends here, without the FinishedUserChange call that a completed one makes.
    if (HasBeenCancelled())
        return GetHandle().CancelInteractiveChange();

    GetHandle().FinishInteractiveChange();
    GetHandle().FinishedUserChange();
}

bool WorkspaceBorderElementResizeCapture::DoMouseEvent(MouseEvent const& event)
{
    if (event.IsRelease())
    {
        UI_NodeManager::Get().EndInputCapture();
        return true;
    }
    if (!event.IsAction(MouseEvent::Action::kMove))
        return false;

    float const movement = event.GetGlobalPosition().y - mLastY;
    WorkspaceBorderElementResizeHandleTarget* const target = GetHandle().GetTarget();
    // A small movement leaves mLastY alone, so slow dragging adds up instead of getting lost. From
    // 100, a move to 100.6 reports nothing; a move on to 101.4 gives 1.4, which at scale 2 is
    // reported as 0.7. The threshold applies before scaling.
    if (target && std::abs(movement) > kLeastMovement)
    {
        mLastY = event.GetGlobalPosition().y;
        target->DragChange(movement / GetHandle().GetViewScaleFactor());
    }
    return true;
}

} // namespace kivworkspace::workspace
