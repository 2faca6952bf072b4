#include <kivui/controls/UI_ScrollBar.h>

#include <kivui/skins/core/Utilities.h>

#include <quelm/Quelm.h>

namespace kivui::controls {

using skins::core::ColorRole;
using skins::core::utilities::GetRoleColor;
using Action = ui::PointerEvent::Action;

namespace {

// In widths of the bar, so that they follow its scale.
constexpr float kMinThumbLength = 2.5f;
constexpr float kThumbInset = 0.2f;

} // namespace

UI_ScrollBar::UI_ScrollBar()
{
    UI_SetNodeID("UI_ScrollBar");
}

void UI_ScrollBar::SetValueExtent(Range const& extent)
{
    Range const ordered{extent.start, std::max(extent.start, extent.end)};
    if (std::exchange(mExtent, ordered) == ordered)
        return;

    SetValueRange(GetValueRange());
    UI_Invalidate();
}

void UI_ScrollBar::SetValueRange(Range const& range)
{
    float const page = std::clamp(range.Length(), 0.0f, mExtent.Length());
    if (std::exchange(mPage, page) != page)
        UI_Invalidate();
    SetValue(range.start);
}

void UI_ScrollBar::SetValue(float value)
{
    value = std::clamp(value, mExtent.start, GetMaxValue());
    if (std::exchange(mValue, value) != value)
        UI_Invalidate();
}

RectT<float> UI_ScrollBar::GetThumbRect() const
{
    if (GetTravel() <= 0)
        return {};

    RectT<float> const track = UI_GetLocalRectF();
    float const proportional = track.height * mPage / mExtent.Length();
    float const length = std::min(std::max(proportional, kMinThumbLength * track.width), track.height);
    return {0, (track.height - length) * (mValue - mExtent.start) / GetTravel(), track.width, length};
}

void UI_ScrollBar::UI_Draw(quelm::Quelm* drawing) const
{
    drawing->FillRect(UI_GetLocalRectF(), GetRoleColor(*this, ColorRole::kFieldBackground));

    RectT<float> thumb = GetThumbRect();
    if (thumb.IsEmpty())
        return;

    thumb.Inset(kThumbInset * thumb.width);
    ColorRole const role = mGrabOffset        ? ColorRole::kText
                           : UI_IsMouseOver() ? ColorRole::kDimText
                                              : ColorRole::kDisabledText;
    drawing->FillRoundedRect(thumb, thumb.width / 2, GetRoleColor(*this, role));
}

bool UI_ScrollBar::UI_DoMouseEvent(UI_Node* /*target*/, ui::MouseEvent const& event)
{
    if (GetTravel() <= 0 && !IsChangingInteractively())
        return false;

    if (event.IsWheelOrScroll())
        ScrollTo(mValue - event.GetScrollAmount().y);
    else if (event.IsPress())
        Press(event.GetPosition().y);
    else if (event.IsAction(Action::kMove) && mGrabOffset)
        DragThumb(event.GetPosition().y);
    else if (event.IsRelease() || event.IsAction(Action::kCancel))
        EndPress();
    else
        return false;
    return true;
}

void UI_ScrollBar::Press(float y)
{
    BeginInteractiveChange();

    RectT<float> const thumb = GetThumbRect();
    if (y < thumb.y)
        ScrollTo(mValue - mPage);
    else if (y >= thumb.Bottom())
        ScrollTo(mValue + mPage);
    else
        mGrabOffset = y - thumb.y;
    UI_Invalidate();
}

void UI_ScrollBar::DragThumb(float y)
{
    float const room = UI_GetLocalRectF().height - GetThumbRect().height;
    if (room > 0)
        ScrollTo(mExtent.start + (y - *mGrabOffset) / room * GetTravel());
}

void UI_ScrollBar::EndPress()
{
    mGrabOffset.reset();
    UI_Invalidate();
    FinishInteractiveChange();
}

void UI_ScrollBar::ScrollTo(float value)
{
    float const old = mValue;
    SetValue(value);
    if (mValue != old)
        ContinueInteractiveChange();
}

} // namespace kivui::controls
