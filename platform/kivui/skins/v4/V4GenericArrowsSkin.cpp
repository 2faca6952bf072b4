/*
 * Hands out one shared arrow skin and draws its arrow as a triangle.
 */
#include <kivui/skins/v4/V4GenericArrowsSkin.h>

#include <kivui/skins/core/Utilities.h>

namespace kivui::skins::v4 {

V4GenericArrowsSkin const* V4GenericArrowsSkin::Get()
{
    // Built on the first call and kept until the program ends, so callers must not delete it.
    static V4GenericArrowsSkin const skin;
    return &skin;
}

void V4GenericArrowsSkin::DrawArrow(quelm::Quelm* quelm, ui::ThemeProvider const& theme,
                                    quelm::RectT<float> const& rect, utils::Direction direction) const
{
    // No set is passed, so the id is the default set's, looked up in the given theme.
    utils::DrawTriangle(quelm, rect, direction, theme.GetColor(core::utilities::GetDefaultTextColorID()));
}

} // namespace kivui::skins::v4
