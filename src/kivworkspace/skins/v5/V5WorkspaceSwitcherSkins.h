#pragma once

#include <kivworkspace/skins/v4/V4WorkspaceSwitcherSkins.h>

#include <kivui/skins/v5/V5PicturePopupSkin.h>
#include <kivui/skins/v5/V5TabWellSkins.h>
#include <kivui/skins/v5/V5TreeSkins.h>

namespace kivworkspace::skins::v5 {

/// The switcher bar in "V5".
class KIVWORKSPACE_API V5WorkspaceSwitcherBarSkin : public v4::V4WorkspaceSwitcherBarSkin
{
public:
    std::string GetSkinName() const override { return "kivworkspace::V5WorkspaceSwitcherBarSkin"; }

    std::string GetTabWellSkinSetName() const override { return kV5SwitcherSetName; }
    std::string GetDialogTreeSkinSetName() const override { return kV5DialogTreeSetName; }
};

/// Plain names; the current one and its menu button are in the accent colour.
class KIVWORKSPACE_API V5WorkspaceSwitcherTabItemSkin : public v4::V4WorkspaceSwitcherTabItemSkin
{
public:
    std::string GetSkinName() const override { return "kivworkspace::V5WorkspaceSwitcherTabItemSkin"; }

    std::string GetTabMenuImageName(kivui::ui::ThemeProvider const& theme) const override;
    kivui::controls::IconData GetTabMenuImageData(kivui::ui::ThemeProvider const& theme,
                                                  kivui::skins::core::ControlStateFlags state) const override;
    quelm::ColorRGBA GetTextColor(kivui::ui::ThemeProvider const& theme,
                                  kivui::skins::core::ControlStateFlags state) const override;
};

/// Gives the bar's overflow button its own skin set.
class KIVWORKSPACE_API V5WorkspaceSwitcherTabWellOverflowSkin : public kivui::skins::v5::V5TabWellOverflowSkin
{
public:
    std::string GetSkinName() const override { return "V5WorkspaceSwitcherTabWellOverflowSkin"; }

    std::string GetButtonSkinSetName() const override { return kV5TabOverflowSetName; }
};

/// A popup button that is only its face.
class KIVWORKSPACE_API V5WorkspaceSwitcherOverflowPicturePopupSkin : public kivui::skins::v5::V5PicturePopupSkin
{
public:
    std::string GetSkinName() const override { return "V5WorkspaceSwitcherOverflowPicturePopupSkin"; }

    void DrawPicturePopup(kivui::skins::core::ButtonDrawParams const& params) const override { params.DrawFace(); }
};

/// The tree of "Edit Workspaces".
class KIVWORKSPACE_API V5WorkspaceSwitcherDialogTreeSkin
    : public v4::WithWideSpinner<kivui::skins::v5::V5MultiColumnTreeSkin>
{
public:
    std::string GetSkinName() const override { return "kivworkspace::V5WorkspaceSwitcherDialogTreeSkin"; }

    kivui::ui::ThemeColor GetGridLineColorID() const override { return kivui::ui::ThemeColor::kV5TreeLine; }
    kivui::ui::ThemeColor GetOutlineColorID() const override { return kivui::ui::ThemeColor::kV5TreeLine; }
    quelm::ColorRGBA GetBackgroundColor(kivui::ui::ThemeProvider const& theme) const override
    {
        return theme.GetColor(kivui::ui::ThemeColor::kV5TreeBackground);
    }
};

/// The arrows of that tree.
class KIVWORKSPACE_API V5WorkspaceSwitcherDialogTreeDisclosureSkin
    : public v4::WithLeadingArrow<kivui::skins::v5::V5DisclosureTriangleButtonSkin>
{
public:
    std::string GetSkinName() const override { return "V5WorkspaceSwitcherDialogTreeDisclosureSkin"; }
};

} // namespace kivworkspace::skins::v5
