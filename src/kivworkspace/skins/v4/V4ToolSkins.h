#pragma once

#include <kivworkspace/tools/ToolSkins.h>

namespace kivworkspace::skins::v4 {

/// A tool button's popup in the colours of a menu. "V5" inherits it.
class KIVWORKSPACE_API V4ToolPopupMenuSkin : public sharedui::ToolPopupMenuSkin
{
public:
    std::string GetSkinName() const override { return "kivworkspace::V4ToolPopupMenuSkin"; }

    quelm::ColorRGBA GetRowColor(kivui::ui::ThemeProvider const& theme, bool highlighted) const override;
    quelm::ColorRGBA GetBorderColor(kivui::ui::ThemeProvider const& theme) const override;
};

/// A flat tool bar, with a line after the tools. "V5" inherits it.
class KIVWORKSPACE_API V4ToolsTabSkin : public sharedui::ToolsTabSkin
{
public:
    using ThemeColor = kivui::ui::ThemeColor;

    std::string GetSkinName() const override { return "kivworkspace::V4ToolsTabSkin"; }

    bool DrawContainerBackground(quelm::Quelm* drawing, kivui::ui::ThemeProvider const& theme,
                                 RectT<float> const& rect) const override;
    bool DrawTabBackground(quelm::Quelm* drawing, kivui::ui::ThemeProvider const& theme,
                           RectT<float> const& rect) const override;

    ThemeColor GetContainerTopColorID() const override { return ThemeColor::kV4ToolBar; }
    ThemeColor GetContainerBottomColorID() const override { return ThemeColor::kV4ToolBar; }
    ThemeColor GetGripperTopColorID() const override;
    ThemeColor GetGripperBottomColorID() const override;
    ThemeColor GetTabTopColorID() const override { return ThemeColor::kV4ToolBar; }
    ThemeColor GetTabBottomColorID() const override { return ThemeColor::kV4ToolBar; }
};

} // namespace kivworkspace::skins::v4
