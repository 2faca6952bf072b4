/*
 * Checks how strips docked at the window's edges take room from the tree of frames, with the
 * classic manager and with the touch one. SetBorder gives a named group a minimum size, which
 * supplies the strip's thickness, and docks it; the tests then compare the rectangles that the
 * manager handed to the groups. The classic manager runs the bottom strip across the full width,
 * whereas the touch manager fits it between left and right. A test that wants the touch manager
 * has to switch before it builds a tree or docks a strip, since both are held by the manager.
 */
#include "LayoutFixture.h"

#include <kivworkspace/layout/TouchLayoutManager.h>

namespace kivworkspace::workspace::test {
namespace {

using testing::ElementsAre;

class Borders : public LayoutTest
{
protected:
    void SetBorder(std::string const& name, InsertionType side, Point const& minimum)
    {
        // Must be set before docking, because the relayout measures the strip: top and bottom take
        // their thickness from y, left and right from x.
        G(name).minimum = minimum;
        manager->SetStaticBorderFrame(F(name), kArea, side, /*relayout=*/true);
    }

    void SetAllFourBorders()
    {
        SetBorder("top", InsertionType::kTop, {0, 30});
        SetBorder("left", InsertionType::kLeft, {40, 24});
        SetBorder("bottom", InsertionType::kBottom, {0, 20});
        SetBorder("right", InsertionType::kRight, {50, 0});
    }

    TouchLayoutManager& UseTouchManager()
    {
        // Destroys the previous manager together with its tree, so call this before Build. The
        // cast below is valid only because of this line.
        manager = std::make_unique<TouchLayoutManager>(&window);
        return static_cast<TouchLayoutManager&>(*manager);
    }
};

TEST_F(Borders, ClassicTopAndBottomSpanTheWindow)
{
    Build("V(A B)");
    SetAllFourBorders();
    manager->SetStaticTablessFrame(F("tabless"), kArea, /*relayout=*/true);
    EXPECT_EQ(RectOf("top"), Rect(0, 0, 800, 30));
    EXPECT_EQ(RectOf("bottom"), Rect(0, 580, 800, 20));
    EXPECT_EQ(RectOf("left"), Rect(0, 30, 40, 550));
    EXPECT_EQ(RectOf("right"), Rect(750, 30, 50, 550));
    EXPECT_EQ(RectOf("tabless"), Rect(40, 30, 710, 550));
    EXPECT_EQ(RectOf("A"), Rect(40, 30, 360, 550)) << "the bar stays where it was";

    manager->SetMaximizedFrame(F("B"));
    EXPECT_EQ(RectOf("B"), RectOf("tabless"));

    static_cast<LayoutManagerV1&>(*manager).EnableLeftStaticBorderAsSecondTopFrame(true);
    ReLayout();
    // Left now uses the 24 of its minimum {40, 24} as a height. B therefore starts at 30 + 24 = 54
    // and is 600 - 54 - 20 = 526 high.
    EXPECT_EQ(RectOf("left"), Rect(0, 30, 800, 24));
    EXPECT_EQ(RectOf("B"), Rect(0, 54, 800, 526));
}

TEST_F(Borders, FramesBelowAResizableTopHaveNoTopStrip)
{
    Build("A");
    manager->SetStaticBorderFrameResizable(InsertionType::kTop, true);
    SetBorder("top", InsertionType::kTop, {0, 30});
    EXPECT_EQ(G("A").zones.EdgeSize(FrameZones::kTop), 0);
    EXPECT_EQ(G("top").zones.EdgeSize(FrameZones::kTop), 1);

    ReLayout();
    EXPECT_EQ(RectOf("A"), Rect(0, 30, 800, 570));

    manager->SetStaticBorderFrame(nullptr, kArea, InsertionType::kTop, /*relayout=*/true);
    EXPECT_EQ(G("A").zones[FrameZones::kInner], Rect(1, 1, 798, 598));
}

TEST_F(Borders, TouchStripsStackInwards)
{
    TouchLayoutManager& touch = UseTouchManager();
    Build("A");
    SetAllFourBorders();
    SetBorder("second top", InsertionType::kTop, {70, 20});
    SetBorder("centre", InsertionType::kCentre, {});
    G("secondary").minimum = {15, 0};
    SecondaryUIFrame secondary(&G("secondary"), &touch);
    touch.SetSecondaryBorderFrame(&secondary, kArea, InsertionType::kLeft, /*relayout=*/true);

    EXPECT_EQ(RectOf("second top"), Rect(0, 30, 800, 20));
    EXPECT_EQ(RectOf("left"), Rect(0, 50, 40, 550));
    EXPECT_EQ(RectOf("right"), Rect(750, 50, 50, 550));
    EXPECT_EQ(RectOf("bottom"), Rect(40, 580, 710, 20));
    EXPECT_EQ(RectOf("secondary"), Rect(40, 50, 15, 530));
    // Width 695 is 800 - 40 - 15 - 50, and height 530 is 600 - 30 - 20 - 20.
    for (Rect const& rect : {RectOf("A"), RectOf("centre"), touch.GetLastCentreFrame()})
        EXPECT_EQ(rect, Rect(55, 50, 695, 530));

    touch.RemoveSecondaryBorderFrame(&secondary, kArea, /*relayout=*/false);
    touch.ChangeInsertionType(F("second top"), InsertionType::kRight);
    EXPECT_EQ(touch.GetInsertionType(F("second top")), InsertionType::kRight);
    EXPECT_THAT(touch.GetStaticBorderFrames(InsertionType::kTop), ElementsAre(F("top")));
    // On the right, the strip takes the 70 of its minimum {70, 20}: 800 - 40 - 50 - 70 = 640.
    // ChangeInsertionType did this layout, as the removal before it asked for none.
    EXPECT_EQ(RectOf("A"), Rect(40, 30, 640, 550));

    touch.ShowAllBorderFrames(false, kArea, /*relayout=*/false);
    EXPECT_FALSE(G("left").shown || G("centre").shown);
    // Half of the full 800, where half of the 640 just checked would be 320: hidden strips take no
    // room in a preview.
    EXPECT_EQ(touch.PreviewAddFrame(F("A"), InsertionType::kLeft, F("N")).width, 400);
}

TEST_F(Borders, StripsLargerThanTheWindowLeaveNoNegativeSizeAndDestroyedOnesAreForgotten)
{
    // The classic manager has to come first, because the fixture starts with it and the loop has
    // no way back.
    for (bool const touch : {false, true})
    {
        if (touch)
            UseTouchManager();
        Build("V(A B)");
        SetAllFourBorders();
        // Left and right want 40 + 50 = 90 of 60 pixels, and top wants 30 of 25.
        Resize({0, 0, 60, 25});
        for (auto const& [name, group] : groups)
            EXPECT_GE(std::min(group.GetFrameLocalRect().width, group.GetFrameLocalRect().height), 0) << name;
        EXPECT_EQ(RectOf("A").Size(), Point());

        // Destroys the group and its frame while the manager still has it docked. The next layout
        // must work without that frame.
        groups.erase("top");
        Resize(kArea);
        EXPECT_FALSE(manager->HasStaticBorderFrame(InsertionType::kTop));
        EXPECT_EQ(RectOf("A").y, 0);
    }
}

} // namespace
} // namespace kivworkspace::workspace::test
