/*
 * Rounds float rectangles to whole pixels, bounds sets of points, raises the error for a matrix
 * without an inverse and prints points and rectangles.
 */
#include <kivcore/geom/Geometry.h>

#include <kivcore/config/Error.h>

#include <ostream>

namespace kivcore::geom {

namespace {

int Floor(float value)
{
    return static_cast<int>(std::floor(value));
}

int Ceiling(float value)
{
    return static_cast<int>(std::ceil(value));
}

} // namespace

RectT<int> ToIntRect(RectT<float> const& rect, Rounding rounding)
{
    // Rounding edges instead of sizes keeps rectangles that share an edge adjoining. With x = 0.4
    // and width = 1.2 the edges 0.4 and 1.6 become 0 and 2 outward or nearest, but 1 and 1 inward.
    auto const withEdges = [&](auto near, auto far) {
        return RectT<int>::FromEdges(near(rect.x), near(rect.y), far(rect.Right()), far(rect.Bottom()));
    };
    switch (rounding)
    {
    case Rounding::kNearest:
        return withEdges(RoundToInt, RoundToInt);
    case Rounding::kInward:
        // A rectangle that covers no whole pixel can get a negative width: edges 0.2 and 0.7
        // become 1 and 0, which `IsEmpty` reports as empty.
        return withEdges(Ceiling, Floor);
    default:
        return withEdges(Floor, Ceiling);
    }
}

RectT<float> BoundingRect(PointT<float> const* points, int count)
{
    // Without points the array is not read, and the result is all zero.
    if (count <= 0)
        return {};

    PointT<float> low = points[0];
    PointT<float> high = low;
    for (int i = 1; i < count; ++i)
    {
        low = {std::min(low.x, points[i].x), std::min(low.y, points[i].y)};
        high = {std::max(high.x, points[i].x), std::max(high.y, points[i].y)};
    }
    return {low, high - low};
}

void ThrowMatrixNotInvertible()
{
    constexpr int kGeometryErrors = 107;
    config::ThrowError(config::ErrorLevel::kError,
                       "$$$/kivcore/geom/matrix/Error/NonInvertableMatrix=Matrix cannot be inverted.", kGeometryErrors,
                       0);
}

template <typename T>
std::ostream& operator<<(std::ostream& stream, PointT<T> const& point)
{
    return stream << '(' << point.x << ", " << point.y << ')';
}

template <typename T>
std::ostream& operator<<(std::ostream& stream, RectT<T> const& rect)
{
    return stream << '(' << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << ')';
}

// The templates are defined here and only declared in the header, so another element type needs
// its own lines here to link.
template std::ostream& operator<<(std::ostream&, PointT<int> const&);
template std::ostream& operator<<(std::ostream&, PointT<float> const&);
template std::ostream& operator<<(std::ostream&, RectT<int> const&);
template std::ostream& operator<<(std::ostream&, RectT<float> const&);

} // namespace kivcore::geom
