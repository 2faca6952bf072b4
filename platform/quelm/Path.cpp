/*
 * Records outlines as a list of verbs with their points, for a drawing backend to replay. Lines
 * and curves start where the previous segment ended, so a figure begins with `MoveTo`; the
 * functions that add whole figures do this themselves. Each call returns the path, for chaining.
 */
#include <quelm/Path.h>

namespace quelm {

using kivcore::geom::Corner;

Path& Path::MoveTo(PointT<float> const& point)
{
    // The verb tells how many of the three points count; here only the first does.
    mSegments.push_back({Verb::kMove, {point}});
    return *this;
}

Path& Path::LineTo(PointT<float> const& point)
{
    mSegments.push_back({Verb::kLine, {point}});
    return *this;
}

Path& Path::CurveTo(PointT<float> const& control1, PointT<float> const& control2, PointT<float> const& end)
{
    mSegments.push_back({Verb::kCurve, {control1, control2, end}});
    return *this;
}

Path& Path::Close()
{
    mSegments.push_back({Verb::kClose, {}});
    return *this;
}

Path& Path::AddRect(RectT<float> const& rect)
{
    return AddPolygon({rect.Origin(), rect.GetCorner(Corner::kTopRight), rect.GetCorner(Corner::kBottomRight),
                       rect.GetCorner(Corner::kBottomLeft)});
}

Path& Path::AddRoundedRect(RectT<float> const& rect, float radius)
{
    // At most half the shorter side, so that corners cannot overlap: 100 by 20 with radius 16 gets
    // 10.
    float const r = std::min({radius, rect.width / 2, rect.height / 2});
    if (r <= 0)
        return AddRect(rect);

    // How far from the corner, in radii, the control points of a quarter circle lie.
    constexpr float kControlDistance = 0.4477f;
    float const c = r * kControlDistance;
    float const left = rect.x, top = rect.y, right = rect.Right(), bottom = rect.Bottom();

    // Runs clockwise on screen from the end of the top left corner. The last curve ends at this
    // point, so closing adds no visible line.
    MoveTo({left + r, top});
    LineTo({right - r, top}).CurveTo({right - c, top}, {right, top + c}, {right, top + r});
    LineTo({right, bottom - r}).CurveTo({right, bottom - c}, {right - c, bottom}, {right - r, bottom});
    LineTo({left + r, bottom}).CurveTo({left + c, bottom}, {left, bottom - c}, {left, bottom - r});
    LineTo({left, top + r}).CurveTo({left, top + c}, {left + c, top}, {left + r, top});
    return Close();
}

Path& Path::AddPolygon(std::vector<PointT<float>> const& corners)
{
    // There would be no first corner to move to.
    if (corners.empty())
        return *this;

    MoveTo(corners.front());
    for (auto corner = corners.begin() + 1; corner != corners.end(); ++corner)
        LineTo(*corner);
    return Close();
}

} // namespace quelm
