#pragma once

#include <quelm/Quelm.h>

namespace kivui::utils {

using kivcore::geom::PointT;
using kivcore::geom::RectT;

enum class Direction
{
    kUp,
    kLeft,
    kDown,
    kRight
};

/// Of a chevron that points up or down, on a control.
inline constexpr PointT<float> kChevronSize(8, 4);

/// The width of a line in a scaled view that is to meet one which an unscaled window draws a pixel wide.
float GetHairlineWidth();

void DrawRect(quelm::Quelm* quelm, RectT<float> const& rect, quelm::ColorRGBA const& color);

/// A line over the rectangle's whole height, `offset` from its left edge.
void DrawVerticalLine(quelm::Quelm* quelm, RectT<float> const& rect, float offset, quelm::ColorRGBA const& color,
                      float width = 1);

/// A solid triangle that fills the rectangle.
void DrawTriangle(quelm::Quelm* quelm, RectT<float> const& rect, Direction direction, quelm::ColorRGBA const& color);

/// An open arrowhead that spans the rectangle.
void DrawChevron(quelm::Quelm* quelm, RectT<float> const& rect, Direction direction, quelm::ColorRGBA const& color);

/// Draws an icon of this layer's own resources at its natural size in the middle of the rectangle: the vector image of
/// that name, or else the bitmap, or else nothing.
void DrawIcon(quelm::Quelm* quelm, std::string const& name, RectT<float> const& rect, quelm::ColorRGBA const& tint);

/// A rectangle of the icon's size in the middle of the bounds, at whole-numbered coordinates.
RectT<float> CenterIcon(RectT<float> const& bounds, PointT<float> const& iconSize);

quelm::Path FormRoundedRect(RectT<float> const& rect, float radius);

} // namespace kivui::utils
