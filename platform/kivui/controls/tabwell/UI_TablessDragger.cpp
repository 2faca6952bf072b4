/*
 * Draws a column of dots and turns a press followed by a long enough pull into one `kDragGroup`
 * report. The held press point is the only state: it is set by the press, and cleared by the
 * release, a cancel or the report itself.
 */
#include <kivui/controls/tabwell/UI_TablessDragger.h>

#include <kivui/skins/core/Utilities.h>

#include <quelm/Quelm.h>

namespace kivui::controls {

using skins::core::ColorRole;
using Action = ui::PointerEvent::Action;

namespace {

constexpr float kDragThreshold = 5;

constexpr int kDotCount = 5;
constexpr float kDotSize = 2;
constexpr float kDotPitch = 4;

} // namespace

UI_TablessDragger::UI_TablessDragger(TabItemActionCallback actionCallback) : mActionCallback(std::move(actionCallback))
{
    UI_SetNodeID("UI_TablessDragger");
}

void UI_TablessDragger::UI_Draw(quelm::Quelm* drawing) const
{
    auto const color =
        skins::core::utilities::GetRoleColor(*this, UI_IsMouseOver() ? ColorRole::kText : ColorRole::kDisabledText);
    PointT<float> const center = UI_GetLocalRectF().Center();
    float const left = std::floor(center.x - kDotSize / 2);
    // Five dots span 4 * 4 + 2 = 18, so in a strip 40 high the first starts at 11.
    float const top = std::floor(center.y - ((kDotCount - 1) * kDotPitch + kDotSize) / 2);
    for (int dot = 0; dot < kDotCount; ++dot)
        drawing->FillRect({left, top + static_cast<float>(dot) * kDotPitch, kDotSize, kDotSize}, color);
}

bool UI_TablessDragger::UI_DoMouseEvent(UI_Node* /*target*/, ui::MouseEvent const& event)
{
    if (event.IsLeftButtonSingleDown())
    {
        mPressPoint = event.GetGlobalPosition();
        return true;
    }
    // Moves and releases without a held press are left unhandled.
    if (!mPressPoint)
        return false;

    if (event.IsAction(Action::kMove))
        Pull(event.GetGlobalPosition());
    else if (event.IsRelease() || event.IsAction(Action::kCancel))
        mPressPoint.reset();
    return true;
}

void UI_TablessDragger::Pull(PointT<float> const& globalPoint)
{
    PointT<float> const pulled = globalPoint - *mPressPoint;
    // The distance is straight-line and must exceed the threshold: a pull of 3 by 4 is exactly 5
    // and does nothing yet.
    if (std::hypot(pulled.x, pulled.y) <= kDragThreshold)
        return;

    // Taking the point out before the call means that further moves of this press report nothing,
    // even if the callback leads back here.
    RectT<int> const press(ToIntPoint(*std::exchange(mPressPoint, std::nullopt)), {});
    if (mActionCallback && !mActionCallback->empty())
    {
        // A copy, since the call may disconnect the callback.
        auto const callback = *mActionCallback;
        // The rectangle is a local with no size, so the pointer to it is valid only during the
        // call.
        callback(TabItemAction::kDragGroup, 0, &press);
    }
}

} // namespace kivui::controls
