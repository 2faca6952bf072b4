/*
 * Paints a picture popup as an optional rounded patch with the face on top; focus does not alter
 * the patch.
 */
#include <kivui/skins/v5/V5PicturePopupSkin.h>

namespace kivui::skins::v5 {

using core::ColorRole;
using core::ControlState;

void V5PicturePopupSkin::DrawPicturePopup(core::ButtonDrawParams const& params) const
{
    // Both states share one look, and either gives a flat popup its patch.
    bool const active = params.state.Test({ControlState::kDown, ControlState::kHot});
    if (active || !params.flat)
    {
        params.drawing->FillRoundedRect(params.rect,
                                        core::utilities::GetUtilitiesSkin(params.skinSet).GetCornerRadius(),
                                        params.GetColor(active ? ColorRole::kControlHot : ColorRole::kControl));
    }
    params.DrawFace();
}

} // namespace kivui::skins::v5
