/*
 * Paints a button in two layers, an optional shaded body and then the face. The corner radius
 * comes from the utilities skin of the set in the parameters, and the colours are asked for by
 * role, so no measure or colour of the set is fixed here.
 */
#include <kivui/skins/v4/V4ButtonSkin.h>

namespace kivui::skins::v4 {

using core::ColorRole;
using core::ControlState;

namespace {

void DrawBody(core::ButtonDrawParams const& params)
{
    constexpr float kShading = 0.12f;

    bool const down = params.state.Test(ControlState::kDown);
    bool const hot = params.state.Test(ControlState::kHot);
    float const radius = core::utilities::GetUtilitiesSkin(params.skinSet).GetCornerRadius();
    auto const lit =
        params.GetColor(down ? ColorRole::kControlDown : (hot ? ColorRole::kControlHot : ColorRole::kControl));
    auto const shaded = Mix(lit, {0, 0, 0}, kShading);

    auto const& rect = params.rect;
    // Light falls from above: the gradient runs from lit at the top to shaded at the bottom. When
    // the button is down the two ends swap, which makes it look sunk.
    params.drawing->FillPath(quelm::Path().AddRoundedRect(rect, radius),
                             {rect.Origin(), down ? shaded : lit, {rect.x, rect.Bottom()}, down ? lit : shaded});
    params.drawing->FrameRoundedRect(
        rect, radius,
        {params.GetColor(params.state.Test(ControlState::kFocused) ? ColorRole::kAccent : ColorRole::kBorder)});
}

} // namespace

void V4ButtonSkin::DrawButton(core::ButtonDrawParams const& params) const
{
    if (!params.flat || params.state.Test({ControlState::kDown, ControlState::kHot, ControlState::kFocused}))
        DrawBody(params);
    // Comes last, since the body would cover the face.
    params.DrawFace();
}

} // namespace kivui::skins::v4
