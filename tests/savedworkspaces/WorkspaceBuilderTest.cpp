/*
 * Describes workspaces by hand as trees of FrameBuilder and SplitterBuilder nodes, hands them to a
 * WorkspaceBuilder and compares the outcome with the description. The tests check the arrangement
 * as text, the rectangles on screen and the identity of panels and windows. The last test also
 * saves what was built and restores it, to show that the places of hidden tabs survive.
 */
#include "savedworkspaces/SavedTest.h"

namespace test {
namespace {

using Builders = LayoutTest;

// Makes a leaf of the tree: visible tabs first, then the hidden ones in the given order. An empty
// first list gives a group with hidden tabs alone.
std::unique_ptr<FrameBuilder> Group(std::vector<std::string> visible, std::vector<std::string> const& hidden = {})
{
    auto group = std::make_unique<FrameBuilder>(std::move(visible));
    for (std::string const& type : hidden)
        group->AddTab(type, /*hidden=*/true);
    return group;
}

TEST_F(Builders, BuildInTheWindowsAndFromThePanelsThatExist)
{
    Build("[C] | [A] | [X] | [Y]");
    // Y goes with its data kept, so the check at the end can show that building a workspace drops
    // such leftovers.
    workspace->RemoveWindow(&WindowOf("Y"), /*keepData=*/true);
    // These references keep both objects alive through the build; otherwise a new object at the
    // same address could pass the comparisons below.
    intrusive_ptr<TabPanel> const a = &PanelOf("A");
    intrusive_ptr<TopLevelWindow> const floating = &WindowOf("A");

    auto left = Group({"Unknown", "A", "B"});
    // The index lies past the three tabs described; B, the last of them, is expected in front.
    left->SetFrontTabIdx(7);
    auto root = std::make_unique<SplitterBuilder>(/*vertical=*/true, std::move(left), Group({"Z"}));
    root->AddElement(Group({"C"}), /*first=*/false);
    // Z yields no panel, so its group vanishes and the quarter applies to [A B] against [C].
    root->SetSplitVal(0.25f);
    WorkspaceBuilder builder(*workspace, false, /*usePropList=*/false);
    builder.AddWindow(std::move(root), {100, 100, 1000, 700}, "Bar");
    // Nothing in this window can be created, so the arrangement expected below has no window for
    // it.
    builder.AddWindow(Group({"Unknown"}), {0, 0, 300, 300}, {});
    builder.AddWindow(Group({"D"}), {1200, 200, 400, 300}, {});
    builder.BuildWorkspace();
    Settle();

    ExpectSoundArrangement();
    EXPECT_EQ(Arrangement(), "V([A B] [C]) | [D]");
    EXPECT_EQ(&PanelOf("A"), a);
    EXPECT_EQ(FrontTabBeside("A"), "B");
    // The window that held A is taken over for D, although A itself moves to the main window.
    EXPECT_EQ(&WindowOf("D"), floating);
    EXPECT_EQ(floating->UI_GetGlobalStructureRect(), RectT<int>(1200, 200, 400, 300));
    EXPECT_FALSE(workspace->CanReanimateWindow("Y"));

    RectT<int> const content = MainWindow().UI_GetGlobalRect();
    RectT<int> const bar = MainWindow().GetStaticElement(InsertionType::kTop)->GetFrame()->UI_GetGlobalRect();
    EXPECT_EQ(bar.Top(), content.Top());
    EXPECT_EQ(RectOf("A"),
              RectT<int>::FromEdges(content.x, bar.Bottom(), content.x + content.width / 4, content.Bottom()));
}

TEST_F(Builders, EveryPanelStartsAfreshAlsoOneThatIsReused)
{
    Build("[A] | [Hides]");
    for (std::string const type : {"A", "Hides"})
        PanelOf(type).text = "from the workspace before";
    intrusive_ptr<TabPanel> const a = &PanelOf("A"), hides = &PanelOf("Hides");

    WorkspaceBuilder builder(*workspace, false, /*usePropList=*/false);
    builder.AddWindow(Group({"A", "B"}, {"Hides"}), kMainRect, {});
    builder.BuildWorkspace();

    EXPECT_EQ(&PanelOf("A"), a);
    // Hides had a window of its own and is now a hidden tab, yet it must stay the same object.
    EXPECT_EQ(FindHiddenPanel("Hides"), hides);
    for (TabPanel* const panel : {a.get(), hides.get(), static_cast<TabPanel*>(&PanelOf("B"))})
        EXPECT_EQ(static_cast<TestPanel&>(*panel).text, "") << panel->GetTabType();
}

TEST_F(Builders, HiddenTabsOpenWhereTheyWereDescribedAlsoAfterASave)
{
    // Neither half has a visible tab, so this side takes no room at first and A fills the whole
    // window.
    auto closed =
        std::make_unique<SplitterBuilder>(/*vertical=*/false, Group({"Unknown"}, {"Hides2", "C"}), Group({}, {"D"}));
    WorkspaceBuilder builder(*workspace, false, /*usePropList=*/false);
    builder.AddWindow(
        std::make_unique<SplitterBuilder>(/*vertical=*/true, Group({"A"}, {"Hides", "B"}), std::move(closed)),
        kMainRect, {});
    builder.BuildWorkspace();
    ExpectSoundArrangement();
    EXPECT_EQ(Arrangement(), "[A]");
    EXPECT_EQ(RectOf("A"), MainWindow().UI_GetGlobalRect());
    PropList const data = Save();

    // The first pass opens the tabs of the workspace just built, the second those of the one
    // restored from the saved data.
    for (int pass = 0; pass < 2; ++pass)
    {
        EXPECT_TRUE(GroupOf("A").ReanimateTab(FindHiddenPanel("Hides")));
        // B is only asked about and never opened, so it is missing from the arrangement below.
        EXPECT_TRUE(GroupOf("A").CanReanimateTab("B"));
        // C's frame has to open first, because GroupOf("C") can then find the group that Hides2
        // joins.
        EXPECT_TRUE(MainWindow().ReanimateFrame("C"));
        EXPECT_TRUE(GroupOf("C").ReanimateTab(FindHiddenPanel("Hides2")));
        EXPECT_TRUE(MainWindow().ReanimateFrame("D"));
        EXPECT_EQ(Arrangement(), "V([A Hides] H([C Hides2] [D]))");
        Restore(data);
    }
}

} // namespace
} // namespace test
