#include <kivui/skins/core/Utilities.h>

namespace kivui::skins::core::utilities {

SkinInterface<Utilities> const& GetUtilitiesSkin(SkinSet const* set)
{
    auto const* const skin = GetSkinForControl<Utilities>(set);
    return skin ? *skin : *GetSkinForControl<Utilities>(SkinManager::RetrieveSet(kV4SetName));
}

ui::ThemeColor GetColorID(ColorRole role, SkinSet const* set)
{
    return GetUtilitiesSkin(set).GetColorID(role);
}

ui::ThemeColor GetApplicationBackgroundColorID(SkinSet const* set)
{
    return GetColorID(ColorRole::kApplicationBackground, set);
}

ui::ThemeColor GetContentBackgroundColorID(SkinSet const* set)
{
    return GetColorID(ColorRole::kContentBackground, set);
}

ui::ThemeColor GetDividerColorID(SkinSet const* set)
{
    return GetColorID(ColorRole::kDivider, set);
}

ui::ThemeColor GetInteractiveControlColorID(SkinSet const* set)
{
    return GetColorID(ColorRole::kAccentText, set);
}

ui::ThemeColor GetDefaultTextColorID(SkinSet const* set)
{
    return GetColorID(ColorRole::kText, set);
}

ui::ThemeColor GetDefaultTextDisabledColorID(SkinSet const* set)
{
    return GetColorID(ColorRole::kDisabledText, set);
}

std::string GetIconStylePrefix(SkinSet const* set)
{
    return GetUtilitiesSkin(set).GetIconStylePrefix();
}

bool GetSkinSetSupportsSVG(SkinSet const* set)
{
    return GetUtilitiesSkin(set).SupportsSVG();
}

bool GetIsLightTheme(ui::ThemeProvider const& theme)
{
    return theme.GetTheme().IsLight();
}

quelm::ColorRGBA GetRoleColor(ColorRole role)
{
    return ui::GetColor(GetColorID(role));
}

} // namespace kivui::skins::core::utilities
