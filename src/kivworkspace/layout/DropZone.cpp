#include <kivworkspace/layout/DropZone.h>

namespace kivworkspace::workspace {

std::vector<PointT<int>> MakeSideTrapezoid(RectT<int> const& rect, DropType side, int depth)
{
    using kivcore::geom::Corner;

    RectT<int> const inner = rect.Deflated(depth, depth);
    auto const between = [&](Corner from, Corner to) {
        return std::vector{rect.GetCorner(from), inner.GetCorner(from), inner.GetCorner(to), rect.GetCorner(to)};
    };

    switch (side)
    {
    case DropType::kTop:
        return between(Corner::kTopLeft, Corner::kTopRight);
    case DropType::kLeft:
        return between(Corner::kTopLeft, Corner::kBottomLeft);
    case DropType::kBottom:
        return between(Corner::kBottomLeft, Corner::kBottomRight);
    case DropType::kRight:
        return between(Corner::kBottomRight, Corner::kTopRight);
    default:
        return {};
    }
}

} // namespace kivworkspace::workspace
