/*
 * Keeps a scroll bar and the sections of a stacked group at the same offset. The position is
 * stored in the bar alone: changes by the user, by `SetScroll` and by the running animation end in
 * the group's `ScrollerChanged` with the value read from the bar. `SetScrollRange` goes the other
 * way and fits the bar to the group's layout without calling the group back. The group is held
 * weakly, so the bar still works without one.
 */
#include <kivworkspace/panelgroups/stacked/StackedPanelScrollArea.h>

#include <kivworkspace/panelgroups/StackedWorkspaceFrame.h>

#include <kivui/ui/Casts.h>

namespace kivworkspace::workspace {

using kivui::controls::UI_ScrollBar;

namespace {

constexpr float kAutoScrollPixelsPerSecond = 300;
constexpr float kMillisecondsPerSecond = 1000;

} // namespace

StackedPanelScrollArea::StackedPanelScrollArea(StackedWorkspaceFrame* frame)
    : mFrame(frame),
      mScrollProperty{kivcore::utility::Guid::CreateUnique(), std::bind_front(&StackedPanelScrollArea::SetScroll, this)}
{
    ConstructionGuard const guard(*this);
    UI_SetNodeID("StackedPanelScrollArea");

    auto const bar = kivcore::utility::MakeRef<UI_ScrollBar>();
    // Covers the user's own changes; `SetScroll` tells the group itself.
    bar->NotifyWhenChangedInteractively(
        ConnectSlot(mScrollBarSlot, std::bind_front(&StackedPanelScrollArea::ScrollBarChanged, this)));
    bar->UI_Show(true);
    // `GetScrollBar` finds the bar as child 0, so it has to stay the first child.
    ChildPushBack(bar);
}

UI_ScrollBar* StackedPanelScrollArea::GetScrollBar() const
{
    return kivui::ui::GetChild<UI_ScrollBar>(*this, 0);
}

float StackedPanelScrollArea::GetScrollBarWidth() const
{
    return UI_ScrollBar::GetDefaultSize() * (mFrame ? mFrame->GetScaleMatrix().scale.x : 1);
}

float StackedPanelScrollArea::GetScrollValue() const
{
    return GetScrollBar()->GetValueRange().start;
}

// `offset` is where the content's top lies relative to the view, so it is negative once scrolled.
// An offset of -50 in a view 200 high shows the range from 50 to 250.
void StackedPanelScrollArea::SetScrollRange(RectT<float> const& content, float offset)
{
    GetScrollBar()->SetValueExtent({0, content.height});
    GetScrollBar()->SetValueRange({-offset, UI_GetLocalRectF().height - offset});
}

void StackedPanelScrollArea::SetScroll(float position)
{
    GetScrollBar()->SetValue(position);
    // Passes on the bar's value instead of `position`, so a position beyond the content cannot put
    // the two out of step.
    if (mFrame)
        mFrame->ScrollerChanged(GetScrollValue());
}

void StackedPanelScrollArea::ScrollBarChanged(kivui::controls::UI_ControlMessage* /*message*/)
{
    if (mFrame)
        mFrame->ScrollerChanged(GetScrollValue());
}

void StackedPanelScrollArea::AnimateScrollUp()
{
    AnimateScrollTo(GetScrollBar()->GetValueExtent().start);
}

void StackedPanelScrollArea::AnimateScrollDown()
{
    AnimateScrollTo(GetScrollBar()->GetMaxValue());
}

// The new target is stored even when the call returns early. A changed target replaces the running
// animation.
void StackedPanelScrollArea::AnimateScrollTo(float target)
{
    // Starting over at every move of the pointer would slow the scrolling down.
    if (std::exchange(mAutoScrollTarget, target) == target && mAnimator.HasAnimations())
        return;

    float const from = GetScrollValue();
    AnimateFloatProperty(mAnimator, mScrollProperty, from, target, /*replace=*/true);
    // The time follows from the distance left, which keeps the speed constant: from 100 to 700
    // takes 2000 milliseconds.
    kivui::ui::UI_AnimationTimer::Instance().Animate(
        static_cast<int>(std::abs(target - from) / kAutoScrollPixelsPerSecond * kMillisecondsPerSecond));
}

void StackedPanelScrollArea::StopAutoScroll()
{
    mAnimator.CancelAnimations();
    // Without a stored target, the next request starts a new animation even if it is for the same
    // end.
    mAutoScrollTarget.reset();
}

void StackedPanelScrollArea::UI_SizeChanged(RectT<float> const& rect)
{
    GetScrollBar()->UI_SetLocalRectF(rect);
}

} // namespace kivworkspace::workspace
