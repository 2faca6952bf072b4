/*
 * Turns a press on the switcher bar's handle into a drag that resizes a target. The press starts
 * an input capture, which reads the target's size, limits and alignment in Begin and then works
 * from its own copies. Pointer moves go through MoveTo to DragChange, and the release ends the
 * capture and calls DragEnd. The target is a raw pointer, so the handle pairs it with a weak
 * reference to its owner, and the capture with a strong one.
 */
#include <kivworkspace/switcher/WorkspaceSwitcherBarDragHandle.h>

#include <kivworkspace/switcher/WorkspaceSwitcherBar.h>

#include <kivui/skins/core/SkinManager.h>
#include <kivui/ui/Casts.h>
#include <kivui/ui/UI_NodeManager.h>

namespace kivworkspace::workspace {

using kivui::ui::MouseEvent;
using kivui::ui::UI_NodeManager;

void WorkspaceSwitcherBarDragHandle::SetDragTarget(WorkspaceSwitcherBarDragTarget* target, UI_Node* owner)
{
    mTarget = target;
    mOwner = owner;
}

bool WorkspaceSwitcherBarDragHandle::UI_DoCursor(UI_Node* target, PointT<float> const& /*point*/,
                                                 kivui::ui::ModKeys /*modKeys*/)
{
    if (target != this || UI_IsDisabled())
        return false;
    UI_NodeManager::Get().SetCursor(kivui::ui::Cursor::kResizeHorizontal);
    return true;
}

bool WorkspaceSwitcherBarDragHandle::UI_DoMouseEvent(UI_Node* target, MouseEvent const& event)
{
    // The weak owner turns null once the owner is gone, and the raw target pointer is then left
    // alone: the press goes to the plain button.
    if (!event.IsPress() || !mTarget || !mOwner)
        return UI_Button::UI_DoMouseEvent(target, event);

    UI_NodeManager::Get().BeginInputCapture(kivui::MakeRef<WorkspaceSwitcherBarCapture>(this, event, mTarget));
    return true;
}

void WorkspaceSwitcherBarDragHandle::UI_Draw(quelm::Quelm* drawing) const
{
    if (auto const* const skin = kivui::skins::core::GetSkinForControl<sharedui::WorkspaceSwitcherBar>(GetSkinSet()))
        skin->DrawDragHandle(drawing, *this, UI_GetLocalRectF());
}

WorkspaceSwitcherBarCapture::WorkspaceSwitcherBarCapture(WorkspaceSwitcherBarDragHandle* handle,
                                                         kivui::ui::PointerEvent const& event,
                                                         WorkspaceSwitcherBarDragTarget* target)
    : InputCapture(handle, event),
      mTargetOwner(handle->GetOwner()),
      mTarget(target),
      mLastX(event.GetGlobalPosition().x)
{}

WorkspaceSwitcherBarDragHandle& WorkspaceSwitcherBarCapture::GetHandle() const
{
    return *kivui::ui::CheckedDynamicCast<WorkspaceSwitcherBarDragHandle>(GetNode());
}

void WorkspaceSwitcherBarCapture::Begin()
{
    GetHandle().BeginInteractiveChange();
    mSize = mTarget->GetStartDragSize();
    mMinSize = mTarget->GetMinDragSize();
    mMaxSize = mTarget->GetMaxDragSize();
    mAlignment = mTarget->GetAlignment();
}

void WorkspaceSwitcherBarCapture::End()
{
    if (HasBeenCancelled())
        return GetHandle().CancelInteractiveChange();

    GetHandle().FinishInteractiveChange();
    GetHandle().FinishedUserChange();
}

bool WorkspaceSwitcherBarCapture::DoMouseEvent(MouseEvent const& event)
{
    if (event.IsAction(MouseEvent::Action::kMove))
    {
        MoveTo(event.GetGlobalPosition().x);
        return true;
    }
    if (!event.IsAction(MouseEvent::Action::kRelease))
        return false;

    UI_NodeManager::Get().EndInputCapture(/*cancel=*/false);
    mTarget->DragEnd();
    return true;
}

void WorkspaceSwitcherBarCapture::MoveTo(float x)
{
    constexpr float kLeastStep = 1;

    float const distance = x - mLastX;
    // mLastX stays as it is here, so slow movement adds up: two moves of 0.6 count as one of 1.2.
    if (std::abs(distance) < kLeastStep)
        return;

    float const before = mSize;
    // A right-aligned bar grows as the pointer goes left: from a size of 300, a move from x 100 to
    // x 90 gives 310.
    mSize += mAlignment == sharedui::WorkspaceSwitcherAlignment::kRight ? -distance : distance;
    mLastX = x;

    // Crossing a limit reports that limit once, and movement beyond it reports nothing. With a
    // maximum of 400, going from 390 to 410 reports 400, on to 420 nothing, and back to 395
    // reports 395.
    if (before < mMaxSize && mSize > mMaxSize)
        mTarget->DragChange(mMaxSize);
    else if (before > mMinSize && mSize < mMinSize)
        mTarget->DragChange(mMinSize);
    else if (mSize >= mMinSize && mSize <= mMaxSize)
        mTarget->DragChange(mSize);
}

} // namespace kivworkspace::workspace
