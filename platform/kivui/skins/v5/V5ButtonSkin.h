/*
 * Declares a button skin without any state; its corner radius comes from the skin set, not from
 * this class.
 */
#pragma once

#include <kivui/skins/core/ButtonSkin.h>

namespace kivui::skins::v5 {

/// A flat, rounded button.
class V5ButtonSkin : public core::SkinInterface<controls::UI_Button>
{
public:
    std::string GetSkinName() const override { return "V5ButtonSkin"; }
    void DrawButton(core::ButtonDrawParams const& params) const override;
};

} // namespace kivui::skins::v5
