#include <kivworkspace/skins/v4/V4WorkspaceSwitcherSkins.h>

#include <kivworkspace/skins/core/SkinSingleton.h>

#include <kivui/utility/DrawUtils.h>

namespace kivworkspace::skins::v4 {

namespace utilities = kivui::skins::core::utilities;
using kivui::controls::TabDrawParameters;
using kivui::ui::ThemeColor;
using kivui::ui::ThemeProvider;

namespace {

void FillBackground(quelm::Quelm* drawing, ThemeProvider const& theme, RectT<float> const& rect)
{
    kivui::utils::DrawRect(drawing, rect, theme.GetColor(utilities::GetContentBackgroundColorID()));
}

} // namespace

void V4WorkspaceSwitcherBarSkin::DrawDragHandle(quelm::Quelm* drawing, ThemeProvider const& theme,
                                                RectT<float> const& rect) const
{
    FillBackground(drawing, theme, rect);
    kivui::utils::DrawVerticalLine(drawing, rect, (rect.width - 1) / 2,
                                   theme.GetColor(utilities::GetApplicationBackgroundColorID()));
}

void V4WorkspaceSwitcherBarSkin::DrawSeparator(quelm::Quelm* drawing, ThemeProvider const& theme,
                                               RectT<float> const& rect) const
{
    kivui::utils::DrawRect(drawing, rect, theme.GetColor(utilities::GetDividerColorID()));
}

float V4WorkspaceSwitcherTabWellSkin::GetFrameDragMinWidth() const
{
    return core::SkinSingleton<V4WorkspaceSwitcherBarSkin>::Get()->GetDragHandleWidth();
}

void V4WorkspaceSwitcherTabWellSkin::DrawBackground(TabDrawParameters const& parameters) const
{
    FillBackground(parameters.quelm, parameters.theme, parameters.rect);
}

void V4WorkspaceSwitcherTabItemSkin::DrawTab(TabDrawParameters const& parameters) const
{
    FillBackground(parameters.quelm, parameters.theme, parameters.rect);
}

quelm::ColorRGBA V4WorkspaceSwitcherTabItemSkin::GetTextColor(ThemeProvider const& theme,
                                                              kivui::skins::core::ControlStateFlags state) const
{
    bool const current = state.Test(kivui::skins::core::ControlState::kDown);
    return theme.GetColor(current ? ThemeColor::kV4AccentText : ThemeColor::kV4Text);
}

void V4WorkspaceSwitcherOverflowButtonSkin::DrawButton(kivui::skins::core::ButtonDrawParams const& params) const
{
    FillBackground(params.drawing, params.theme, params.rect);
    params.DrawFace();
}

} // namespace kivworkspace::skins::v4
