#pragma once

#include <kivui/skins/core/Utilities.h>

namespace kivui::skins::v4 {

/// The classic look: neutral greys, outlined and shaded controls, an amber accent.
class V4UtilitiesSkin : public core::SkinInterface<core::Utilities>
{
public:
    std::string GetSkinName() const override { return "V4UtilitiesSkin"; }
    ui::ThemeColor GetColorID(core::ColorRole role) const override;
    float GetCornerRadius() const override { return 2; }
    std::string GetIconStylePrefix() const override { return "SP_"; }
    bool SupportsSVG() const override { return true; }
};

} // namespace kivui::skins::v4
