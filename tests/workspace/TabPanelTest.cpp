/*
 * Checks what a single panel knows about itself: name, id, time stamp, visibility, saved state and
 * sizes. Panels come either from a built layout or straight from a creator, and the latter belong
 * to no tab until they are added.
 */
#include "support/docking/DockingTest.h"

#include <kivcore/proplist/PropList.h>
#include <kivui/ui/UI_NodeManager.h>

namespace test {
namespace {

using kivcore::proplist::PropList;

using TabPanelTest = DockingTest;

TEST_F(TabPanelTest, ItsTabFollowsItsName)
{
    Build("V([A] {B})");
    // Covers a tabbed and a stacked group, as both have to repaint when the name changes.
    for (char const* type : {"A", "B"})
    {
        QImage const before = Picture(GroupOf(type));
        PanelOf(type).SetName(u"A name of some length");
        EXPECT_NE(Picture(GroupOf(type)), before) << type;
    }

    // A panel that has not been added yet has no tab to rename.
    RectT<int> const tab = TabRectOf("A");
    auto const unadded = workspace->FindCreator("C")->CreateTabPanel(workspace.get(), &GroupOf("A"));
    unadded->SetName(u"x");
    EXPECT_EQ(TabRectOf("A"), tab);
}

TEST_F(TabPanelTest, CountsIdsFromZeroAndStampsEveryPanelAtBirth)
{
    Build("[A]");
    TabPanel& first = PanelOf("A");
    auto const second = workspace->FindCreator("B")->CreateTabPanel(workspace.get(), &GroupOf("A"));
    auto const third = workspace->FindCreator("C")->CreateTabPanel(workspace.get(), &GroupOf("A"));

    // Ids run across panel types in order of creation, and the time stamps rise by one along with
    // them. Touch() draws the next stamp but keeps the id.
    EXPECT_EQ(first.GetID(), 0u);
    EXPECT_EQ(second->GetID(), 1u);
    EXPECT_EQ(third->GetID(), 2u);
    EXPECT_GT(second->GetTimeStamp(), first.GetTimeStamp());
    EXPECT_EQ(third->GetTimeStamp(), second->GetTimeStamp() + 1);

    first.Touch();
    EXPECT_EQ(first.GetTimeStamp(), third->GetTimeStamp() + 1);
}

TEST_F(TabPanelTest, KnowsWhetherItCanBeSeen)
{
    Register("Hides", {.onClose = OnClose::kHide});
    Build("V([A B Hides] {C D})", kSolo);
    intrusive_ptr<TabPanel> const closed = &PanelOf("Hides");
    Close("Hides");
    // Opens D's section. The group shows one at a time, so C is hidden.
    workspace->SetFocusedTabPanel(&PanelOf("D"));

    std::pair<TabPanel*, bool> const cases[] = {
        {&PanelOf("A"), true}, {&PanelOf("B"), false}, {&PanelOf("D"), true}, {closed.get(), false}};
    for (auto const& [panel, visible] : cases)
    {
        EXPECT_EQ(panel->IsContentVisible(), visible) << panel->GetTabType();
        EXPECT_EQ(panel->IsFrontmost(), visible) << panel->GetTabType();
    }
    EXPECT_FALSE(PanelOf("C").IsContentVisible());

    // Preset to 7 to show that a failed lookup leaves the output untouched.
    unsigned int index = 7;
    EXPECT_FALSE(closed->GetTabIndex(&index));
    EXPECT_EQ(index, 7u);

    WorkspaceUtils::ToggleThisFrameMaximizationState(*workspace, &GroupOf("D"));
    EXPECT_FALSE(PanelOf("A").IsContentVisible());
}

TEST_F(TabPanelTest, SavesItsGroupsLookUnlessItIsInABorder)
{
    Build("{A}");
    PropList inGroup;
    PanelOf("A").SaveStateData(&inGroup);
    EXPECT_EQ(inGroup.GetValueOr("FrameViewFlags", -1), int(kStacked | kSmallTabs));

    // In a border there is no group look to save, so only the panel's own key is written.
    PropList inBorder;
    MainWindow().SetStaticElement("B", InsertionType::kBottom, /*relayout=*/true)->SaveStateData(&inBorder);
    EXPECT_THAT(inBorder.GetKeys(), testing::ElementsAre("Text"));
}

TEST_F(TabPanelTest, SnapSizesAreScaledAndTheContentRectIsNot)
{
    Register("A", {.snapSizes = {{10, 3}}});
    Build("[A]");
    kivui::ui::UI_NodeManager::Get().SetScaleFactor(1.5f);

    std::vector<PointT<int>> sizes{{2, 2}};
    PanelOf("A").GetSnapSizes(sizes);
    // The sizes are appended to what the list holds. At 1.5, 10 becomes 15, and 3 becomes 4.5,
    // rounded to 5.
    EXPECT_THAT(sizes, testing::ElementsAre(PointT<int>(2, 2), PointT<int>(15, 5)));
    EXPECT_NEAR(PanelOf("A").GetContentRect().width * 1.5, PanelOf("A").UI_GetLocalRect().width, 0.01);
}

} // namespace
} // namespace test
