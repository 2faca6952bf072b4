#pragma once

#include <kivui/skins/core/Utilities.h>

namespace kivui::skins::v5 {

/// The flat look: cool greys, rounded controls, a blue accent.
class V5UtilitiesSkin : public core::SkinInterface<core::Utilities>
{
public:
    std::string GetSkinName() const override { return "V5UtilitiesSkin"; }
    ui::ThemeColor GetColorID(core::ColorRole role) const override;
    float GetCornerRadius() const override { return 4; }
    std::string GetIconStylePrefix() const override { return "S_"; }
    bool SupportsSVG() const override { return true; }
};

} // namespace kivui::skins::v5
