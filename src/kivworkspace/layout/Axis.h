#pragma once

#include <kivworkspace/Common.h>

namespace kivworkspace::workspace {

/// One of the two sides of a splitter: left or top, and right or bottom.
enum class Side
{
    kFirst,
    kSecond
};

inline constexpr Side kBothSides[] = {Side::kFirst, Side::kSecond};

constexpr Side Opposite(Side side)
{
    return side == Side::kFirst ? Side::kSecond : Side::kFirst;
}

/// A value for each side of a splitter.
template <typename T>
struct PerSide
{
    T first{};
    T second{};

    constexpr T& operator[](Side side) { return side == Side::kFirst ? first : second; }
    constexpr T const& operator[](Side side) const { return side == Side::kFirst ? first : second; }
};

/// The x or the y direction, so that geometry is written once for both.
struct Axis
{
    bool isY = false;

    constexpr Axis Across() const { return {!isY}; }

    template <typename T>
    constexpr T& Of(PointT<T>& point) const
    {
        return isY ? point.y : point.x;
    }

    template <typename T>
    constexpr T Of(PointT<T> const& point) const
    {
        return isY ? point.y : point.x;
    }

    constexpr int Start(RectT<int> const& rect) const { return isY ? rect.y : rect.x; }
    constexpr int Extent(RectT<int> const& rect) const { return isY ? rect.height : rect.width; }
    constexpr int End(RectT<int> const& rect) const { return Start(rect) + Extent(rect); }

    /// The rectangle with its stretch along this axis replaced.
    constexpr RectT<int> Slice(RectT<int> const& rect, int start, int end) const
    {
        return isY ? RectT<int>(rect.x, start, rect.width, end - start)
                   : RectT<int>(start, rect.y, end - start, rect.height);
    }

    friend constexpr bool operator==(Axis, Axis) = default;
};

inline constexpr Axis kAxisX{false};
inline constexpr Axis kAxisY{true};

} // namespace kivworkspace::workspace
