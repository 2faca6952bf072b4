/*
 * Draws the disclosure arrow as a chevron, in the same rect and directions as V4's triangle, so
 * both looks put it in the same place.
 */
#include <kivui/skins/v5/V5TreeSkins.h>

#include <kivui/utility/DrawUtils.h>

namespace kivui::skins::v5 {

void V5DisclosureTriangleButtonSkin::DrawArrow(quelm::Quelm* drawing, quelm::RectT<float> const& position, bool open,
                                               quelm::ColorRGBA const& color) const
{
    utils::DrawChevron(drawing, GetArrowRect(position, open), open ? utils::Direction::kDown : utils::Direction::kRight,
                       color);
}

} // namespace kivui::skins::v5
