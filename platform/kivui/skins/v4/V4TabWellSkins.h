/*
 * Declares the skins of the well, its tabs and the overflow button, which give measures and image
 * names as constants and do their painting in the drawing methods. They have no fields of their
 * own, so what they paint follows from the parameters of the call. The V5 skins derive from these
 * and replace only what differs, so a value changed here reaches V5 too unless it is overridden
 * there.
 */
#pragma once

#include <kivui/controls/tabwell/TabWellSkins.h>

namespace kivui::skins::v4 {

/// A recessed strip on which the tabs stand.
class V4TabContainerWellSkin : public core::SkinInterface<controls::UI_TabWell>
{
public:
    std::string GetSkinName() const override { return "V4TabContainerWellSkin"; }

    int GetTabWellHeight() const override { return 28; }
    // Leaves room for the row of dots, 2 high, that DrawGrip centres in the tabless form.
    int GetTablessHeight() const override { return 11; }
    // V5 sets this and the tab spacing to 0 and shares the other measures of this class.
    float GetMargin() const override { return 4; }
    float GetTabSpacing() const override { return 2; }
    float GetOverflowWidth() const override { return 22; }
    float GetFrameDragMinWidth() const override { return 16; }
    void DrawBackground(controls::TabDrawParameters const& parameters) const override;
    void DrawGrip(controls::TabDrawParameters const& parameters) const override;
};

/// Outlined folder tabs, the front one joined to its panel.
class V4TabWellItemSkin : public core::SkinInterface<controls::UI_TabItem>
{
public:
    std::string GetSkinName() const override { return "V4TabWellItemSkin"; }

    void DrawTab(controls::TabDrawParameters const& parameters) const override;
    float GetPadding() const override { return 10; }
    bool ShowMultiPaneControl() const override { return true; }
    std::string GetTabMenuImageName(ui::ThemeProvider const&) const override { return "SP_TabMenu_SM_S_D"; }
    controls::IconData GetTabMenuImageData(ui::ThemeProvider const& theme,
                                           core::ControlStateFlags state) const override;
    quelm::ColorRGBA GetTextColor(ui::ThemeProvider const& theme, core::ControlStateFlags state) const override;
};

/// Solid arrowheads on an ordinary button.
class V4TabWellOverflowSkin : public core::SkinInterface<controls::UI_TabWellOverflowPopup>
{
public:
    std::string GetSkinName() const override { return "V4TabWellOverflowSkin"; }

    std::string GetOverflowImageName() const override { return "SP_TabOverflow"; }
    std::string GetButtonSkinSetName() const override { return {}; }
};

} // namespace kivui::skins::v4
