/*
 * Places a popup with an arrow beside a small reference rectangle and checks the side it picks,
 * its rectangle, its anchor and the pixels around the arrow. Show replaces any earlier popup and
 * lets the layout settle before a test reads it.
 */
#include "support/docking/DockingTest.h"

#include <kivworkspace/panels/UI_ExtensionHostPopup.h>

#include <kivui/ui/UI_NodeManager.h>

namespace test {
namespace {

using kivworkspace::sharedui::UI_ExtensionHostPopup;
using Side = UI_ExtensionHostPopup::AnchorType;

class ArrowPopup : public DockingTest
{
protected:
    ~ArrowPopup() override { Remove(); }

    void Remove()
    {
        // The popup is taken off its parent before the reference to it is dropped.
        if (popup)
            popup->RemoveParent();
        popup.reset();
    }

    /// With a content of 100 x 40, at a reference rectangle of 20 x 20.
    void Show(PointT<float> const& corner, Side side, bool arrow = true)
    {
        Remove();
        popup =
            UI_ExtensionHostPopup::Create({corner, {20, 20}}, {100, 40}, {arrow, /*roundedCorners=*/true, side}, {});
        popup->DisplayContainer(true);
        Settle();
    }

    intrusive_ptr<UI_ExtensionHostPopup> popup;
};

TEST_F(ArrowPopup, StandsOnTheFirstSideOfItsAxisThatHasRoomOnTheMonitor)
{
    struct Case
    {
        PointT<float> corner;
        Side preferred;
        Side chosen;
        RectT<int> rect;
        PointT<float> anchor;
        PointT<float> contentOffset;
    } const cases[] = {
        {{500, 500}, Side::kRightEdge, Side::kRightEdge, {520, 486, 116, 48}, {520, 510}, {12, 4}},
        {{500, 500}, Side::kLeftEdge, Side::kRightEdge, {520, 486, 116, 48}, {520, 510}, {12, 4}},
        {{2500, 500}, Side::kRightEdge, Side::kLeftEdge, {2384, 486, 116, 48}, {2500, 510}, {4, 4}},
        {{500, 1420}, Side::kRightEdge, Side::kRightEdge, {520, 1391, 116, 48}, {520, 1430}, {12, 4}},
        {{500, 500}, Side::kBottomEdge, Side::kTopEdge, {456, 444, 108, 56}, {510, 500}, {4, 4}},
        {{500, 30}, Side::kTopEdge, Side::kBottomEdge, {456, 50, 108, 56}, {510, 50}, {4, 12}},
        {{2530, 500}, Side::kTopEdge, Side::kTopEdge, {2451, 444, 108, 56}, {2540, 500}, {4, 4}},
        {{2570, 500}, Side::kTopEdge, Side::kTopEdge, {2561, 444, 108, 56}, {2580, 500}, {4, 4}},
    };
    // The preferred side only selects the axis: right is tried before left, and top before bottom.
    // The size is 100 x 40 plus 4 on each side, plus 8 for the arrow, so 116 x 48 sideways. At x =
    // 2500 the right side would end at 2520 + 116 = 2636, so the popup goes left to 2500 - 116 =
    // 2384. Near a monitor edge the popup shifts while the anchor stays at the reference.
    for (Case const& expected : cases)
    {
        SCOPED_TRACE(expected.corner);
        Show(expected.corner, expected.preferred);
        popup->Relayout();
        EXPECT_EQ(popup->GetAnchorType(), expected.chosen);
        EXPECT_EQ(popup->UI_GetRootNode()->UI_GetGlobalRect(), expected.rect);
        EXPECT_EQ(popup->GetGlobalAnchorPosition(), expected.anchor);
        EXPECT_EQ(popup->GetOSViewAdapter()->UI_GetLocalRectF(/*inParent=*/true),
                  RectT<float>(expected.contentOffset, {100, 40}));
    }
}

TEST_F(ArrowPopup, WithoutAnArrowBeginsAtTheCentreAndFollowsTheUIScale)
{
    kivui::ui::UI_NodeManager::Get().SetScaleFactor(2);
    Show({500, 500}, Side::kLeftEdge, /*arrow=*/false);
    // The corner is the centre of the reference, 500 + 10, which the scale leaves alone. Without
    // an arrow the size is 2 * 108 by 2 * 48.
    EXPECT_EQ(popup->UI_GetRootNode()->UI_GetGlobalRect(), RectT<int>(510, 510, 216, 96));
}

TEST_F(ArrowPopup, IsClearBesideItsArrow)
{
    Show({500, 500}, Side::kRightEdge);
    QImage const picture = Picture(*popup);
    // The arrow fills the first 8 columns around the middle row, 24. Row 10 of the same columns is
    // beside it and has to be transparent.
    EXPECT_EQ(picture.pixelColor(3, 24), QColor(50, 115, 235));
    EXPECT_EQ(picture.pixelColor(60, 24), QColor(50, 115, 235));
    EXPECT_EQ(picture.pixelColor(3, 10).alpha(), 0);
}

} // namespace
} // namespace test
