/*
 * Checks the point-in-polygon test on edges, slants and degenerate shapes, and what a
 * DropZoneOverlayWindow does when its rectangle is empty.
 */
#include "support/docking/DockingTest.h"

#include <kivworkspace/workspace/drag/DropZoneOverlayWindow.h>

#include <kivcore/config/Error.h>

namespace {

using namespace test;

TEST(Polygon, HoldsItsInsideAndItsSlantedSides)
{
    // At y 5 the slanted sides lie at x 5 and 35, so those two count as inside while 4 and 36 do
    // not. The vertex given twice makes a side of length zero, which must not upset the result.
    std::vector<PointT<int>> const trapezoid = {{0, 0}, {10, 10}, {10, 10}, {30, 10}, {40, 0}};
    for (PointT<int> const& inside : {PointT<int>(20, 5), {5, 5}, {35, 5}, {20, 0}, {20, 10}})
        EXPECT_TRUE(PolygonContainsPoint(inside, trapezoid)) << inside;
    for (PointT<int> const& outside : {PointT<int>(4, 5), {36, 5}, {20, -1}, {20, 11}, {41, 0}})
        EXPECT_FALSE(PolygonContainsPoint(outside, trapezoid)) << outside;

    EXPECT_FALSE(PolygonContainsPoint({0, 0}, {}));
    EXPECT_TRUE(PolygonContainsPoint({3, 4}, {{3, 4}, {3, 4}}));
    EXPECT_FALSE(PolygonContainsPoint({3, 5}, {{3, 4}, {3, 4}}));
}

using Overlay = DockingTest;

TEST_F(Overlay, AnEmptyOneRaisesUnlessItIsOnlyAView)
{
    auto const make = [&](bool viewOnly) {
        // The width of 0 is what makes this rectangle empty.
        return kivui::MakeRef<DropZoneOverlayWindow>(&MainWindow(), nullptr, nullptr, PointT<int>(),
                                                     RectT<int>(900, 200, 0, 50), viewOnly);
    };
    EXPECT_THROW(make(/*viewOnly=*/false), kivcore::config::kiv_exception);

    auto const view = make(/*viewOnly=*/true);
    view->UI_Show(true);
    EXPECT_FALSE(view->OSWindowBacked());
    EXPECT_FALSE(view->UI_IsShown());
}

} // namespace
