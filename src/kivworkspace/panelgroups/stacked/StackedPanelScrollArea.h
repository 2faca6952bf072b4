#pragma once

#include <kivworkspace/Common.h>

#include <kivui/controls/UI_ScrollBar.h>
#include <kivui/ui/UI_Animator.h>

namespace kivworkspace::workspace {

class StackedWorkspaceFrame;

/// The strip at a stacked group's right edge. It keeps its scroll bar and the group's sections in step, and scrolls
/// them by itself while a section is dragged near an edge.
class KIVWORKSPACE_API StackedPanelScrollArea : public kivui::ui::UI_SubView
{
public:
    explicit StackedPanelScrollArea(StackedWorkspaceFrame* frame);

    kivui::controls::UI_ScrollBar* GetScrollBar() const;
    float GetScrollBarWidth() const;
    /// How much of the content lies above the view.
    float GetScrollValue() const;

    /// Fits the bar to the group's content and scroll offset.
    void SetScrollRange(RectT<float> const& content, float offset);
    /// Moves the bar and the sections, as far as there is content.
    void SetScroll(float position);

    void AnimateScrollUp();
    void AnimateScrollDown();
    void StopAutoScroll();
    /// True until `StopAutoScroll`, also when the end has been reached.
    bool IsAnimating() const { return mAutoScrollTarget.has_value(); }

    void UI_SizeChanged(RectT<float> const& rect) override;

private:
    void ScrollBarChanged(kivui::controls::UI_ControlMessage* message);
    void AnimateScrollTo(float target);

    kivcore::utility::WeakRef<StackedWorkspaceFrame> mFrame;
    kivui::ui::UI_Animator mAnimator;
    kivui::ui::AnimatedFloatProperty mScrollProperty;
    std::optional<float> mAutoScrollTarget;
    kivcore::utility::SlotList<kivui::controls::UI_ScrollBar::InteractiveFunction> mScrollBarSlot;
};

} // namespace kivworkspace::workspace
