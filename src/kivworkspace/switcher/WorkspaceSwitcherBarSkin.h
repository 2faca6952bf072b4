#pragma once

#include <kivworkspace/Common.h>

#include <kivui/skins/core/SkinBase.h>
#include <kivui/themes/Theme.h>

namespace quelm {
class Quelm;
}

namespace kivworkspace::sharedui {
class KIVWORKSPACE_API WorkspaceSwitcherBar;
}

namespace kivui::skins::core {

/// The look of the switcher bar and of what goes with it. Sizes are in unscaled units.
template <>
class KIVWORKSPACE_API SkinInterface<kivworkspace::sharedui::WorkspaceSwitcherBar> : public SkinBase
{
public:
    /// The skin sets of the bar's tab well and of the tree in "Edit Workspaces"; empty for no set of their own.
    virtual std::string GetTabWellSkinSetName() const { return {}; }
    virtual std::string GetDialogTreeSkinSetName() const { return {}; }

    /// Whether the tools tab shows the bar in place of the workspaces popup.
    virtual bool UseSwitcherBar() const = 0;
    virtual float GetDragHandleWidth() const = 0;
    /// The room to keep free on either side of the bar.
    virtual float GetPadding() const = 0;

    virtual void DrawDragHandle(quelm::Quelm* drawing, ui::ThemeProvider const& theme,
                                kivworkspace::RectT<float> const& rect) const = 0;
    /// The line between the tool options and the bar.
    virtual void DrawSeparator(quelm::Quelm* drawing, ui::ThemeProvider const& theme,
                               kivworkspace::RectT<float> const& rect) const = 0;
};

} // namespace kivui::skins::core

namespace kivworkspace::sharedui {

using WorkspaceSwitcherBarSkin = kivui::skins::core::SkinInterface<WorkspaceSwitcherBar>;

} // namespace kivworkspace::sharedui
