#pragma once

#include <kivworkspace/skins/SkinSets.h>
#include <kivworkspace/switcher/WorkspaceSwitcherBarSkin.h>

#include <kivui/skins/v4/V4ButtonSkin.h>
#include <kivui/skins/v4/V4TabWellSkins.h>
#include <kivui/skins/v4/V4TreeSkins.h>

namespace kivworkspace::skins::v4 {

/// The switcher bar in "V4".
class KIVWORKSPACE_API V4WorkspaceSwitcherBarSkin : public sharedui::WorkspaceSwitcherBarSkin
{
public:
    std::string GetSkinName() const override { return "kivworkspace::V4WorkspaceSwitcherBarSkin"; }

    std::string GetTabWellSkinSetName() const override { return kV4SwitcherSetName; }
    std::string GetDialogTreeSkinSetName() const override { return kV4DialogTreeSetName; }
    bool UseSwitcherBar() const override { return true; }
    float GetDragHandleWidth() const override { return 21; }
    float GetPadding() const override { return 12; }
    void DrawDragHandle(quelm::Quelm* drawing, kivui::ui::ThemeProvider const& theme,
                        RectT<float> const& rect) const override;
    void DrawSeparator(quelm::Quelm* drawing, kivui::ui::ThemeProvider const& theme,
                       RectT<float> const& rect) const override;
};

/// A well that is one with the bar around it, and keeps the room of its grip for the bar's handle.
class KIVWORKSPACE_API V4WorkspaceSwitcherTabWellSkin : public kivui::skins::v4::V4TabContainerWellSkin
{
public:
    std::string GetSkinName() const override { return "V4WorkspaceSwitcherTabWellSkin"; }

    int GetTabWellHeight() const override { return 25; }
    float GetFrameDragMinWidth() const override;
    void DrawBackground(kivui::controls::TabDrawParameters const& parameters) const override;
};

/// Plain names, the current one in the accent colour.
class KIVWORKSPACE_API V4WorkspaceSwitcherTabItemSkin : public kivui::skins::v4::V4TabWellItemSkin
{
public:
    std::string GetSkinName() const override { return "V4WorkspaceSwitcherTabItemSkin"; }

    void DrawTab(kivui::controls::TabDrawParameters const& parameters) const override;
    bool ShowMultiPaneControl() const override { return false; }
    std::string GetTabMenuImageName(kivui::ui::ThemeProvider const&) const override { return "SP_TabMenu_SM_S_D"; }
    quelm::ColorRGBA GetTextColor(kivui::ui::ThemeProvider const& theme,
                                  kivui::skins::core::ControlStateFlags state) const override;
};

/// Gives the bar's overflow button its own skin set.
class KIVWORKSPACE_API V4WorkspaceSwitcherTabWellOverflowSkin : public kivui::skins::v4::V4TabWellOverflowSkin
{
public:
    std::string GetSkinName() const override { return "V4WorkspaceSwitcherTabWellOverflowSkin"; }

    std::string GetButtonSkinSetName() const override { return kV4TabOverflowSetName; }
};

/// A button that is only its face.
class KIVWORKSPACE_API V4WorkspaceSwitcherOverflowButtonSkin : public kivui::skins::v4::V4ButtonSkin
{
public:
    std::string GetSkinName() const override { return "V4WorkspaceSwitcherOverflowButtonSkin"; }

    void DrawButton(kivui::skins::core::ButtonDrawParams const& params) const override;
};

/// A tree skin whose spinners are as wide as their rows: a click anywhere on a group opens or closes it.
template <typename Base>
class KIVWORKSPACE_API WithWideSpinner : public Base
{
public:
    RectT<float> GetSpinnerPlacement(RectT<float> const& row, RectT<float> const& branch) const override
    {
        RectT<float> placement = Base::GetSpinnerPlacement(row, branch);
        placement.width = row.width;
        return placement;
    }
};

/// A disclosure skin for such spinners, which keeps the arrow at their left end.
template <typename Base>
class KIVWORKSPACE_API WithLeadingArrow : public Base
{
public:
    RectT<float> GetArrowPosition(RectT<float> const& bounds) const override
    {
        constexpr float kIndent = 7;
        RectT<float> position = Base::GetArrowPosition(bounds);
        position.x = bounds.x + kIndent;
        position.width = this->GetDefaultSize().x;
        return position;
    }
};

/// The tree of "Edit Workspaces".
class KIVWORKSPACE_API V4WorkspaceSwitcherDialogTreeSkin
    : public WithWideSpinner<kivui::skins::v4::V4MultiColumnTreeSkin>
{
public:
    std::string GetSkinName() const override { return "V4WorkspaceSwitcherDialogTreeSkin"; }

    kivui::ui::ThemeColor GetGridLineColorID() const override { return kivui::ui::ThemeColor::kV4TreeLine; }
    kivui::ui::ThemeColor GetOutlineColorID() const override { return kivui::ui::ThemeColor::kV4TreeLine; }
    quelm::ColorRGBA GetBackgroundColor(kivui::ui::ThemeProvider const& theme) const override
    {
        return theme.GetColor(kivui::ui::ThemeColor::kV4TreeBackground);
    }
};

/// The arrows of that tree.
class KIVWORKSPACE_API V4WorkspaceSwitcherDialogTreeDisclosureSkin
    : public WithLeadingArrow<kivui::skins::v4::V4DisclosureTriangleButtonSkin>
{
public:
    std::string GetSkinName() const override { return "V4WorkspaceSwitcherDialogTreeDisclosureSkin"; }
};

} // namespace kivworkspace::skins::v4
