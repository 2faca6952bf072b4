/*
 * Checks a group that shows one panel at a time behind a row of tabs: which panel is in front,
 * what closing and bringing back does, and how the tab well is placed and sized. The fixture finds
 * tab items and their marks through the live group, so the tests can click on them after any
 * change of layout. Geometry is compared in pixels, and the focus band by reading one from a
 * rendered picture.
 */
#include "support/docking/DockingTest.h"

#include <kivworkspace/panelgroups/WorkspaceFrameSkin.h>

#include <kivui/controls/tabwell/UI_TabWell.h>

namespace test {
namespace {

using kivui::controls::UI_TabItem;
using testing::ElementsAre;
using testing::Field;

class TabbedGroup : public DockingTest
{
protected:
    /// The panels of the group that are on the screen.
    std::string ShownBeside(std::string const& tabType) const
    {
        std::string shown;
        for (auto const& panel : GroupOf(tabType).GetTabPanels())
            shown += panel->UI_IsVisible() ? panel->GetTabType() : "";
        return shown;
    }

    // The mark's rectangle is relative to its tab item, so the tab's origin is added to get a
    // point the mouse can click.
    PointT<int> MarkOf(std::string const& tabType, UI_TabItem::Mark mark) const
    {
        return TabRectOf(tabType).Origin() + ToIntPoint(TabItemOf(tabType).GetMarkRect(mark).Center());
    }

