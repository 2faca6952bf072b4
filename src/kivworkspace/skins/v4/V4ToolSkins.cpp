#include <kivworkspace/skins/v4/V4ToolSkins.h>

#include <kivui/skins/core/Utilities.h>
#include <kivui/utility/DrawUtils.h>

namespace kivworkspace::skins::v4 {

namespace utilities = kivui::skins::core::utilities;
using kivui::ui::ThemeColor;
using kivui::ui::ThemeProvider;
using kivui::utils::DrawRect;

quelm::ColorRGBA V4ToolPopupMenuSkin::GetRowColor(ThemeProvider const& theme, bool highlighted) const
{
    return theme.GetColor(highlighted ? ThemeColor::kV4MenuHighlight : ThemeColor::kV4MenuBackground);
}

quelm::ColorRGBA V4ToolPopupMenuSkin::GetBorderColor(ThemeProvider const& theme) const
{
    return theme.GetColor(ThemeColor::kV4Border);
}

bool V4ToolsTabSkin::DrawContainerBackground(quelm::Quelm* drawing, ThemeProvider const& theme,
                                             RectT<float> const& rect) const
{
    constexpr float kDividerFromRight = 21;
    constexpr float kDividerWidth = 2;

    DrawRect(drawing, rect, theme.GetColor(utilities::GetContentBackgroundColorID()));
    DrawRect(drawing, {rect.Right() - kDividerFromRight, rect.y, kDividerWidth, rect.height},
             theme.GetColor(utilities::GetDividerColorID()));
    return true;
}

bool V4ToolsTabSkin::DrawTabBackground(quelm::Quelm* drawing, ThemeProvider const& theme,
                                       RectT<float> const& rect) const
{
    DrawRect(drawing, rect, theme.GetColor(utilities::GetContentBackgroundColorID()));
    return true;
}

ThemeColor V4ToolsTabSkin::GetGripperTopColorID() const
{
    return utilities::GetContentBackgroundColorID();
}

ThemeColor V4ToolsTabSkin::GetGripperBottomColorID() const
{
    return utilities::GetContentBackgroundColorID();
}

} // namespace kivworkspace::skins::v4
