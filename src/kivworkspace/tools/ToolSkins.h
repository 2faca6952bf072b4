#pragma once

#include <kivworkspace/Common.h>

#include <kivui/skins/core/SkinBase.h>
#include <kivui/themes/Theme.h>

namespace quelm {
class Quelm;
}

namespace kivworkspace::sharedui {
class KIVWORKSPACE_API ToolPopupMenu;
class KIVWORKSPACE_API ToolsTab;
} // namespace kivworkspace::sharedui

namespace kivui::skins::core {

/// The colours of a tool button's popup.
template <>
class KIVWORKSPACE_API SkinInterface<kivworkspace::sharedui::ToolPopupMenu> : public SkinBase
{
public:
    virtual quelm::ColorRGBA GetRowColor(ui::ThemeProvider const& theme, bool highlighted) const = 0;
    virtual quelm::ColorRGBA GetBorderColor(ui::ThemeProvider const& theme) const = 0;
};

/// The look of the tools tab in a border. A background that the skin does not draw, answering false, is a gradient of
/// the skin's colours.
template <>
class KIVWORKSPACE_API SkinInterface<kivworkspace::sharedui::ToolsTab> : public SkinBase
{
public:
    /// Behind the tool buttons.
    virtual bool DrawContainerBackground(quelm::Quelm*, ui::ThemeProvider const&, quelm::RectT<float> const&) const
    {
        return false;
    }
    virtual bool DrawTabBackground(quelm::Quelm*, ui::ThemeProvider const&, quelm::RectT<float> const&) const
    {
        return false;
    }

    virtual ui::ThemeColor GetContainerTopColorID() const = 0;
    virtual ui::ThemeColor GetContainerBottomColorID() const = 0;
    virtual ui::ThemeColor GetGripperTopColorID() const = 0;
    virtual ui::ThemeColor GetGripperBottomColorID() const = 0;
    virtual ui::ThemeColor GetTabTopColorID() const = 0;
    virtual ui::ThemeColor GetTabBottomColorID() const = 0;
};

} // namespace kivui::skins::core

namespace kivworkspace::sharedui {

using ToolPopupMenuSkin = kivui::skins::core::SkinInterface<ToolPopupMenu>;
using ToolsTabSkin = kivui::skins::core::SkinInterface<ToolsTab>;

} // namespace kivworkspace::sharedui
