#pragma once

#include <algorithm>
#include <cmath>
#include <iosfwd>

namespace kivcore::geom {

/// The nearest whole number, halves going up: 2.5 gives 3 and -1.5 gives -1.
inline int RoundToInt(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

/// A position, an offset or a size.
template <typename T>
struct PointT
{
    T x{};
    T y{};

    constexpr PointT() = default;
    constexpr PointT(T pointX, T pointY) : x(pointX), y(pointY) {}

    constexpr PointT& operator+=(PointT const& other) { return *this = *this + other; }
    constexpr PointT& operator-=(PointT const& other) { return *this = *this - other; }
    constexpr PointT operator-() const { return {-x, -y}; }

    friend constexpr PointT operator+(PointT const& a, PointT const& b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr PointT operator-(PointT const& a, PointT const& b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr PointT operator-(PointT const& a, T both) { return {a.x - both, a.y - both}; }
    friend constexpr bool operator==(PointT const&, PointT const&) = default;
};

enum class Corner
{
    kTopLeft,
    kTopRight,
    kBottomRight,
    kBottomLeft
};

/// A half-open rectangle: its right edge is x + width, and lies outside it.
template <typename T>
struct RectT
{
    T x{};
    T y{};
    T width{};
    T height{};

    constexpr RectT() = default;
    constexpr RectT(T left, T top, T w, T h) : x(left), y(top), width(w), height(h) {}
    constexpr RectT(PointT<T> const& origin, PointT<T> const& size) : RectT(origin.x, origin.y, size.x, size.y) {}

    static constexpr RectT FromEdges(T left, T top, T right, T bottom)
    {
        return {left, top, right - left, bottom - top};
    }

    constexpr T Left() const { return x; }
    constexpr T Top() const { return y; }
    constexpr T Right() const { return x + width; }
    constexpr T Bottom() const { return y + height; }
    constexpr PointT<T> Origin() const { return {x, y}; }
    constexpr PointT<T> Size() const { return {width, height}; }
    constexpr PointT<T> Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool IsEmpty() const { return !(width > 0 && height > 0); }

    constexpr PointT<T> GetCorner(Corner corner) const
    {
        bool const right = corner == Corner::kTopRight || corner == Corner::kBottomRight;
        bool const bottom = corner == Corner::kBottomLeft || corner == Corner::kBottomRight;
        return {right ? Right() : x, bottom ? Bottom() : y};
    }

    /// The edge setters keep the opposite edge where it is.
    constexpr void SetLeft(T left) { *this = FromEdges(left, y, Right(), Bottom()); }
    constexpr void SetTop(T top) { *this = FromEdges(x, top, Right(), Bottom()); }
    constexpr void SetRight(T right) { width = right - x; }
    constexpr void SetBottom(T bottom) { height = bottom - y; }

    constexpr void Inset(T dx, T dy) { *this = Deflated(dx, dy); }
    constexpr void Inset(T distance) { Inset(distance, distance); }
    constexpr RectT Deflated(T dx, T dy) const { return {x + dx, y + dy, width - 2 * dx, height - 2 * dy}; }

    /// The left and top edges are inside, the right and bottom edges outside.
    constexpr bool Contains(PointT<T> const& point) const
    {
        return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom();
    }

    /// All four edges are inside; a rectangle without area holds nothing.
    constexpr bool ContainsInclusive(PointT<T> const& point) const
    {
        return !IsEmpty() && point.x >= x && point.x <= Right() && point.y >= y && point.y <= Bottom();
    }

    /// A rectangle that reaches exactly to the right or bottom edge is not contained.
    constexpr bool Contains(RectT const& inner) const
    {
        return !IsEmpty() && inner.x >= x && inner.y >= y && inner.Right() < Right() && inner.Bottom() < Bottom();
    }

    constexpr bool Overlaps(RectT const& other) const { return !(*this & other).IsEmpty(); }

    /// The intersection; all zero when there is none.
    constexpr RectT operator&(RectT const& other) const
    {
        RectT const common = FromEdges(std::max(x, other.x), std::max(y, other.y), std::min(Right(), other.Right()),
                                       std::min(Bottom(), other.Bottom()));
        return common.IsEmpty() ? RectT() : common;
    }

    /// The bounding rectangle; an empty rectangle adds nothing to it.
    constexpr RectT operator|(RectT const& other) const
    {
        if (IsEmpty())
            return other;
        if (other.IsEmpty())
            return *this;
        return FromEdges(std::min(x, other.x), std::min(y, other.y), std::max(Right(), other.Right()),
                         std::max(Bottom(), other.Bottom()));
    }

    constexpr RectT& operator&=(RectT const& other) { return *this = *this & other; }
    constexpr RectT& operator|=(RectT const& other) { return *this = *this | other; }
    constexpr RectT& operator+=(PointT<T> const& offset) { return *this = *this + offset; }
    constexpr RectT& operator-=(PointT<T> const& offset) { return *this = *this - offset; }

    friend constexpr RectT operator+(RectT const& r, PointT<T> const& offset)
    {
        return {r.Origin() + offset, r.Size()};
    }
    friend constexpr RectT operator-(RectT const& r, PointT<T> const& offset) { return r + -offset; }
    friend constexpr bool operator==(RectT const&, RectT const&) = default;
};

/// How the edges of a float rectangle become whole pixels.
enum class Rounding
{
    kOutward,
    kInward,
    kNearest
};

/// Rounds the four edges; the width and height follow from them.
RectT<int> ToIntRect(RectT<float> const& rect, Rounding rounding);

inline PointT<int> ToIntPoint(PointT<float> const& point)
{
    return {RoundToInt(point.x), RoundToInt(point.y)};
}

constexpr PointT<float> ToFloatPoint(PointT<int> const& point)
{
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

constexpr RectT<float> ToFloatRect(RectT<int> const& rect)
{
    return {ToFloatPoint(rect.Origin()), ToFloatPoint(rect.Size())};
}

/// The origin that puts corner `anchor2` of `r2` on corner `anchor1` of `r1`.
constexpr PointT<int> AlignRectToAnchor(Corner anchor1, Corner anchor2, RectT<int> const& r1, RectT<int> const& r2)
{
    return r1.GetCorner(anchor1) + r2.Origin() - r2.GetCorner(anchor2);
}

/// The smallest rectangle that holds the points.
RectT<float> BoundingRect(PointT<float> const* points, int count);

/// The smallest rectangle that holds both; unlike with `|`, an empty one counts.
inline RectT<float> Union(RectT<float> const& a, RectT<float> const& b)
{
    return RectT<float>::FromEdges(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.Right(), b.Right()),
                                   std::max(a.Bottom(), b.Bottom()));
}

[[noreturn]] void ThrowMatrixNotInvertible();

/// A scale followed by a translation.
template <typename T>
struct ScaleMatrixT
{
    PointT<T> translation;
    PointT<T> scale{1, 1};

    void TransformPoint(PointT<T>& point) const
    {
        point = {point.x * scale.x + translation.x, point.y * scale.y + translation.y};
    }

    void TransformPoints(int count, PointT<T>* points) const
    {
        for (int i = 0; i < count; ++i)
            TransformPoint(points[i]);
    }

    /// A negative scale still gives a rectangle of positive size.
    void TransformRect(RectT<T>& rect) const
    {
        PointT<T> corners[] = {rect.Origin(), rect.GetCorner(Corner::kBottomRight)};
        TransformPoints(2, corners);
        rect = BoundingRect(corners, 2);
    }

    /// A scale of zero stays zero, and then this raises or answers false.
    bool Invert(bool throwOnFailure = true)
    {
        bool const invertible = scale.x != 0 && scale.y != 0;
        scale = {scale.x != 0 ? 1 / scale.x : 0, scale.y != 0 ? 1 / scale.y : 0};
        translation = {-translation.x * scale.x, -translation.y * scale.y};
        if (!invertible && throwOnFailure)
            ThrowMatrixNotInvertible();
        return invertible;
    }

    friend constexpr bool operator==(ScaleMatrixT const&, ScaleMatrixT const&) = default;
};

template <typename T>
std::ostream& operator<<(std::ostream& stream, PointT<T> const& point);

template <typename T>
std::ostream& operator<<(std::ostream& stream, RectT<T> const& rect);

} // namespace kivcore::geom
