#include <kivworkspace/skins/v4/V4WorkspaceFrameSkin.h>

#include <kivworkspace/skins/core/SkinSingleton.h>
#include <kivworkspace/skins/v4/V4LayoutManagerSkin.h>

#include <kivui/skins/v4/V4GenericArrowsSkin.h>

namespace kivworkspace::skins::v4 {

using kivui::skins::core::ControlState;
using kivui::skins::core::utilities::GetUtilitiesSkin;
using kivui::utils::DrawRect;

kivui::ui::ThemeColor V4WorkspaceFrameSkin::GetFirstBorderColorID() const
{
    return GetUtilitiesSkin().GetUnfocusedBandColorID();
}

kivui::ui::ThemeColor V4WorkspaceFrameSkin::GetSecondBorderColorID() const
{
    return GetUtilitiesSkin().GetFocusBandColorID();
}

void V4WorkspaceFrameSkin::DrawResizeHandle(quelm::Quelm* drawer, kivui::ui::ThemeProvider const& theme,
                                            kivui::skins::core::ControlStateFlags state, RectT<float> const& rect,
                                            bool minimized) const
{
    quelm::ColorRGBA const borderColor = theme.GetColor(GetThirdBorderColorID());
    if (!minimized)
        return DrawRect(drawer, rect, borderColor);

    bool const hot = state.Test(ControlState::kHot);
    DrawRect(drawer, rect, theme.GetColor(hot ? GetHandleHotColorID() : GetHandleColorID()));

    int const splitterWidth = 2 * core::SkinSingleton<V4LayoutManagerSkin>::Get()->GetSplitterHalfWidthMetric();
    RectT<float> strip = rect;
    strip.SetTop(rect.Bottom() - static_cast<float>(splitterWidth));
    DrawRect(drawer, strip, borderColor);

    if (hot)
    {
        auto const& arrows = *kivui::skins::v4::V4GenericArrowsSkin::Get();
        auto const bar = RectT<float>::FromEdges(rect.x, rect.y + 1, rect.Right(), strip.y);
        arrows.DrawArrow(drawer, theme, kivui::utils::CenterIcon(bar, arrows.GetIconSize()),
                         kivui::utils::Direction::kDown);
    }
}

} // namespace kivworkspace::skins::v4
