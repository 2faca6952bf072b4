/*
 * Tests the free functions that look up, visit, toggle, maximize and cycle through the tabs of a
 * workspace. The shared fixture registers one border panel type, which the tests use as tool bar
 * and status bar alike. Most tests build a layout, call a function and compare the resulting
 * layout string, the focus or the front tab of a group. Several depend on the state left by their
 * earlier calls, such as a closed tab whose place is kept, so the order of the calls matters.
 */
#include "support/docking/DockingTest.h"

namespace test {
namespace {

using namespace WorkspaceUtils;
using testing::ElementsAre;

class Utils : public DockingTest
{
protected:
    Utils() { Register("Bar", {.snapSizes = {{0, 30}}, .borderElement = true}); }

    bool HasBar(InsertionType side) const { return MainWindow().HasStaticElement(side); }
};

struct FunctionVisitor : TabVisitor
{
    // Returning false from the function stops the walk.
    explicit FunctionVisitor(std::function<bool(TabPanel*)> visit) : function(std::move(visit)) {}
    bool Visit(TabPanel* panel) override { return function(panel); }

    std::function<bool(TabPanel*)> function;
};

TEST_F(Utils, FindOpenTabsInEveryWindowButNoBorderPanel)
{
    Build("V([A B] {B C}) | [D E B]");
    ToggleStatusbarTabState(*workspace, "Bar");

    std::vector<TabPanel*> panels;
    std::vector<int> indexes;
    FindAllTabsOfType(*workspace, "B", panels, &indexes);
    // The indexes count within each group: B is second beside A, first in the stack and third in
    // the other window.
    EXPECT_THAT(indexes, ElementsAre(1, 0, 2));
    EXPECT_EQ(FindTabFromTabPanelID(*workspace, panels.back()->GetID()), panels.back());
    EXPECT_EQ(FindTabFromID(WindowOf("D"), "B"), panels.back());
    EXPECT_EQ(FindTabFromID(*workspace, "B"), panels.front());

    // An odd start value shows that a failed search leaves the index untouched. The border panel
    // is open, yet it does not count as a tab.
    int index = -7;
    EXPECT_FALSE(FindFirstTabOfType(*workspace, "Bar", &index));
    EXPECT_EQ(index, -7);

    WindowOf("D").UI_SetNodeID("Palette");
    EXPECT_EQ(FindTopLevelWindowFromID(*workspace, "Palette"), &WindowOf("D"));
    EXPECT_EQ(FindMainTopLevelWindow(), &MainWindow());
    EXPECT_EQ(FindMainTouchTopLevelWindow(), nullptr);
}

TEST_F(Utils, ADialogsParentIsTheDialogThatIsUpOrElseTheMainWindow)
{
    auto const dialog = kivcore::utility::MakeRef<kivui::ui::OS_Window>();
    dialog->UI_CreateWindow(u"", &MainWindow(), {100, 100, 200, 100}, kivui::ui::WindowStyle::kDialog);
    EXPECT_EQ(GetModalDialogParentNode(), &MainWindow());
    // A dialog that exists but is hidden does not count; it becomes the parent once it is shown.
    dialog->UI_Show(true);
    EXPECT_EQ(GetModalDialogParentNode(), dialog.get());
}

TEST_F(Utils, AVisitorMayCloseTabsAndStopTheWalk)
{
    Build("V([A B] [C]) | [D] | [E F]");
    std::string visited;
    FunctionVisitor visitor([&](TabPanel* panel) {
        // The type is noted first, because the panel may be gone once its tab is closed.
        visited += panel->GetTabType();
        // Closes a tab the walk has not reached yet, which must then be skipped. The walk goes A,
        // B, D, E and stops before F.
        if (visited == "A")
            Close("C");
        CloseTab(*workspace, panel);
        return visited.back() != 'E';
    });

    EXPECT_FALSE(VisitEachTab(*workspace, visitor));
    EXPECT_EQ(visited, "ABDE");
    // The main window remains when empty, while D's window disappears with its last tab.
    EXPECT_EQ(Arrangement(), "- | [F]");
}

TEST_F(Utils, TogglingBringsForwardThenFocusesThenCloses)
{
    Build("V([A] [B C])");
    ToggleTabState(*workspace, "C", /*focusFirst=*/true);
    EXPECT_EQ(FrontTabBeside("B"), "C");
    EXPECT_EQ(FocusedTab(), "C");

    ToggleTabState(*workspace, "A", /*focusFirst=*/true);
    EXPECT_EQ(FocusedTab(), "A");
    // C is in front but not focused. Without focusFirst that is enough to close it; A, toggled
    // next, is closed because it already has the focus.
    ToggleTabState(*workspace, "C", /*focusFirst=*/false);
    ToggleTabState(*workspace, &PanelOf("A"), /*focusFirst=*/true);
    EXPECT_EQ(Arrangement(), "[B]");
    EXPECT_FALSE(workspace->GetCreateTabPanelAssertionMode());
}

TEST_F(Utils, TogglingAPanelBehindAMaximizedGroupUncoversIt)
{
    Build("V([A] [B C D])");
    // The closed tab's place in the group is kept, and the last loop reopens D there.
    Close("D");
    // Maximizing acts on the group under the mouse. A failed ASSERT leaves just this lambda, not
    // the whole test.
    auto const maximize = [&] {
        mouse.MoveTo(CenterOf(PanelOf("A")));
        ASSERT_TRUE(ToggleFrameMaximizationState(*workspace));
        ASSERT_EQ(RectOf("A"), kMainRect);
    };
    auto const shownAndFront = [&](std::string const& type) {
        bool front = true;
        bool const shown = TabIsShown(*workspace, type, front);
        return std::pair(shown, front);
    };

    maximize();
    EXPECT_EQ(shownAndFront("A"), std::pair(true, true));
    EXPECT_EQ(shownAndFront("B"), std::pair(false, false));
    // Toggling by panel uncovers the group but leaves B in front. Toggling by type, as in the loop
    // below, also brings the tab forward.
    ToggleTabState(*workspace, &PanelOf("C"), /*focusFirst=*/false);
    EXPECT_EQ(shownAndFront("C"), std::pair(true, false));

    for (char const* type : {"C", "D"})
    {
        maximize();
        ToggleTabState(*workspace, type, /*focusFirst=*/false);
        EXPECT_EQ(shownAndFront(type), std::pair(true, true));
    }
}

TEST_F(Utils, ALoneGroupIsNotMaximized)
{
    Build("[A B]");
    EXPECT_FALSE(ToggleThisFrameMaximizationState(*workspace, &GroupOf("A")));
    // With the mouse outside the windows there is no group to act on.
    mouse.MoveTo(kOutside);
    EXPECT_FALSE(ToggleFrameMaximizationState(*workspace));
}

TEST_F(Utils, BarsToggleOnTheirBordersUnlessTheToolBarLivesInAGroup)
{
    Build("[A]");
    ToggleToolbarTabState(*workspace, "Bar");
    ToggleStatusbarTabState(*workspace, "Bar");
    EXPECT_TRUE(HasBar(InsertionType::kTop) && HasBar(InsertionType::kBottom));

    // Toggling a border panel as if it were a tab does nothing: the next tool bar toggle still
    // finds the top bar and removes it.
    ToggleTabState(*workspace, MainWindow().GetStaticElement(InsertionType::kTop), /*focusFirst=*/false);
    EXPECT_EQ(Arrangement(), "[A]");

    ToggleToolbarTabState(*workspace, "Bar");
    ToggleStatusbarTabState(*workspace, "Bar");
    EXPECT_FALSE(HasBar(InsertionType::kTop) || HasBar(InsertionType::kBottom));

    // Once the bar lives in a window of its own, the tool bar toggle closes and reopens it there
    // and leaves the top border empty.
    workspace->NewTabInNewWindow("Bar");
    ToggleToolbarTabState(*workspace, "Bar");
    EXPECT_EQ(Arrangement(), "[A]");
    ToggleToolbarTabState(*workspace, "Bar");
    EXPECT_EQ(Arrangement(), "[A] | [Bar]");
    EXPECT_FALSE(HasBar(InsertionType::kTop));
}

TEST_F(Utils, CreatingATabUsesAKeptPlaceOrElseANewWindow)
{
    Build("V([A] [B])");
    Close("B");
    TabPanel const* reopened = CreateOrReanimateTab(*workspace, "B");
    EXPECT_EQ(reopened, &PanelOf("B"));
    // B is open again and its kept place is used up, so another B is created in a new window.
    EXPECT_NE(CreateOrReanimateTab(*workspace, "B"), reopened);
    EXPECT_EQ(Arrangement(), "V([A] [B]) | [B]");
}

TEST_F(Utils, TheFocusCyclesThroughAllTabsInBothDirections)
{
    // Without tabs there is nothing to focus, and the call reports so.
    EXPECT_FALSE(ChangeFocusTabPanel(*workspace, /*forward=*/true));
    Build("V([A B] [C]) | [D]");

    std::string order;
    for (bool const forward : {true, true, true, true, false, false})
    {
        EXPECT_TRUE(ChangeFocusTabPanel(*workspace, forward));
        order += FocusedTab();
    }
    // Starts from A. Going forward wraps from D to A across the windows, and going back wraps from
    // A to D.
    EXPECT_EQ(order, "BCDADC");
}

} // namespace
} // namespace test
