/*
 * Paints a button as one plain fill, an outline and the face on top. Down wins over hot in the
 * fill, and focus affects only the outline.
 */
#include <kivui/skins/v5/V5ButtonSkin.h>

namespace kivui::skins::v5 {

using core::ColorRole;
using core::ControlState;

void V5ButtonSkin::DrawButton(core::ButtonDrawParams const& params) const
{
    bool const down = params.state.Test(ControlState::kDown);
    bool const hot = params.state.Test(ControlState::kHot);
    bool const focused = params.state.Test(ControlState::kFocused);
    float const radius = core::utilities::GetUtilitiesSkin(params.skinSet).GetCornerRadius();
    auto const fill = [&](ColorRole role) {
        params.drawing->FillRoundedRect(params.rect, radius, params.GetColor(role));
    };

    // A flat button at rest gets no fill, so what lies behind it shows through.
    if (!params.flat)
        fill(down ? ColorRole::kControlDown : (hot ? ColorRole::kControlHot : ColorRole::kControl));
    else if (down || hot)
        fill(down ? ColorRole::kSelection : ColorRole::kHover);

    // Focus has to show even on a flat button at rest, which has no other outline.
    if (focused || !params.flat)
        params.drawing->FrameRoundedRect(params.rect, radius,
                                         {params.GetColor(focused ? ColorRole::kAccent : ColorRole::kBorder)});
    params.DrawFace();
}

} // namespace kivui::skins::v5
