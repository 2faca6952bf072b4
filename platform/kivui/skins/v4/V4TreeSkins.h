#pragma once

#include <kivui/controls/widgets/TreeSkins.h>

namespace kivui::skins::v4 {

/// A tree in the colours of a field.
class V4MultiColumnTreeSkin : public core::SkinInterface<controls::UI_MultiColumnTree>
{
public:
    std::string GetSkinName() const override { return "V4MultiColumnTreeSkin"; }

    ui::ThemeColor GetGridLineColorID() const override { return ui::ThemeColor::kV4Divider; }
    quelm::ColorRGBA GetBackgroundColor(ui::ThemeProvider const& theme) const override
    {
        return theme.GetColor(ui::ThemeColor::kV4FieldBackground);
    }
};

/// A solid triangle in the middle of the spinner.
class V4DisclosureTriangleButtonSkin : public core::SkinInterface<controls::UI_DisclosureTriangleButton>
{
public:
    std::string GetSkinName() const override { return "V4DisclosureTriangleButtonSkin"; }

    quelm::PointT<float> GetDefaultSize() const override { return {8, 8}; }
    quelm::RectT<float> GetArrowPosition(quelm::RectT<float> const& bounds) const override;
    void DrawArrow(quelm::Quelm* drawing, quelm::RectT<float> const& position, bool open,
                   quelm::ColorRGBA const& color) const override;

protected:
    /// The arrow is half as long as it is wide.
    static quelm::RectT<float> GetArrowRect(quelm::RectT<float> const& position, bool open);
};

} // namespace kivui::skins::v4
