/*
 * Clicks, drags and wheels over a tab well in a real window and checks which actions it reports to
 * its owner and how its tabs end up. The fixture plays that owner: actions and moves arrive
 * through slots and are logged, and the front tab changes on request when a test sets selects.
 * AddTabs leaves the first tab in front and the action log empty, so what a test reads afterwards
 * comes from its own steps. Positions are measured from the live tabs, which is why drag tests
 * take them before anything moves.
 */
#include "support/Menus.h"
#include "support/UITest.h"

#include <kivui/controls/tabwell/UI_TabWell.h>
#include <kivui/controls/tabwell/UI_TabWellOverflowPopup.h>
#include <kivui/ui/OS_Window.h>
#include <kivui/ui/UI_NodeManager.h>

#include <sstream>

namespace {

using namespace kivui;
using namespace kivui::controls;
using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Action = TabItemAction;
using Mark = UI_TabItem::Mark;

/// A well in a window, whose owner brings a tab to the front when asked to.
class TabWell : public UITest
{
protected:
    TabWell()
    {
        window->UI_CreateWindow(u"", nullptr, {100, 100, 700, 200}, ui::WindowStyle::kBorderlessTool);
        window->ChildPushBack(well);
        well->SetIsReorderable(true);
        well->SetTabMovedCallbackHandler(
            ConnectSlot(moveSlot, [this](unsigned from, unsigned to) { moves.emplace_back(from, to); }));
        SetWidth(600);
        well->UI_Show(true);
        window->UI_Show(true);
    }

    // Splits the names at spaces and appends one tab for each, behind those already there, so a
    // second call adds to the well. Choosing the front tab reports actions of its own, which is
    // why the log is cleared last.
    void AddTabs(std::string const& names, bool allowTabless = false)
    {
        std::istringstream words(names);
        for (std::string name; words >> name;)
            well->AddTab(well->GetTabCount(), kivcore::utility::UTF8to16(name), true, true, allowTabless);
        well->SetFrontmost(0);
        Settle();
        actions.clear();
    }

    void SetWidth(float width) { well->UI_SetLocalRectF({0, 0, width, 28}); }

    // Joins the shown tabs in index order, so the result tells both which tabs fit and how they
    // are arranged.
    std::string VisibleTabs() const
    {
        std::string names;
        for (unsigned i = 0; i < well->GetTabCount(); ++i)
        {
            if (well->GetTabItem(i)->UI_IsShown())
                names += (names.empty() ? "" : " ") + kivcore::utility::UTF16to8(well->GetTabItem(i)->GetText());
        }
        return names;
    }

    PointT<int> Tab(unsigned index) const { return well->GetTabItem(index)->GetGlobalGripperRect().Center(); }

    // The well gives a mark's rectangle in the tab's own coordinates, while the mouse needs a
    // global point.
    PointT<int> MarkOf(unsigned index, Mark mark) const
    {
        UI_TabItem const& tab = *well->GetTabItem(index);
        return ToIntPoint(tab.UI_LocalToGlobalF(tab.GetMarkRect(mark).Center()));
    }

    auto TakeActions() { return std::exchange(actions, {}); }

    // Records the action and copies the rectangle, which may be null. With selects set it also
    // answers a press or a selection with SetFrontmost, and that calls back into this method at
    // once; the actions it brings, kLeftFront and kBecameFront, are not answered, so the nesting
    // ends there.
    void OnAction(Action action, unsigned index, RectT<int> const* rect)
    {
        actions.emplace_back(action, index);
        lastRect = rect ? std::optional(*rect) : std::nullopt;
        if (selects && (action == Action::kPress || action == Action::kSelect))
            well->SetFrontmost(static_cast<int>(index));
    }

    std::vector<std::pair<Action, unsigned>> actions;
    std::vector<std::pair<unsigned, unsigned>> moves;
    std::optional<RectT<int>> lastRect;
    bool selects = false;

