#pragma once

#include <kivcore/geom/Geometry.h>

#include <array>
#include <vector>

namespace quelm {

using kivcore::geom::PointT;
using kivcore::geom::RectT;

/// An outline of lines and curves. Where figures overlap, the even-odd rule says what is inside.
class Path
{
public:
    enum class Verb
    {
        kMove,
        kLine,
        kCurve,
        kClose
    };

    struct Segment
    {
        Verb verb;
        std::array<PointT<float>, 3> points;
    };

    Path& MoveTo(PointT<float> const& point);
    Path& LineTo(PointT<float> const& point);
    Path& CurveTo(PointT<float> const& control1, PointT<float> const& control2, PointT<float> const& end);
    Path& Close();

    /// Each of these adds a closed figure.
    Path& AddRect(RectT<float> const& rect);
    Path& AddRoundedRect(RectT<float> const& rect, float radius);
    Path& AddPolygon(std::vector<PointT<float>> const& corners);

    bool IsEmpty() const { return mSegments.empty(); }
    std::vector<Segment> const& GetSegments() const { return mSegments; }

private:
    std::vector<Segment> mSegments;
};

} // namespace quelm
