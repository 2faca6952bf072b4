/*
 * Derives the well, tab and overflow skins from those of V4 and overrides only what looks
 * different. The strip heights, the grip and the way the tab menu's image data is put together
 * stay as in V4.
 */
#pragma once

#include <kivui/skins/v4/V4TabWellSkins.h>

namespace kivui::skins::v5 {

/// A flat strip, a shade darker than the panel.
class V5TabContainerWellSkin : public v4::V4TabContainerWellSkin
{
public:
    std::string GetSkinName() const override { return "V5TabContainerWellSkin"; }

    // With neither margin nor spacing, the tabs stand edge to edge.
    float GetMargin() const override { return 0; }
    float GetTabSpacing() const override { return 0; }
    void DrawBackground(controls::TabDrawParameters const& parameters) const override;
};

/// Plain names, the front one underlined.
class V5TabWellItemSkin : public v4::V4TabWellItemSkin
{
public:
    std::string GetSkinName() const override { return "V5TabWellItemSkin"; }

    void DrawTab(controls::TabDrawParameters const& parameters) const override;
    float GetPadding() const override { return 12; }
    // The inherited GetTabMenuImageData picks up this name, along with the colour that
    // GetTextColor gives a tab at rest, kV5DimText.
    std::string GetTabMenuImageName(ui::ThemeProvider const&) const override { return "TabMenu_SM"; }
    quelm::ColorRGBA GetTextColor(ui::ThemeProvider const& theme, core::ControlStateFlags state) const override;
};

/// Open arrowheads.
class V5TabWellOverflowSkin : public v4::V4TabWellOverflowSkin
{
public:
    std::string GetSkinName() const override { return "V5TabWellOverflowSkin"; }

    std::string GetOverflowImageName() const override { return "TabOverflow"; }
};

} // namespace kivui::skins::v5
