#include <kivui/controls/buttons/UI_Button.h>

#include <kivui/skins/core/ButtonSkin.h>

namespace kivui::controls {

using skins::core::ButtonDrawParams;

void UI_Button::SetDownState(bool down)
{
    if (std::exchange(mDown, down) != down)
        UI_Invalidate();
}

ControlStateFlags UI_Button::GetControlState() const
{
    ControlStateFlags state = UI_InteractiveControlView::GetControlState();
    state.Set(ControlState::kDown, mDown || mPress == Press::kInside);
    return state;
}

void UI_Button::UI_Draw(quelm::Quelm* drawing) const
{
    ControlStateFlags const state = GetControlState();
    ButtonDrawParams const params{.drawing = drawing,
                                  .theme = *this,
                                  .skinSet = GetSkinSet(),
                                  .rect = UI_GetLocalRectF(),
                                  .state = state,
                                  .flat = IsFlat(),
                                  .offset = state.Test(ControlState::kDown) ? mDownOffset : PointT<float>(),
                                  .facePainter = [this](ButtonDrawParams const& face) { DrawFace(face); }};

    if (auto const* const skin = skins::core::GetSkinForControl<UI_Button>(params.skinSet))
        skin->DrawButton(params);
    else
        params.DrawFace();
    UI_InteractiveControlView::UI_Draw(drawing);
}

bool UI_Button::UI_DoMouseEvent(UI_Node* target, ui::MouseEvent const& event)
{
    using Action = ui::MouseEvent::Action;

    if (event.IsPress())
    {
        BeginPress(event.GetModKeys());
        return true;
    }
    if (mPress == Press::kNone)
        return UI_InteractiveControlView::UI_DoMouseEvent(target, event);

    bool const inside = UI_HitTest(event.GetPosition());
    if (event.IsAction(Action::kMove))
        SetPress(inside ? Press::kInside : Press::kOutside);
    else if (event.IsRelease() || event.IsAction(Action::kCancel))
        EndPress(/*clicked=*/inside && event.IsRelease(), event.GetModKeys());
    return true;
}

bool UI_Button::UI_DoKeyboardEvent(UI_Node* target, ui::KeyboardEvent const& event)
{
    if (!event.IsPress(ui::KeyCode::kSpace) || UI_IsDisabled())
        return UI_InteractiveControlView::UI_DoKeyboardEvent(target, event);

    Click(event.GetModKey());
    return true;
}

void UI_Button::UI_FocusChanged(ui::FocusChangeReason /*reason*/)
{
    UI_Invalidate();
}

void UI_Button::SendButtonChangedMessage(ui::ModKeys modKeys)
{
    FinishedUserChange(modKeys);
}

void UI_Button::SetPress(Press press)
{
    if (std::exchange(mPress, press) != press)
        UI_Invalidate();
}

void UI_Button::BeginPress(ui::ModKeys modKeys)
{
    auto const held = ui::HoldNode(this);
    SetPress(Press::kInside);
    BeginInteractiveChange();

    // A listener may open a menu or begin a capture, which would take the release.
    if (mNotifyOnMouseDown)
        EndPress(/*clicked=*/true, modKeys);
}

void UI_Button::EndPress(bool clicked, ui::ModKeys modKeys)
{
    auto const held = ui::HoldNode(this);
    SetPress(Press::kNone);
    if (!clicked)
        return CancelInteractiveChange();

    FinishInteractiveChange();
    Click(modKeys);
}

void UI_Button::Click(ui::ModKeys modKeys)
{
    if (!mSpringLoaded)
        SetDownState(!mDown);
    SendButtonChangedMessage(modKeys);
}

void UI_TextButton::DrawFace(ButtonDrawParams const& params) const
{
    constexpr float kTextIndent = 2;
    params.drawing->DrawText(
        mText, params.rect.Deflated(kTextIndent, 0) + params.offset, *GetTheme().GetFont(ui::FontID::kSmall),
        params.GetColor(skins::core::GetFaceColorRole(params.state)), {.alignment = quelm::TextAlignment::kCenter});
}

} // namespace kivui::controls
