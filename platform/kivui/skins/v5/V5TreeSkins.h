/*
 * Gives trees their V5 colours and keeps V4's size and placement for the disclosure arrow,
 * replacing only how it is drawn. The tree skin builds on the common interface, so changes to V4's
 * tree skin do not reach it.
 */
#pragma once

#include <kivui/skins/v4/V4TreeSkins.h>

namespace kivui::skins::v5 {

/// A tree in the colours of a field.
class V5MultiColumnTreeSkin : public core::SkinInterface<controls::UI_MultiColumnTree>
{
public:
    std::string GetSkinName() const override { return "V5MultiColumnTreeSkin"; }

    ui::ThemeColor GetGridLineColorID() const override { return ui::ThemeColor::kV5Divider; }
    quelm::ColorRGBA GetBackgroundColor(ui::ThemeProvider const& theme) const override
    {
        // kV5TreeBackground is a separate id with the same built-in values, so changing that one
        // leaves this background as it is.
        return theme.GetColor(ui::ThemeColor::kV5FieldBackground);
    }
};

/// An open arrowhead.
class V5DisclosureTriangleButtonSkin : public v4::V4DisclosureTriangleButtonSkin
{
public:
    std::string GetSkinName() const override { return "V5DisclosureTriangleButtonSkin"; }

    void DrawArrow(quelm::Quelm* drawing, quelm::RectT<float> const& position, bool open,
                   quelm::ColorRGBA const& color) const override;
};

} // namespace kivui::skins::v5
