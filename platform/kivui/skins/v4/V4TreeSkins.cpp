/*
 * Places a disclosure arrow in its button and draws it as a triangle that points down when open
 * and right when closed.
 */
#include <kivui/skins/v4/V4TreeSkins.h>

#include <kivui/utility/DrawUtils.h>

namespace kivui::skins::v4 {

using quelm::RectT;

RectT<float> V4DisclosureTriangleButtonSkin::GetArrowPosition(RectT<float> const& bounds) const
{
    return utils::CenterIcon(bounds, GetDefaultSize());
}

RectT<float> V4DisclosureTriangleButtonSkin::GetArrowRect(RectT<float> const& position, bool open)
{
    // A quarter is taken from each of two opposite sides, so 8 by 8 becomes 8 by 4 when open and 4
    // by 8 when closed.
    return open ? position.Deflated(0, position.height / 4) : position.Deflated(position.width / 4, 0);
}

void V4DisclosureTriangleButtonSkin::DrawArrow(quelm::Quelm* drawing, RectT<float> const& position, bool open,
                                               quelm::ColorRGBA const& color) const
{
    utils::DrawTriangle(drawing, GetArrowRect(position, open),
                        open ? utils::Direction::kDown : utils::Direction::kRight, color);
}

} // namespace kivui::skins::v4