    // Relies on tab items and panels having the same order, since the panel's index is used to
    // pick the item.
    UI_TabItem& TabItemOf(std::string const& tabType) const
    {
        return *GroupOf(tabType).GetTabWell()->GetTabItem(PanelOf(tabType).UI_GetIndex());
    }
};

TEST_F(TabbedGroup, ClickingATabShowsAndFocusesItsPanelAlone)
{
    Build("V([A B C] [D])");
    mouse.Click(TabOf("C"));
    EXPECT_EQ(ShownBeside("A"), "C");
    EXPECT_EQ(FocusedTab(), "C");
    EXPECT_EQ(workspace->GetTabPanelFromPos(RectOf("A").Center()), &PanelOf("C"));
    EXPECT_EQ(workspace->GetTabPanelFromPos(TabOf("A")), nullptr);

    // The detach runs first as an argument, so index 0 refers to the group without B. B comes to
    // the front there even though it is added without focus.
    GroupOf("A").AddTab(GroupOf("A").DetachTabPanel(1), 0, /*focus=*/false);
    EXPECT_EQ(Arrangement(), "V([B A C] [D])");
    EXPECT_EQ(ShownBeside("A"), "B");
}

TEST_F(TabbedGroup, WhenATabLeavesTheFrontStaysOrPassesToANeighbour)
{
    struct Case
    {
        unsigned int front;
        unsigned int leaving;
        char const* newFront;
    };
    // A front tab that leaves hands over to the one that takes its index, as B to C, or to the one
    // before it when it was last, as C to B. When another tab leaves, the front stays, even if its
    // index shifts as in the third case.
    for (Case const& c : {Case{2, 2, "B"}, Case{1, 1, "C"}, Case{1, 0, "B"}, Case{0, 2, "A"}})
    {
        Restart();
        Build("[A B C]");
        WorkspaceFrame& group = GroupOf("A");
        workspace->SetFocusedTabPanel(group.GetTabPanel(c.front));

        intrusive_ptr<TabPanel> const panel = group.DetachTabPanel(c.leaving);
        EXPECT_EQ(panel->GetFrame(), nullptr);
        EXPECT_EQ(ShownBeside(c.newFront), c.newFront);
        EXPECT_EQ(FocusedTab(), c.newFront);
        // Two tabs are left, so index 2 is out of range and yields null.
        EXPECT_EQ(group.DetachTabPanel(2), nullptr);
    }
}

TEST_F(TabbedGroup, ClosedTabsComeBackAsTheyWere)
{
    Register("H", {.onClose = OnClose::kHide});
    Build("[A B B H]");
    WorkspaceFrame& group = GroupOf("A");
    intrusive_ptr<TabPanel> const hidden = &PanelOf("H");
    for (char const* text : {"older", "newer"})
    {
        // Two panels share the type B. The text tells them apart later, when only the one closed
        // last is remembered.
        PanelOf("B").text = text;
        Close("B");
    }
    Close("H");

    std::vector<TabData> visible, removed, hiddenData;
    group.DoGetTabData(visible, removed, hiddenData);
    EXPECT_THAT(visible, ElementsAre(Field(&TabData::tabType, "A")));
    EXPECT_THAT(removed, ElementsAre(Field(&TabData::tabType, "B")));
    EXPECT_THAT(hiddenData, ElementsAre(Field(&TabData::tabType, "H")));

    // A factory that declines makes the call fail but must keep the record, since the next attempt
    // succeeds with the same data and then uses it up.
    Register("B", {.declines = true});
    EXPECT_FALSE(group.ReanimateTab("B"));
    Register("B");
    EXPECT_TRUE(group.ReanimateTab("B"));
    EXPECT_EQ(PanelOf("B").text, "newer");
    EXPECT_FALSE(group.HasRemovedTabProxy());

    EXPECT_TRUE(group.ReanimateTab(group.GetHiddenTabs().front()));
    // The panel is no longer hidden, so a second call has nothing to bring back. A hidden panel
    // returns as the same object, unlike a removed one.
    EXPECT_FALSE(group.ReanimateTab(hidden));
    EXPECT_EQ(&PanelOf("H"), hidden);
    EXPECT_EQ(Arrangement(), "[A B H]");
}

TEST_F(TabbedGroup, TheMarksOfATabCloseAndLockItsPanel)
{
    Register("B", {.showCloseControl = true, .lockable = true});
    Build("[A B]");

    mouse.Click(MarkOf("B", UI_TabItem::Mark::kLock));
    EXPECT_TRUE(PanelOf("B").GetLocked());

    int const width = TabRectOf("B").width;
    PanelOf("B").SetName(u"A much longer name");
    EXPECT_GT(TabRectOf("B").width, width);

    mouse.Click(MarkOf("B", UI_TabItem::Mark::kClose));
    EXPECT_EQ(Arrangement(), "[A]");
}

TEST_F(TabbedGroup, ADoubleClickOnATabMaximizesItsGroupAndRestoresIt)
{
    Build("V([A] [B])");
    RectT<int> const before = RectOf("B");
    // The focus starts in A, so three double clicks are needed: one to focus B, one to maximize
    // and one to restore.
    mouse.DoubleClick(TabOf("B"));
    EXPECT_EQ(RectOf("B"), before) << "the first click only moved the focus here";

    mouse.DoubleClick(TabOf("B"));
    EXPECT_EQ(RectOf("B"), kMainRect);
    mouse.DoubleClick(TabOf("B"));
    EXPECT_EQ(RectOf("B"), before);
}

TEST_F(TabbedGroup, TheTabWellFollowsTheSkinAndTheScale)
{
    struct Case
    {
        float scale;
        StackedViewState flags;
        int height;
    };
    for (Case const& c : {Case{1, 0u, 40}, Case{1, kSmallTabs, 28}, Case{1.5f, 0u, 60}, Case{1.5f, kSmallTabs, 42}})
    {
        // The scale of the previous case is undone first, so that every layout is built at 1 and
        // then scaled.
        kivui::ui::UI_NodeManager::Get().SetScaleFactor(1);
        Restart();
        Build("[A B]", c.flags);
        kivui::ui::UI_NodeManager::Get().SetScaleFactor(c.scale);

        WorkspaceFrame const& group = GroupOf("A");
        EXPECT_EQ(group.GetTabWell()->UI_GetGlobalRect().height, c.height);
        EXPECT_EQ(PanelOf("A").UI_GetGlobalRect().y, group.GetTabWellGlobalRect().Bottom());

        PointT<int> withWell, edgesOnly;
        group.ConvertTabToFrameSize(withWell);
        // The qualified call skips the override and adds the edges alone, so the difference
        // between the two sizes is the height of the tab well.
        group.WorkspaceFrameBase::ConvertTabToFrameSize(edgesOnly);
        EXPECT_EQ(withWell - edgesOnly, PointT(0, c.height));
        group.ConvertFrameToTabSize(withWell);
        EXPECT_EQ(withWell, PointT(0, 0));
    }
}

TEST_F(TabbedGroup, ALonePanelThatNeedsNoTabHasAStripOnItsShorterSide)
{
    Register("T", {.allowTabless = true, .snapSizes = {{300, 0}}});
    Build("[T]");
    WorkspaceFrame& group = GroupOf("T");
    EXPECT_EQ(group.GetTabPosition(), TabPosition::kLeft);
    EXPECT_EQ(group.GetTabWellRect(), RectT(1, 1, 11, kMainRect.height - 2));
    EXPECT_EQ(PanelOf("T").UI_GetGlobalRect().x, group.GetTabWellGlobalRect().Right());
    // The snap width of the panel grows by the strip of 11 and a border of 1 on either side, to
    // 313. The height of 0 stays 0 and gets no such addition.
    EXPECT_EQ(group.GetLMFrame()->GetGreatestSnapSize(), PointT(300 + 11 + 2, 0));

    group.AddTab("A", /*focus=*/true);
    EXPECT_EQ(group.GetTabWellRect(), RectT(1, 1, kMainRect.width - 2, 28));
    EXPECT_EQ(PanelOf("T").UI_GetGlobalRect(), PanelOf("A").UI_GetGlobalRect());
}

TEST_F(TabbedGroup, TheBandAroundThePanelShowsWhereTheFocusIs)
{
    auto const bandIsLit = [&](std::string const& tabType) {
        RectT<int> const panel = GroupOf(tabType).GetTabPanelRect();
        // Bottom() is the first row below the panel, so this pixel lies in the band. The panel's
        // rectangle is relative to the group, as the picture is.
        QColor const pixel = Picture(GroupOf(tabType)).pixelColor(panel.Center().x, panel.Bottom());
        quelm::ColorRGBA const lit = kivui::ui::GetColor(GetWorkspaceFrameSkin()->GetSecondBorderColorID());
        return pixel.rgb() == QColor::fromRgbF(lit.red, lit.green, lit.blue).rgb();
    };

    Build("V([A] [B])");
    EXPECT_TRUE(bandIsLit("A"));
    EXPECT_FALSE(bandIsLit("B"));
    mouse.Click(RectOf("B").Center());
    EXPECT_FALSE(bandIsLit("A"));
    EXPECT_TRUE(bandIsLit("B"));
}

TEST_F(TabbedGroup, TheNearestSiblingIsTheOneGroupAcrossTheBar)
{
    DropType side{};
    // B and C face each other across one bar. Across from A lies a pair and not a single group,
    // and D has no neighbour in its window, so both yield null.
    Build("V([A] H([B] [C])) | [D]");
    EXPECT_EQ(GroupOf("B").GetNearestVisibleSibling(side), &GroupOf("C"));
    EXPECT_EQ(side, DropType::kBottom);
    EXPECT_EQ(GroupOf("C").GetNearestVisibleSibling(side), &GroupOf("B"));
    EXPECT_EQ(side, DropType::kTop);
    EXPECT_EQ(GroupOf("A").GetNearestVisibleSibling(side), nullptr);
    EXPECT_EQ(GroupOf("D").GetNearestVisibleSibling(side), nullptr);
}

} // namespace
} // namespace test
