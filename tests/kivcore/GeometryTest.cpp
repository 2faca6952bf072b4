/*
 * Pins down the edge conventions of the geometry types with small worked cases. A rectangle is
 * given as left, top, width and height, and its far edges follow by adding, which decides how
 * rounding, hit tests and mirroring come out.
 */
#include <kivcore/config/Error.h>
#include <kivcore/geom/Geometry.h>

#include <gtest/gtest.h>

namespace kivcore::geom {
namespace {

TEST(Geometry, AFloatRectangleBecomesWholePixelsByItsEdges)
{
    RectT<float> const rect(0.4f, 0.4f, 10.2f, 10.2f);
    // The edges are rounded, not the size: 0.4 and 10.6 become 0 and 11, so the width is 11
    // although 10.2 alone would round to 10.
    EXPECT_EQ(ToIntRect(rect, Rounding::kNearest), RectT(0, 0, 11, 11));
    EXPECT_EQ(ToIntRect(rect, Rounding::kInward), RectT(1, 1, 9, 9));
    EXPECT_EQ(ToIntRect({0.6f, 0.6f, 9.6f, 9.6f}, Rounding::kOutward), RectT(0, 0, 11, 11));
    // Halves go up, also below zero: -0.5 becomes 0 and -1.5 becomes -1.
    EXPECT_EQ(ToIntRect({-0.5f, -1.5f, 1, 1}, Rounding::kNearest), RectT(0, -1, 1, 1));
}

TEST(Geometry, TheFarEdgesLieOutsideARectangle)
{
    RectT const square(0, 0, 10, 10);
    EXPECT_TRUE(square.Contains(RectT(0, 0, 9, 9)));
    EXPECT_FALSE(square.Contains(RectT(0, 0, 10, 9)));
    EXPECT_FALSE(square.Contains(PointT(10, 5)));
    EXPECT_TRUE(square.ContainsInclusive(PointT(10, 10)));
    EXPECT_EQ(square & RectT(10, 0, 5, 5), RectT<int>());
}

TEST(Geometry, AnEmptyRectangleCountsInAUnionButNotInABoundingRectangle)
{
    RectT<float> const square(5, 5, 10, 10);
    EXPECT_EQ(RectT<float>() | square, square);
    // Here the empty rectangle counts as the point (0, 0), so the result stretches from there to
    // 15.
    EXPECT_EQ(Union({}, square), RectT<float>(0, 0, 15, 15));
}

TEST(Geometry, APopupHangsFromACornerOfItsButton)
{
    RectT const button(10, 10, 24, 23);
    RectT const popup(0, 0, 100, 66);
    // The first corner is the button's, the second the popup's. The popup's right edge lands on x
    // = 10, so its left edge is 10 - 100 = -90.
    EXPECT_EQ(AlignRectToAnchor(Corner::kTopLeft, Corner::kTopRight, button, popup), PointT(-90, 10));
    EXPECT_EQ(AlignRectToAnchor(Corner::kBottomRight, Corner::kTopLeft, button, popup), PointT(34, 33));
}

TEST(Geometry, AMirroredRectangleKeepsAPositiveSize)
{
    RectT<float> rect(1, 1, 10, 10);
    // The x edges 1 and 11 become -1 and -11 and have to swap roles, or the width would be -10.
    ScaleMatrixT<float>{{0, 5}, {-1, 2}}.TransformRect(rect);
    EXPECT_EQ(rect, RectT<float>(-11, 7, 10, 20));
}

TEST(Geometry, AMatrixInvertsUnlessAScaleIsZero)
{
    ScaleMatrixT<float> matrix{{10, 20}, {2, 4}};
    EXPECT_TRUE(matrix.Invert());
    EXPECT_EQ(matrix, (ScaleMatrixT<float>{{-5, -5}, {0.5f, 0.25f}}));

    ScaleMatrixT<float> flat{{10, 20}, {0, 4}};
    EXPECT_FALSE(flat.Invert(/*throwOnFailure=*/false));
    // The flat axis becomes all zero while the other is still inverted. The scale stays zero, so
    // the next call fails as well.
    EXPECT_EQ(flat, (ScaleMatrixT<float>{{0, -5}, {0, 0.25f}}));
    EXPECT_THROW(flat.Invert(), config::kiv_exception);
}

} // namespace
} // namespace kivcore::geom
