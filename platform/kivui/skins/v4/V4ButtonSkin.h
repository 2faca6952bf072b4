#pragma once

#include <kivui/skins/core/ButtonSkin.h>

namespace kivui::skins::v4 {

/// An outlined, shaded button that sinks when it is down.
class V4ButtonSkin : public core::SkinInterface<controls::UI_Button>
{
public:
    std::string GetSkinName() const override { return "V4ButtonSkin"; }
    void DrawButton(core::ButtonDrawParams const& params) const override;
};

} // namespace kivui::skins::v4
