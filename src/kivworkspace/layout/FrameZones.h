#pragma once

#include <kivworkspace/Common.h>

#include <array>

namespace kivworkspace::workspace {

/// The rectangles that a panel group is laid out with: four edge strips, the area inside them, and the whole. The
/// facing strips of two neighbours make the splitter bar between them.
class FrameZones
{
public:
    /// Not the order of `InsertionType`.
    enum Zone : unsigned
    {
        kLeft,
        kTop,
        kRight,
        kBottom,
        kInner,
        kWhole
    };

    static constexpr unsigned kEdgeCount = 4;
    static constexpr unsigned kZoneCount = 6;

    static constexpr bool IsBorder(unsigned zone) { return zone < kEdgeCount; }

    RectT<int>& operator[](unsigned zone) { return mRects.at(zone); }
    RectT<int> const& operator[](unsigned zone) const { return mRects.at(zone); }

    /// 0 for a zone that is no edge.
    int EdgeSize(unsigned zone) const { return IsBorder(zone) ? mEdgeSizes[zone] : 0; }

    void SetEdgeSize(unsigned zone, int size)
    {
        if (IsBorder(zone))
            mEdgeSizes[zone] = size;
    }

    /// Compares the rectangles alone.
    bool operator==(FrameZones const& other) const { return mRects == other.mRects; }

private:
    std::array<RectT<int>, kZoneCount> mRects{};
    std::array<int, kEdgeCount> mEdgeSizes{};
};

} // namespace kivworkspace::workspace
