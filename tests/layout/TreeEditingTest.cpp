/*
 * Edits a tree of splitters through the layout manager and checks both the nesting and the
 * rectangles that come out. In the arrangement strings, V puts its two children side by side and H
 * one above the other; "_" is a placeholder and "-" an empty slot or tree. Build makes a tree from
 * such a string, and each test then docks, removes, swaps or maximizes frames and reads the result
 * back by name. The area is 800 by 600, so an even split gives 400 or 300.
 */
#include "LayoutFixture.h"

#include <regex>
#include <sstream>

namespace kivworkspace::workspace::test {
namespace {

using testing::ElementsAre;
using TreeEditing = LayoutTest;

TEST_F(TreeEditing, AFrameDocksOnTheGivenSideAndTakesHalf)
{
    struct Case
    {
        InsertionType side;
        char const* arrangement;
        Rect rect;
    };
    for (auto const& [side, arrangement, rect] :
         {Case{InsertionType::kTop, "H(N A)", {0, 0, 800, 300}}, Case{InsertionType::kLeft, "V(N A)", {0, 0, 400, 600}},
          Case{InsertionType::kBottom, "H(A N)", {0, 300, 800, 300}},
          Case{InsertionType::kRight, "V(A N)", {400, 0, 400, 600}}})
    {
        Build("A");
        manager->AddFrame(F("A"), side, F("N"));
        EXPECT_EQ(Arrangement(), arrangement);
        EXPECT_EQ(RectOf("N"), rect);
    }
}

TEST_F(TreeEditing, DockingLeavesTheOtherBarsAndMakesTheNewOneOutermost)
{
    Build("V(A B)");
    MoveBar(ParentOf("A"), 200);
    // B is 600 wide here, from 200 to 800, so C takes 300 of it. The new splitter goes around V(A
    // B) and not around B alone; V(A V(B C)) would give the same picture, so the arrangement has
    // to be checked as well as the widths.
    manager->AddFrame(F("B"), InsertionType::kRight, F("C"));
    EXPECT_EQ(Arrangement(), "V(V(A B) C)");
    EXPECT_THAT(Widths("ABC"), ElementsAre(200, 300, 300));

    // Null as the target docks against the whole tree, so D takes the lower half of the area.
    manager->AddFrame(nullptr, InsertionType::kBottom, F("D"));
    EXPECT_EQ(Arrangement(), "H(V(V(A B) C) D)");
    EXPECT_EQ(RectOf("D"), Rect(0, 300, 800, 300));
}

TEST_F(TreeEditing, ADockedFrameGetsItsGreatestSnapSize)
{
    Build("H(A B)");
    // The greatest width, 350, is neither first nor last in the list. It wins over the half, which
    // would be 400, and puts N at 800 - 350 = 450.
    G("N").snapSizes = {{120, 0}, {350, 0}, {150, 0}};
    manager->AddFrame(F("B"), InsertionType::kRight, F("N"));
    EXPECT_EQ(RectOf("N"), Rect(450, 300, 350, 300));
}

TEST_F(TreeEditing, DockingWorksWhereNothingIsShown)
{
    // Two placeholders show nothing, so the new frame gets the whole area and not a half of it.
    Build("V(_ _)");
    manager->AddFrame(nullptr, InsertionType::kLeft, F("A"));
    EXPECT_EQ(RectOf("A"), kArea);

    // A hidden target counts like a placeholder: B has no one to share the area with.
    G("A").shown = false;
    manager->AddFrame(F("A"), InsertionType::kLeft, F("B"));
    EXPECT_EQ(RectOf("B"), kArea);
}

TEST_F(TreeEditing, TheFreedRoomGoesToStretchyFrames)
{
    // C can only be 200 wide, so once A is gone B has to take the other 600 of the 800.
    G("C").snapSizes = {{200, 0}};
    Build("V(A V(B C))");
    Remove("A");
    EXPECT_EQ(Arrangement(), "V(B C)");
    EXPECT_THAT(Widths("BC"), ElementsAre(600, 200));

    Remove("C");
    EXPECT_EQ(RectOf("B"), kArea);
    Remove("B");
    EXPECT_EQ(Arrangement(), "-");
}

TEST_F(TreeEditing, RemovingAFrameThatIsNotInTheTreeDoesNothing)
{
    Build("V(A H(B C))");
    Remove("A");
    manager->SwapFrame(F("B"), F("D"));
    // Removing a frame can end the maximized state, so with C maximized a removal that wrongly did
    // something would show.
    manager->SetMaximizedFrame(F("C"));

    // A was removed, B was swapped for D, and the last name never had a place in the tree.
    for (char const* const name : {"A", "B", "never added"})
    {
        EXPECT_EQ(ParentOf(name), nullptr);
        RemoveKeepingData(name);
    }
    EXPECT_EQ(Arrangement(), "H(D C)");
    EXPECT_TRUE(manager->IsTheMaximizedFrame(F("C")));
}

TEST_F(TreeEditing, AFrameComesBackToItsPlaceholder)
{
    Build("V(A H(B C))");
    // The bar is moved off the middle so that the last rectangle can show that its position
    // outlives the time when the right side is empty.
    MoveBar(ParentOf("A"), 250);
    G("B").removedTabs = {{"closed", "<c/>"}};
    G("B").hiddenTabs = {{"hidden", "<h/>"}};
    RemoveKeepingData("B");
    RemoveKeepingData("C");
    // Both slots on the right are kept but show nothing, so A gets the whole area.
    EXPECT_EQ(Arrangement(), "V(A H(_ _))");
    EXPECT_EQ(RectOf("A"), kArea);

    // A placeholder is found by the type of a tab it remembers, here one that was hidden when its
    // group went.
    FrameDataProxy* const placeholder = manager->FindFrameForReanimation("hidden");
    ASSERT_TRUE(placeholder);
    // The order is fixed: the visible tabs, then the removed ones, then the hidden ones.
    EXPECT_THAT(placeholder->GetTabData(),
                ElementsAre(TabData{"B", "<visible/>"}, TabData{"closed", "<c/>"}, TabData{"hidden", "<h/>"}));
    EXPECT_EQ(placeholder->FindTabData("closed").state, "<c/>");
    EXPECT_EQ(placeholder->FindTabData("unknown"), TabData());

    manager->ReanimateFrame(placeholder, F("N"));
    EXPECT_TRUE(manager->LayoutNewFrame(F("N")));
    EXPECT_EQ(Arrangement(), "V(A H(N _))");
    // N starts at the old bar, 250, and has the full height of 600, as the slot below it is still
    // a placeholder.
    EXPECT_EQ(RectOf("N"), Rect(250, 0, 550, 600));
    // The placeholder is used up by the frame that took its place, so its tabs can't be found a
    // second time.
    EXPECT_FALSE(manager->FindFrameForReanimation("hidden"));
}

TEST_F(TreeEditing, APlaceholderFollowsItsHiddenGroupAndOutlivesIt)
{
    Build("V(A B)");
    G("B").removedTabs = {{"closed", ""}};
    RemoveKeepingFrame("B");
    // This tab is hidden after the group left the tree, so the placeholder can know of it only by
    // asking the group, which still exists.
    G("B").hiddenTabs = {{"hidden later", ""}};

    FrameDataProxy const* const placeholder = manager->FindFrameForReanimation(F("B"));
    ASSERT_TRUE(placeholder);
    EXPECT_THAT(placeholder->GetTabData(), ElementsAre(TabData{"closed", ""}, TabData{"hidden later", ""}));
    // The search by type does not count what GetTabData reads from the living group.
    EXPECT_FALSE(placeholder->ContainsTabType("hidden later"));

    // With the group destroyed, just the data taken at the removal is left.
    groups.erase("B");
    EXPECT_FALSE(placeholder->StandsForHiddenFrame());
    EXPECT_THAT(placeholder->GetTabData(), ElementsAre(TabData{"closed", ""}));
}

TEST_F(TreeEditing, ARootFrameIsTakenExactlyWhenNothingIsShown)
{
    manager->SetRootFrame(F("A"), kArea);
    manager->SetRootFrame(F("B"), kArea);
    EXPECT_EQ(Arrangement(), "A");

    Build("V(A B)");
    // Without layout the frame still enters the tree but is given no rectangle, hence the empty
    // one for C at the end.
    window.layoutEnabled = false;
    RemoveKeepingData("A");
    RemoveKeepingData("B");
    // The tree holds nothing but placeholders now, so C is accepted and the old tree stays below
    // it. D then comes too late, as B did above.
    manager->SetRootFrame(F("C"), kArea);
    manager->SetRootFrame(F("D"), kArea);
    EXPECT_EQ(Arrangement(), "H(C V(_ _))");
    EXPECT_EQ(RectOf("C"), Rect());
}

TEST_F(TreeEditing, SwappingTheRootReplacesThePlaceholdersAndLosesNoFrame)
{
    Build("V(A _)");
    // The holder is a splitter outside the manager's tree; SwapRoot takes it over with both its
    // frames.
    auto holder = std::make_unique<Splitter>(nullptr, /*vertical=*/true);
    holder->SetLeftOrTop(F("B"));
    holder->SetRightOrBottom(F("C"));
    manager->SwapRoot(std::move(holder));
    ReLayout();

    EXPECT_FALSE(manager->HasAnyReanimatableFrames());
    EXPECT_EQ(ParentOf("A"), nullptr);
    EXPECT_THAT(Widths("BC"), ElementsAre(400, 400));
}

TEST_F(TreeEditing, RestoringShowsWhatMaximizingHidAndNothingElse)
{
    // C is hidden before anything is maximized, so restoring must leave it hidden.
    G("C").shown = false;
    Build("V(A H(B C))");
    manager->SetMaximizedFrame(F("A"));
    EXPECT_EQ(RectOf("A"), kArea);
    EXPECT_FALSE(G("B").shown);

    // Moving the maximized state straight from A to B has to show B again, which the first step
    // hid, and hide A in turn.
    manager->SetMaximizedFrame(F("B"));
    EXPECT_TRUE(G("B").shown);
    EXPECT_FALSE(G("A").shown);

    manager->SetMaximizedFrame(nullptr);
    EXPECT_TRUE(G("A").shown);
    EXPECT_FALSE(G("C").shown);
    EXPECT_THAT(Widths("AB"), ElementsAre(400, 400));
}

TEST_F(TreeEditing, MajorizingChangesTheNestingAndNotThePicture)
{
    Build("V(A V(V(B C) D))");
    // The bar between B and C becomes the outermost one. The widths before are 400 for A, 200 for
    // D and 100 each for B and C, and they must come out the same.
    manager->MajorizeSplitter(ParentOf("B"));
    EXPECT_EQ(Arrangement(), "V(V(A B) V(C D))");
    EXPECT_THAT(Widths("ABCD"), ElementsAre(400, 100, 100, 200));

    // With nothing shown to the left of B, the call leaves the tree as it is.
    Build("V(A V(_ B))");
    manager->MajorizeSplitter(ParentOf("B"));
    EXPECT_EQ(Arrangement(), "V(A V(_ B))");
}

TEST_F(TreeEditing, GroupsAndTheManagerCanBeDestroyedInAnyOrder)
{
    Build("V(A H(B C))");
    manager->SetMaximizedFrame(F("B"));
    // Destroying the maximized group must also end the maximized state, or the manager would keep
    // a frame that is gone.
    groups.erase("B");
    EXPECT_FALSE(manager->HasMaximizedFrame());

    Remove("C");
    EXPECT_TRUE(G("A").shown);
    EXPECT_EQ(RectOf("A"), kArea);

    // Here the manager goes first: the frame that lives on must lose its links to the tree and to
    // the manager.
    manager.reset();
    EXPECT_EQ(ParentOf("A"), nullptr);
    EXPECT_EQ(F("A")->GetLayoutManager(), nullptr);
}

TEST_F(TreeEditing, AGroupMayEditTheTreeWhileItIsBeingPlaced)
{
    Build("V(A H(B C))");
    // The callback runs in the middle of the layout pass and takes away a node the pass has yet to
    // reach. C must still end up with the full height of 500.
    G("A").onNextPlacement = [&] { Remove("B"); };
    Resize({0, 0, 1000, 500});
    EXPECT_EQ(Arrangement(), "V(A C)");
    EXPECT_EQ(RectOf("C"), Rect(500, 0, 500, 500));
}

TEST_F(TreeEditing, PreviewsTouchNothing)
{
    Build("V(A H(B V(C _)))");
    MoveBar(ParentOf("A"), 200);
    // A preview has to work without the real groups, so placing one of them fails the test.
    for (auto& [name, group] : groups)
        group.onNextPlacement = [] { ADD_FAILURE() << "a real group was placed"; };
    std::uint64_t const revision = manager->GetTreeRevision();

    // B spans 200 to 800 in the upper half, so its right half starts at 500.
    EXPECT_EQ(manager->PreviewAddFrame(F("B"), InsertionType::kRight, F("N")), Rect(500, 0, 300, 300));
    EXPECT_EQ(manager->PreviewAddFrame(nullptr, InsertionType::kTop, F("N")), Rect(0, 0, 800, 300));
    // Without B, C is the only frame shown right of the bar and fills 600 by 600, its placeholder
    // taking no room.
    EXPECT_EQ(manager->PreviewRemoveFrame(F("B"), F("C")), Rect(200, 0, 600, 600));
    EXPECT_EQ(manager->PreviewRemoveFrame(F("A"), nullptr), Rect()) << "the sibling is no frame";
    EXPECT_EQ(manager->PreviewAddFrame(F("stranger"), InsertionType::kTop, F("N")), Rect());
    EXPECT_EQ(manager->PreviewRemoveFrame(F("stranger"), F("A")), Rect());

    EXPECT_EQ(manager->GetTreeRevision(), revision);
    EXPECT_EQ(RectOf("N"), Rect());
}

TEST_F(TreeEditing, APreviewOfARemovalWatchesTheSiblingAndNeedsAManagerThatCopies)
{
    Build("V(A B)");
    // Null stands for the removed frame's sibling, here B, which would get the whole area.
    EXPECT_EQ(manager->PreviewRemoveFrame(F("A"), nullptr), kArea);

    // A plain LayoutManager replaces the fixture's own; it cannot make the copy that a preview
    // works on, so the answer is an empty rectangle.
    manager = std::make_unique<LayoutManager>(&window);
    Build("V(A B)");
    EXPECT_EQ(manager->PreviewRemoveFrame(F("A"), nullptr), Rect());
}

TEST_F(TreeEditing, ABrokenTreeIsCaughtInABuildWithAssertions)
{
    Build("V(A B)");
    // Breaks just the link from child to parent. It is mended before the second check, so that the
    // death there can only come from the unknown placeholder. In a build without assertions,
    // EXPECT_DEBUG_DEATH merely runs the statement.
    F("A")->SetParent(nullptr);
    EXPECT_DEBUG_DEATH(manager->AssertStructureOK(), "Assertion");
    F("A")->SetParent(ParentOf("B"));

    // A placeholder that the manager does not know of.
    ParentOf("B")->EmplaceChild<FrameDataProxy>(Side::kSecond, std::vector<TabData>());
    EXPECT_DEBUG_DEATH(manager->AssertStructureOK(), "Assertion");
}

TEST_F(TreeEditing, TheDotDumpHasNoPlaceholdersAndNoEmptySlots)
{
    Build("V(H(A _) H(- B))");
    std::ostringstream dump;
    manager->DumpToGraphvis(dump);
    // Runs of six or more digits become "#", as the nodes' numbers can't be written down
    // beforehand; the sizes have three digits at most and stay. Each inner splitter has one arrow
    // because its other slot is a placeholder or empty.
    EXPECT_EQ(std::regex_replace(dump.str(), std::regex("[0-9]{6,}"), "#"),
              "digraph KIVLayoutManager {\n"
              "# [label=\"V Split s:400 l:0 t:0 b:600 r:800\"];\n# -> #;\n# -> #;\n"
              "# [label=\"--H Split-- s:300 l:0 t:0 b:600 r:400\"];\n# -> #;\n"
              "# [shape=box,label=\"Frame\"];\n"
              "# [label=\"--H Split-- s:300 l:400 t:0 b:600 r:800\"];\n# -> #;\n"
              "# [shape=box,label=\"Frame\"];\n}");
}

} // namespace
} // namespace kivworkspace::workspace::test
