/*
 * Draws the grip in the free part after the tabs, and turns presses anywhere in that part into
 * reports on the front tab, made through the well. The last press position is kept to place the
 * grip's global rectangle.
 */
#include <kivui/controls/tabwell/UI_TabWellFlyout.h>

#include <kivui/controls/tabwell/TabWellSkins.h>
#include <kivui/controls/tabwell/UI_TabWell.h>

namespace kivui::controls {

UI_TabWellFlyout::UI_TabWellFlyout(UI_TabWell* well) : mWell(well)
{
    UI_SetNodeID("UI_TabWellFlyout");
}

RectT<float> UI_TabWellFlyout::GetGripRect() const
{
    RectT<float> rect = UI_GetLocalRectF();
    // A part narrower than the grip starts it at 0: a width of 8 with a grip of 12 gives 0, not
    // -4.
    rect.SetLeft(std::max(0.0f, rect.width - mWell->GetFrameDragMinWidth()));
    return rect;
}

RectT<int> UI_TabWellFlyout::GetGlobalGripperRect() const
{
    if (!mWell || !UI_IsShown())
        return mWell ? mWell->UI_GetGlobalRect() : RectT<int>();

    RectT<float> rect = GetGripRect();
    // With a grip 12 wide resting at 88, a press at 30 centres it there, at 24, while a press at
    // 97 leaves it at 88.
    if (mPressedAt >= 0)
        rect.x = std::min(rect.x, mPressedAt - rect.width / 2);
    return ToIntRect(UI_LocalToGlobalF(rect), kivcore::geom::Rounding::kNearest);
}

void UI_TabWellFlyout::UI_Draw(quelm::Quelm* drawing) const
{
    auto const* const skin = skins::core::GetSkinForControl<UI_TabWell>(GetSkinSet());
    if (!skin || !mWell)
        return;

    TabDrawParameters parameters = mWell->GetDrawParameters(drawing, *this);
    parameters.rect = GetGripRect();
    skin->DrawGrip(parameters);
}

bool UI_TabWellFlyout::UI_DoMouseEvent(UI_Node* /*target*/, ui::MouseEvent const& event)
{
    if (!mWell || !mWell->FrontmostIsValid())
        return false;

    int const front = mWell->GetFrontmost();
    RectT<int> const pointer(ToIntPoint(event.GetGlobalPosition()), {});
    if (event.IsLeftButtonSingleDown())
    {
        // Stored before the report, which is synchronous, so that a handler asking for the gripper
        // rectangle gets this press.
        mPressedAt = event.GetPosition().x;
        mWell->Report(TabItemAction::kDragGroup, front, pointer);
    }
    else if (event.IsPress())
    {
        mWell->Report(TabItemAction::kDoubleClick, front);
    }
    else if (event.IsPress(ui::MouseButton::kSecondary))
    {
        mWell->Report(TabItemAction::kContextMenu, front, pointer);
    }
    else
    {
        return false;
    }
    return true;
}

} // namespace kivui::controls
