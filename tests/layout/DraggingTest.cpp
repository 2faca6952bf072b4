/*
 * Checks everything that happens under the pointer: drop zones for a dragged panel, hit tests on
 * bars, and dragging bars with and without snapping. Most tests build a small tree, send a drag
 * through the fixture's Drag or Grab, and read the resulting widths. Bars are 4 pixels thick, so a
 * bar at 400 is hit from 398 to 401. A tracker has to cope with changes to the tree, or the loss
 * of the manager, between Grab and Track.
 */
#include "LayoutFixture.h"

namespace kivworkspace::workspace::test {
namespace {

using testing::ElementsAre;
using Dragging = LayoutTest;
using Cursor = LayoutManager::CursorType;
using Polygon = std::vector<Point>;

TEST_F(Dragging, DropZonesCoverThePanelAreaAndLeaveTheExclusionsFree)
{
    // The exclusions are in the order top, left, bottom, right. Left 10 and right 7 turn x 1000 to
    // 1100 into 1010 to 1093, and bottom 5 turns 420 into 415. The top 3 only cuts the tab well,
    // because the panel area starts below it, at 20.
    auto const zones = manager->GetDropZones(F("A"), {1000, 0, 100, 420}, {3, 10, 5, 7});
    std::vector<std::pair<DropType, Polygon>> found;
    found.reserve(zones.size());
    for (DropZone const& zone : zones)
        found.emplace_back(zone.GetType(), zone.GetArea());

    EXPECT_EQ(found, (decltype(found){{DropType::kTop, {{1010, 20}, {1030, 40}, {1073, 40}, {1093, 20}}},
                                      {DropType::kLeft, {{1010, 20}, {1030, 40}, {1030, 395}, {1010, 415}}},
                                      {DropType::kBottom, {{1010, 415}, {1030, 395}, {1073, 395}, {1093, 415}}},
                                      {DropType::kRight, {{1093, 415}, {1073, 395}, {1073, 40}, {1093, 20}}},
                                      {DropType::kTabs, {{1030, 40}, {1073, 40}, {1073, 395}, {1030, 395}}},
                                      {DropType::kTabWell, {{1010, 3}, {1093, 3}, {1093, 20}, {1010, 20}}}}));

    // The y of -20 cancels the height of the tab well, so the panel area starts at the origin and
    // the inner corner of the first zone reads directly as the depth.
    auto const large = manager->GetDropZones(F("A"), {0, -20, 1000, 1020}, {0, 0, 0, 0});
    EXPECT_EQ(large.front().GetArea()[1], Point(50, 50)) << "the depth has a limit";
}

TEST_F(Dragging, TheCursorTellsWhichBarsAreUnderThePointer)
{
    Build("V(A H(B C))");
    for (auto const& [point, cursor] : std::vector<std::pair<Point, Cursor>>{{{397, 100}, Cursor::kNone},
                                                                             {{398, 100}, Cursor::kVerticalSplitter},
                                                                             {{401, 100}, Cursor::kVerticalSplitter},
                                                                             {{402, 100}, Cursor::kNone},
                                                                             {{600, 300}, Cursor::kHorizontalSplitter},
                                                                             {{399, 299}, Cursor::kSeveralSplitters}})
        EXPECT_EQ(manager->HitCheckCursor(point.x, point.y), cursor) << point;
    // Covers x 391 to 398 and so touches the first pixel of the bar; the next rectangle ends at
    // 397.
    EXPECT_TRUE(manager->HasSplittersWithinRect({391, 100, 8, 8}));
    EXPECT_FALSE(manager->HasSplittersWithinRect({390, 100, 8, 8}));

    manager->SetMaximizedFrame(F("A"));
    EXPECT_EQ(manager->HitCheckCursor(400, 100), Cursor::kNone);
    EXPECT_FALSE(Grab({400, 100}));
}

TEST_F(Dragging, SplittersOfOneRowAreFound)
{
    Build("H(V(A V(B C)) V(D E))");
    // The bar between D and E is vertical too, but lies in the other row and is left out.
    EXPECT_THAT(manager->FindAllSplittersInSameRowCol(ParentOf("A")), ElementsAre(ParentOf("B")));
}

TEST_F(Dragging, ABarMovesAloneUntilItPushesTheNextAndLeavesRoomForTabs)
{
    Build("V(A V(B C))");
    Drag({600, 100}, {{500, 100}});
    EXPECT_THAT(Widths("ABC"), ElementsAre(400, 100, 300));

    Drag({500, 100}, {{-50, 100}});
    // B shrinks to its minimum of 10 and then pushes the bar of A along, from 400 to 60. The
    // dragged bar ends at 60 + 10 = 70, well short of the pointer.
    EXPECT_THAT(Widths("ABC"), ElementsAre(60, 10, 730));

    Drag({70, 100}, {{900, 100}});
    // C keeps 35, the tab width that Window reports, rather than its own minimum of 10. A does not
    // follow, because B can grow: 800 - 60 - 35 = 705.
    EXPECT_THAT(Widths("ABC"), ElementsAre(60, 705, 35));
}

TEST_F(Dragging, CrossingBarsMoveTogether)
{
    Build("V(A H(B C))");
    Drag({400, 300}, {{350, 200}, {300, 100}});
    EXPECT_EQ(RectOf("B"), Rect(300, 0, 500, 100));
    EXPECT_GT(window.updates, 0);
}

TEST_F(Dragging, ABarSnapsWithinTwentyPixels)
{
    struct Case
    {
        char const* story;
        char const* tree;
        Point from;
        Point to;
        Point sizeOfA;
    };
    // A zero stands for no preferred size on that axis, so F is fixed in width only.
    G("A").snapSizes = {{250, 100}};
    G("F").snapSizes = {{200, 0}};
    for (auto const& [story, tree, from, to, sizeOfA] :
         {Case{"to a frame's width", "V(A B)", {400, 9}, {269, 9}, {250, 600}},
          Case{"but not from further away", "V(A B)", {400, 9}, {270, 9}, {270, 600}},
          Case{"on the second side", "V(B A)", {400, 9}, {540, 9}, {250, 600}},
          Case{"to a frame's height and a bar", "H(A B)", {9, 300}, {9, 90}, {800, 104}},
          Case{"to the width of a column of fixed frames", "V(H(A F) B)", {400, 9}, {240, 9}, {250, 300}},
          Case{"not when the column can stretch", "V(H(A C) B)", {400, 9}, {240, 9}, {240, 300}}})
    {
        Build(tree);
        Drag(from, {to});
        EXPECT_EQ(RectOf("A").Size(), sizeOfA) << story;
    }

    window.snapping = false;
    Build("V(A B)");
    Drag({400, 9}, {{255, 9}});
    EXPECT_EQ(RectOf("A").width, 255);
}

TEST_F(Dragging, AFrameDoesNotSnapBesideANeighbourThatIsOffItsOwnSize)
{
    G("A").snapSizes = {{200, 0}};
    G("B").snapSizes = {{100, 0}};
    Build("V(V(A B) C)");
    SnapPoint const point(ParentOf("C"), F("B"), 100, Side::kFirst);

    Point position(310, 0);
    // The target is 300: the 200 that A has now plus the 100 wanted for B. It is valid only while
    // A is at a snap size, which the move to 205 ends.
    EXPECT_TRUE(point.SnapTo(position));
    EXPECT_EQ(position, Point(300, 0));

    MoveBar(ParentOf("A"), 205);
    EXPECT_FALSE(point.SnapTo(position));
}

TEST_F(Dragging, ABarSnapsToTheBarsOfTheRootRun)
{
    Build("V(A H(V(B C) D))");
    std::vector<SnapPoint> points;
    manager->FindAdjacentSnapPoints(ParentOf("B"), {ParentOf("B")}, points);
    ASSERT_EQ(points.size(), 1u);

    Point position(419, 7);
    EXPECT_TRUE(points.front().SnapTo(position));
    EXPECT_EQ(position, Point(400, 7));
}

TEST_F(Dragging, ParallelBarsShareASnap)
{
    G("A").snapSizes = {{250, 0}};
    Build("H(V(A B) V(C D))");
    // Picks up both vertical bars at the crossing. Only A has a snap size, yet C must end at the
    // same 250 or the bars would come apart.
    Drag({400, 300}, {{260, 300}});
    EXPECT_THAT(Widths("AC"), ElementsAre(250, 250));
}

TEST_F(Dragging, AnEditDuringTheDragMakesTheTrackerInert)
{
    for (auto const& edit : std::vector<std::function<void()>>{
             [&] { Remove("B"); }, [&] { RemoveKeepingData("C"); }, [&] { groups.erase("C"); },
             [&] { manager->AddFrame(F("C"), InsertionType::kTop, F("N")); }, [&] { Build("H(A B)"); },
             [&] { manager->SetMaximizedFrame(F("B")); }, [&] { manager.reset(); }})
    {
        Build("H(V(A B) C)");
        auto const tracker = Grab({400, 100});
        edit();
        // Read after the edit, which may itself have moved A. Only movement caused by Track
        // counts.
        Rect const before = RectOf("A");
        tracker->Track({200, 100});
        EXPECT_EQ(RectOf("A"), before);
    }
}

} // namespace
} // namespace kivworkspace::workspace::test
