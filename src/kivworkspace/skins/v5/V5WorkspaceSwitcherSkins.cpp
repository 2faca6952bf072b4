#include <kivworkspace/skins/v5/V5WorkspaceSwitcherSkins.h>

#include <kivui/ui/UI_NodeManager.h>

namespace kivworkspace::skins::v5 {

using kivui::skins::core::ControlStateFlags;
using kivui::ui::ThemeColor;
using kivui::ui::ThemeProvider;

std::string V5WorkspaceSwitcherTabItemSkin::GetTabMenuImageName(ThemeProvider const& theme) const
{
    if (kivui::ui::UI_NodeManager::Get().HasSVGHandler())
        return "TabMenu_SM";
    return kivui::skins::core::utilities::GetIsLightTheme(theme) ? "S_TabMenu_SM_S" : "S_TabMenu_SM_S_D";
}

kivui::controls::IconData V5WorkspaceSwitcherTabItemSkin::GetTabMenuImageData(ThemeProvider const& theme,
                                                                              ControlStateFlags state) const
{
    return {GetTabMenuImageName(theme), GetTextColor(theme, state)};
}

quelm::ColorRGBA V5WorkspaceSwitcherTabItemSkin::GetTextColor(ThemeProvider const& theme, ControlStateFlags state) const
{
    bool const current = state.Test(kivui::skins::core::ControlState::kDown);
    return theme.GetColor(current ? ThemeColor::kV5AccentText : ThemeColor::kV5Text);
}

} // namespace kivworkspace::skins::v5
