#pragma once

#include <kivui/skins/core/PicturePopupSkin.h>

namespace kivui::skins::v5 {

/// An icon on a soft patch without an outline.
class V5PicturePopupSkin : public core::SkinInterface<controls::UI_PicturePopup>
{
public:
    std::string GetSkinName() const override { return "V5PicturePopupSkin"; }
    void DrawPicturePopup(core::ButtonDrawParams const& params) const override;
};

} // namespace kivui::skins::v5
