/*
 * Declares an arrow skin without any state, whose shared instance comes from Get().
 */
#pragma once

#include <kivui/skins/core/SkinBase.h>
#include <kivui/themes/Theme.h>
#include <kivui/utility/DrawUtils.h>

namespace kivui::skins::v4 {

/// The small arrow that hints at something that unfolds.
class V4GenericArrowsSkin : public core::SkinBase
{
public:
    static V4GenericArrowsSkin const* Get();

    std::string GetSkinName() const override { return "V4GenericArrowsSkin"; }
    // Twice as wide as high, which suits an arrow that points up or down. DrawArrow does not read
    // it but draws in the rect it is given.
    quelm::PointT<float> GetIconSize() const { return {8, 4}; }
    void DrawArrow(quelm::Quelm* quelm, ui::ThemeProvider const& theme, quelm::RectT<float> const& rect,
                   utils::Direction direction) const;
};

} // namespace kivui::skins::v4
