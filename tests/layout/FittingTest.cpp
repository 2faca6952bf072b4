/*
 * Checks how a window's size is shared out among frames: minimum sizes, preferred sizes, hidden
 * frames, edge strips and the cost of measuring. The tests set the sizes of the fixture's groups,
 * build a tree and resize it. Resize lays out with distribution, which honours preferred sizes;
 * ReLayout goes back to the stored placements. The stored placement of a bar and the position it
 * gets can therefore differ for a while, and a squeeze must not wipe out the former.
 */
#include "LayoutFixture.h"

#include <kivworkspace/layout/LayoutManagerSkin.h>

#include <kivui/skins/core/SkinManager.h>

#include <limits>

namespace kivworkspace::workspace::test {
namespace {

using testing::ElementsAre;
using Fitting = LayoutTest;

TEST_F(Fitting, ThePlacementYieldsToMinimumSizes)
{
    G("A").minimum.x = 200;
    G("B").minimum.x = 150;
    Build("V(A B)");

    struct Case
    {
        int width;
        float stored;
        float placement;
        int firstWidth;
    };
    for (auto const& [width, stored, placement, firstWidth] :
         {Case{300, 0.9f, 0.5f, 150}, Case{400, 0.25f, 0.5f, 200}, Case{400, 0.9f, 0.625f, 250},
          Case{1001, 0.5f, 0.5f, 501}, Case{1000, 7.0f, 0.85f, 850}, Case{1000, -1.0f, 0.2f, 200},
          Case{1000, std::numeric_limits<float>::quiet_NaN(), 0.5f, 500}})
    {
        ParentOf("A")->SetPlacement(stored);
        // The left edge is at 30 so that a mix-up of positions and widths would show.
        Resize({30, 0, width, 100});
        EXPECT_FLOAT_EQ(ParentOf("A")->GetPlacement(), placement) << width << " " << stored;
        EXPECT_THAT(Widths("AB"), ElementsAre(firstWidth, width - firstWidth));
    }
}

TEST_F(Fitting, AStoredPlacementSurvivesTheFirstLayoutAndASqueeze)
{
    // Built by hand because Build lays out with keepPositions off. SwapRoot takes the tree as the
    // first child of a holder.
    auto holder = std::make_unique<Splitter>(manager.get(), /*vertical=*/false);
    Splitter& splitter = holder->EmplaceChild<Splitter>(Side::kFirst, /*vertical=*/true);
    splitter.SetLeftOrTop(F("A"));
    splitter.SetRightOrBottom(F("B"));
    splitter.SetPlacement(0.25f);
    // Has no effect on the result: before the first layout, the 0.25 must win, giving 800 / 4 =
    // 200.
    splitter.SetPixelPlacement(5);
    manager->SwapRoot(std::move(holder));

    manager->Layout(kArea, /*distribute=*/false, /*prepare=*/true, /*keepPositions=*/true);
    EXPECT_THAT(Widths("AB"), ElementsAre(200, 600));

    // Too small for two minimums of 10, so the bar has to leave its place. The old widths must
    // return with the old area.
    Resize({0, 0, 12, 12});
    Resize(kArea);
    EXPECT_THAT(Widths("AB"), ElementsAre(200, 600));
}

TEST_F(Fitting, EdgeStripsAreThinOnTheBorderAndHalfABarInside)
{
    Build("V(H(A B) C)");
    FrameZones const& zones = G("A").zones;
    EXPECT_EQ(zones[FrameZones::kLeft], Rect(0, 0, 1, 300));
    EXPECT_EQ(zones[FrameZones::kTop], Rect(0, 0, 400, 1));
    EXPECT_EQ(zones[FrameZones::kRight], Rect(398, 0, 2, 300));
    EXPECT_EQ(zones[FrameZones::kBottom], Rect(0, 298, 400, 2));
    // 400 - 1 - 2 = 397 wide and 300 - 1 - 2 = 297 high.
    EXPECT_EQ(zones[FrameZones::kInner], Rect(1, 1, 397, 297));

    FrameZones const sliver = manager->ConstructFrameZones({100, 100, 1, 50});
    // The strip is cut to the one pixel there is, while EdgeSize still reports the full 2.
    EXPECT_EQ(sliver[FrameZones::kRight], Rect(100, 100, 1, 50));
    EXPECT_EQ(sliver[FrameZones::kInner], Rect());
    EXPECT_EQ(sliver.EdgeSize(FrameZones::kRight), 2);
}

TEST_F(Fitting, EdgeStripsComeFromTheDefaultSkinSet)
{
    using kivui::skins::core::SkinManager;

    // Static because the skin is registered by address and the registration outlives the test.
    // SetExists below keeps a repeated run in one process from registering it twice.
    static struct : LayoutManagerSkin
    {
        std::string GetSkinName() const override { return "WideBars"; }
        int GetSplitterHalfWidthMetric() const override { return 6; }
        int GetBorderSizeMetric() const override { return 3; }
    } skin;

    if (!SkinManager::SetExists("Wide"))
    {
        kivui::skins::core::SkinMap skins;
        kivui::skins::core::AddSkinToMap<LayoutManager>(skins, skin);
        SkinManager::RegisterSkin(&skin);
        SkinManager::RegisterSet("Wide", skins, kivui::skins::core::kV5SetName);
    }
    SkinManager::SetDefaultSet("Wide");
    // The manager must be made while the Wide set is the default. The default is then put back for
    // the other tests, and the tree built afterwards still gets wide strips.
    manager = std::make_unique<LayoutManagerV1>(&window);
    SkinManager::SetDefaultSet(kivui::skins::core::kV5SetName);

    Build("V(A B)");
    // 400 - 3 - 6 = 391 wide, with the half bar on the right, and 600 - 3 - 3 = 594 high.
    EXPECT_EQ(G("A").zones[FrameZones::kInner], Rect(3, 3, 391, 594));
}

TEST_F(Fitting, AResizeIsSharedOutByPreferredSizes)
{
    struct Case
    {
        char const* story;
        int firstSnap;
        int secondSnap;
        int newWidth;
        int firstWidth;
    };
    // Both frames start 400 wide.
    for (auto const& [story, firstSnap, secondSnap, newWidth, firstWidth] :
         {Case{"two stretchy frames keep their proportion", 0, 0, 1000, 500},
          Case{"a fixed first frame holds its size", 400, 0, 750, 400},
          Case{"a fixed second frame holds its size", 0, 400, 1000, 600},
          Case{"growth goes to a frame that is short of its size", 450, 0, 830, 430},
          Case{"but no further than that size", 450, 0, 1000, 450},
          Case{"a loss does not move a frame away from its size", 450, 0, 700, 400},
          Case{"of two fixed frames, the one at its size holds it", 500, 400, 1000, 600},
          Case{"of two that are short, the first is served", 420, 500, 850, 420},
          Case{"the second holds when it is too large already", 420, 300, 850, 450}})
    {
        G("A").snapSizes = {{firstSnap, 0}};
        G("B").snapSizes = {{secondSnap, 0}};
        Build("V(A B)");
        Resize({0, 0, newWidth, 600});
        EXPECT_THAT(Widths("AB"), ElementsAre(firstWidth, newWidth - firstWidth)) << story;
    }
}

TEST_F(Fitting, ANestedFrameHoldsTheSnapSizeNearestToIt)
{
    G("C").snapSizes = {{600, 0}, {210, 0}, {190, 0}};
    Build("V(A V(B C))");
    Resize({0, 0, 1200, 600});
    // C starts at 200, 10 away from both 210 and 190. The 600 is listed first but is far off, so
    // the order of the list does not decide.
    EXPECT_THAT(Widths("ABC"), ElementsAre(600, 390, 210));

    Resize({0, 0, 1200, 900});
    EXPECT_THAT(Widths("ABC"), ElementsAre(600, 390, 210));
}

TEST_F(Fitting, AHiddenFrameGivesUpItsRoomAndGetsItBack)
{
    G("B").minimum.x = 500;
    Build("V(A H(B C))");
    G("B").shown = false;
    ReLayout();
    // The bar returns to its stored 400. B's minimum of 500 had pushed it to 300, and does not
    // count while B is hidden.
    EXPECT_EQ(RectOf("C"), Rect(400, 0, 400, 600));

    G("B").shown = true;
    ReLayout();
    EXPECT_EQ(RectOf("B"), Rect(300, 0, 500, 300));
}

TEST_F(Fitting, NothingIsPlacedWhileLayoutIsDisabled)
{
    Build("V(A B)");
    window.layoutEnabled = false;
    manager->AddFrame(F("A"), InsertionType::kTop, F("C"));
    Resize({0, 0, 100, 100});
    EXPECT_EQ(RectOf("A"), Rect(0, 0, 400, 600));

    window.layoutEnabled = true;
    ReLayout();
    // Half of 800 by 600: the size passed while layout was disabled was not taken over, but the
    // new frame was.
    EXPECT_EQ(RectOf("C"), Rect(0, 0, 400, 300));
}

TEST_F(Fitting, TheDeepestFrameOfAChainIsMeasuredNoMoreOftenThanInASmallTree)
{
    auto const timesMeasured = [&](int chainLength) {
        Build("A");
        Resize({0, 0, 4000, 600});
        // Each frame is added beside the whole tree, so A sinks one level deeper every time and
        // the last frame is next to the root's bar.
        for (int i = 0; i < chainLength; ++i)
            manager->AddFrame(nullptr, InsertionType::kRight, F(std::to_string(i)));

        // Reset after building, so only the resize, the hit test and the drag are counted. If each
        // level measured its subtree afresh, the count would grow with the chain.
        G("A").timesMeasured = 0;
        Resize({0, 0, 4001, 600});
        Point const outerBar(RectOf(std::to_string(chainLength - 1)).x, 10);
        manager->HitCheckCursor(outerBar.x, outerBar.y);
        Drag(outerBar, {outerBar + Point(100, 0)});
        return G("A").timesMeasured;
    };

    int const inSmallTree = timesMeasured(2);
    EXPECT_EQ(timesMeasured(60), inSmallTree);
}

} // namespace
} // namespace kivworkspace::workspace::test