    // The slots stand between the logs and the widgets on purpose. The well's initializer connects
    // to actionSlot, which must exist by then, and on destruction the order reverses: the well and
    // the window are released first, then the slots, and last the logs that the callbacks write
    // to.
    kivcore::utility::SlotList<void(Action, unsigned, RectT<int> const*)> actionSlot;
    kivcore::utility::SlotList<void(unsigned, unsigned)> moveSlot;
    intrusive_ptr<ui::OS_Window> window = MakeRef<ui::OS_Window>();
    intrusive_ptr<UI_TabWell> well =
        MakeRef<UI_TabWell>(ConnectSlot(actionSlot, std::bind_front(&TabWell::OnAction, this)), /*draggable=*/true);
};

TEST_F(TabWell, TheFrontTabIsTheOwnersChoiceAndSurvivesEdits)
{
    AddTabs("A B C");
    well->SetFrontmost(1);
    // Choosing the tab that is in front already reports nothing: the expected log has a single
    // pair of actions.
    well->SetFrontmost(1);
    EXPECT_THAT(TakeActions(), ElementsAre(Pair(Action::kLeftFront, 0), Pair(Action::kBecameFront, 1)));

    // The front tab is B throughout, and its index follows the edits. D in front gives D A B C
    // with B at 2; moving C to the start gives C D A B with B at 3; removing C gives D A B with B
    // at 2. Removing B itself leaves no valid front tab, not a neighbour in its place.
    well->AddTab(0, u"D", true, true, false);
    EXPECT_EQ(well->GetFrontmost(), 2);
    well->MoveTab(3, 0);
    EXPECT_EQ(well->GetFrontmost(), 3);
    well->RemoveTab(0);
    EXPECT_EQ(well->GetFrontmost(), 2);
    well->RemoveTab(2);
    EXPECT_FALSE(well->FrontmostIsValid());
    EXPECT_EQ(VisibleTabs(), "D A");
    // Edits made by code report neither actions nor moves; moves are for the user's own
    // reordering.
    EXPECT_THAT(actions, IsEmpty());
    EXPECT_THAT(moves, IsEmpty());
    EXPECT_THROW(well->SetFrontmost(2), std::out_of_range);
}

TEST_F(TabWell, EveryPartReportsItsOwnAction)
{
    AddTabs("A B");
    well->SetShowCloseControl(0, true);
    well->SetLockable(0, true);
    well->SetMultitab(0, true);

    // Points and rectangles are measured once for all the cases. That holds because selects is
    // off, so no click brings another tab to the front.
    PointT<int> const freePart = CenterOf(*well->GetFlyout());
    RectT<int> const firstTab = well->GetTabItem(0)->UI_GetGlobalRect();
    // A press, a context menu and a group drag come with an empty rectangle at the pointer, the
    // two menu marks with the rectangle of the whole tab, and the close and lock marks with none.
    struct
    {
        PointT<int> point;
        Qt::MouseButton button;
        std::pair<Action, unsigned> action;
        std::optional<RectT<int>> rect;
    } const cases[] = {
        {Tab(1), Qt::LeftButton, {Action::kPress, 1}, RectT<int>(Tab(1), {})},
        {Tab(1), Qt::RightButton, {Action::kContextMenu, 1}, RectT<int>(Tab(1), {})},
        {MarkOf(0, Mark::kClose), Qt::LeftButton, {Action::kClose, 0}, {}},
        {MarkOf(0, Mark::kLock), Qt::LeftButton, {Action::kToggleLock, 0}, {}},
        {MarkOf(0, Mark::kMultiPane), Qt::LeftButton, {Action::kMultiPane, 0}, firstTab},
        {MarkOf(0, Mark::kMenu), Qt::LeftButton, {Action::kMenu, 0}, firstTab},
        {freePart, Qt::LeftButton, {Action::kDragGroup, 0}, RectT<int>(freePart, {})},
    };
    for (auto const& each : cases)
    {
        mouse.Click(each.point, each.button);
        EXPECT_THAT(TakeActions(), ElementsAre(each.action));
        EXPECT_EQ(lastRect, each.rect) << static_cast<int>(each.action.first);
    }

    mouse.DoubleClick(Tab(0));
    EXPECT_THAT(TakeActions(), ElementsAre(Pair(Action::kPress, 0), Pair(Action::kDoubleClick, 0)));

    mouse.Drag(MarkOf(0, Mark::kClose), Tab(1));
    EXPECT_THAT(TakeActions(), IsEmpty()) << "a release off the close mark takes the click back";

    // On a tab that is not in front, the menu mark asks for the selection first and then for the
    // menu. The owner here ignores the request, so tab 1 stays behind, and once its menu is for
    // the active tab alone, the same click is an ordinary press.
    mouse.Click(MarkOf(1, Mark::kMenu));
    EXPECT_THAT(TakeActions(), ElementsAre(Pair(Action::kSelect, 1), Pair(Action::kMenu, 1)));
    well->SetShowTabMenuOnActiveOnly(1, true);
    mouse.Click(MarkOf(1, Mark::kMenu));
    EXPECT_THAT(TakeActions(), ElementsAre(Pair(Action::kPress, 1)));
}

TEST_F(TabWell, TabsThatDoNotFitAreReachedThroughTheOverflowPopup)
{
    // The choice in the popup is a request like any other, so the owner has to grant it for Delta
    // to come to the front.
    selects = true;
    AddTabs("Alpha Beta Gamma Delta");
    well->SetCropTabs(true, false);
    SetWidth(well->GetMeasuredSize());
    EXPECT_EQ(VisibleTabs(), "Alpha Beta Gamma Delta");
    EXPECT_FALSE(well->GetOverflowPopup()->UI_IsShown());

    // The measured size is the exact limit: at that width four tabs show, and one unit less drops
    // the last.
    SetWidth(well->GetMeasuredSize() - 1);
    EXPECT_EQ(VisibleTabs(), "Alpha Beta Gamma");
    EXPECT_TRUE(well->GetTabItem(2)->GetIsLastVisible());

    MenuChoice const choice("Delta");
    mouse.Click(CenterOf(*well->GetOverflowPopup()));
    // The popup lists every tab, not just the hidden one, with the front tab checked.
    EXPECT_THAT(choice.Items(), ElementsAre("*Alpha", "Beta", "Gamma", "Delta"));
    // Delta comes into view at the right end and pushes out Alpha at the left, as three tabs fit.
    EXPECT_EQ(VisibleTabs(), "Beta Gamma Delta");

    // The wheel pans the row of tabs back without a selection: Delta stays in front although it is
    // out of sight.
    mouse.Wheel(Tab(2), 1);
    EXPECT_EQ(VisibleTabs(), "Alpha Beta Gamma");
    EXPECT_EQ(well->GetFrontmost(), 3);

    // At the least width the one tab left is the front one, and its tool tip gives its text. With
    // room for all again, the tool tip goes.
    SetWidth(well->GetMinimumSize());
    EXPECT_EQ(VisibleTabs(), "Delta");
    EXPECT_EQ(well->GetTabItem(3)->UI_GetToolTip(), u"Delta");

    SetWidth(600);
    EXPECT_EQ(VisibleTabs(), "Alpha Beta Gamma Delta");
    EXPECT_EQ(well->GetTabItem(3)->UI_GetToolTip(), u"");
}

TEST_F(TabWell, WithoutPanningTheWheelAsksForANeighbour)
{
    AddTabs("A B");
    // The setting is static and holds for every well, so it is switched back before the result is
    // checked.
    UI_TabWell::SetTabWellPanningState(TabWellPanValue::kPanningOff);
    mouse.Wheel(Tab(0), 1);
    mouse.Wheel(Tab(0), -1);
    UI_TabWell::SetTabWellPanningState(TabWellPanValue::kPanningOn);
    // Two wheel steps give one request, because the front tab is the first and has no neighbour
    // before it.
    EXPECT_THAT(actions, ElementsAre(Pair(Action::kSelectNext, 1)));
}

TEST_F(TabWell, AReorderedTabFollowsThePointerUntilItLeavesTheWell)
{
    AddTabs("A Considerable C");
    // Taken before the drag, since the tabs trade places during it. The press point is set 6 to
    // the left of the pointer, so the check at the end can tell the two apart.
    PointT<int> const middle = CenterOf(*well->GetTabItem(1));
    PointT<int> const end = Tab(2);
    PointT<int> const press = Tab(0) - PointT<int>(6, 0);
    mouse.PressAt(Tab(0));
    well->TriggerReordering(0, mouse.Position(), press);
    actions.clear();

    mouse.GlideTo(middle);
    mouse.MoveTo(middle + PointT<int>(1, 0));
    EXPECT_EQ(VisibleTabs(), "Considerable A C");
    // The well moves the dragged tab along, so that its middle stays under the pointer after it
    // has changed places with the wider one.
    EXPECT_EQ(Tab(1), mouse.Position());
    mouse.GlideTo(end);
    // Each pair is an old and a new index: A goes from 0 to 1 and on to 2, once each.
    EXPECT_THAT(moves, ElementsAre(Pair(0, 1), Pair(1, 2))) << "tabs of different widths must not swap back and forth";
    EXPECT_EQ(well->GetFrontmost(), 2);

    // Sixty below the tabs is outside the well, which is 28 high. The well then gives up the drag:
    // it reports the tab at its present index, lets go of the mouse and puts the tab back in its
    // place right behind its neighbour.
    mouse.MoveTo(end + PointT<int>(0, 60));
    EXPECT_THAT(actions, ElementsAre(Pair(Action::kDragTab, 2)));
    EXPECT_EQ(lastRect->Origin(), press) << "the drag goes on from where it began";
    EXPECT_EQ(ui::UI_NodeManager::Get().GetInputCapture(), nullptr);
    EXPECT_EQ(well->GetTabItem(2)->UI_GetGlobalRect().x, well->GetTabItem(1)->UI_GetGlobalRect().Right());
    mouse.Release();
}

TEST_F(TabWell, AReorderedTabLeavesTheWellWhereThePointIsClaimed)
{
    AddTabs("A B");
    int const claimedBelow = well->UI_GetGlobalRect().y + 4;
    mouse.PressAt(Tab(0));
    well->TriggerReordering(0, mouse.Position(), mouse.Position(),
                            [&](PointT<int> const& point) { return point.y < claimedBelow; });
    actions.clear();

    mouse.GlideTo(Tab(1));
    EXPECT_THAT(actions, testing::IsEmpty());
    // Three below the top edge and still inside the well, so it must be the claim that ends the
    // reordering and not the well's bounds.
    mouse.MoveTo({Tab(1).x, claimedBelow - 1});
    EXPECT_THAT(actions, ElementsAre(Pair(Action::kDragTab, 1)));
    EXPECT_EQ(ui::UI_NodeManager::Get().GetInputCapture(), nullptr);
    mouse.Release();
}

TEST_F(TabWell, ALoneTabThatAllowsItBecomesAStrip)
{
    AddTabs("A", /*allowTabless=*/true);
    EXPECT_TRUE(well->ShouldDisplayTabless());
    EXPECT_EQ(well->GetTabWellHeight(), 11);
    EXPECT_EQ(well->GetTabItem(0)->UI_GetGlobalRect(), well->UI_GetGlobalRect());
    EXPECT_TRUE(well->GetTabItem(0)->GetMarkRect(Mark::kMenu).IsEmpty());

    // Adds B beside A. Both allow the strip, but with two tabs the well goes back to ordinary
    // ones, far narrower than its width of 600.
    AddTabs("B", /*allowTabless=*/true);
    EXPECT_FALSE(well->ShouldDisplayTabless());
    EXPECT_LT(well->GetTabItem(0)->UI_GetLocalRect().width, 100);
}

TEST_F(TabWell, AnotherSkinSetChangesTheSizesAndTheLook)
{
    AddTabs("A B");
    QImage const flat = Picture(*window);
    float const flatSize = well->GetMeasuredSize();

    // Set on this well and not as the default, so there is nothing to put back afterwards.
    well->SetSkinSetName("V4");
    EXPECT_NE(well->GetMeasuredSize(), flatSize);
    EXPECT_NE(Picture(*window), flat);
}

} // namespace
