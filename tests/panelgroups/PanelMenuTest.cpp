/*
 * Right-clicks panels' tabs and checks what the menu offers and what its commands do to the
 * arrangement. In the lists of items, parentheses mark a disabled item, "*" a checked one and ">"
 * a submenu. In the arrangements, square brackets are a group with tabs, braces a stack, and "|"
 * separates windows. The fixture's Choose does the click and picks an item, and most tests then
 * compare the arrangement, positions or focus.
 */
#include "support/Menus.h"
#include "support/docking/DockingTest.h"

#include <kivui/controls/tabwell/UI_TabWell.h>

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class PanelMenu : public DockingTest
{
protected:
    /// Right-clicks the panel's tab, and answers what the menu offered.
    std::vector<std::string> Choose(std::string const& tabType, std::string const& item = {})
    {
        MenuChoice const choice(item);
        mouse.Click(TabOf(tabType), Qt::RightButton);
        return choice.Items();
    }
};

/// A panel with a command of its own in each of its two parts of the menu.
class CommandPanel : public TestPanel
{
public:
    using TestPanel::TestPanel;

    void PopulateFlyoutMenu(kivui::utility::OS_Menu& menu) override { menu.AppendItem(u"Own", 1); }
    void AddMultipaneMenuItemsToTabMenu(kivui::utility::OS_Menu& menu) override { menu.AppendItem(u"Pane", 2); }
    // Refuses what is not its own, so command 2 leaves no "own " in the text.
    bool DoFlyoutMenuCommand(unsigned int command) override
    {
        text += command == 1 ? "own " : "";
        return command == 1;
    }
    // Accepts whatever it is given, so a command 1 that came here by mistake would show up as an
    // extra "pane ".
    bool DoMultiPaneMenuCommand(unsigned int /*command*/) override
    {
        text += "pane ";
        return true;
    }
};

TEST_F(PanelMenu, OffersWhatCanBeDoneWhereThePanelIs)
{
    Register("K", {.allowClose = false});
    Build("V([A K] [B]) | [C]");

    // A can be closed by itself, but its group can't, because K in the same group refuses.
    EXPECT_THAT(Choose("A"),
                ElementsAre("Close Panel", "Undock Panel", "Close Other Panels in Group", "Panel Group Settings",
                            "Panel Group Settings > (Close Panel Group)", "Panel Group Settings > Undock Panel Group",
                            "Panel Group Settings > Maximize Panel Group"));
    EXPECT_THAT(Choose("K"), IsSupersetOf({"(Close Panel)", "(Close Other Panels in Group)"}));
    // C is alone in its window, so undocking or maximizing it would change nothing and both are
    // disabled.
    EXPECT_THAT(Choose("C"), IsSupersetOf({"(Undock Panel)", "(Close Other Panels in Group)",
                                           "Panel Group Settings > (Undock Panel Group)",
                                           "Panel Group Settings > (Maximize Panel Group)"}));

    // Enabling stacks adds their items to the menu; solo mode stays disabled while the group still
    // has ordinary tabs.
    Workspace::SetStackedTabPanelsEnabled(true);
    EXPECT_THAT(Choose("B"),
                IsSupersetOf({"Panel Group Settings > Stacked Panel Group",
                              "Panel Group Settings > (Solo Panels in Stack)", "Panel Group Settings > *Small Tabs"}));

    SuppressPanelMenuItems(true);
    EXPECT_THAT(Choose("B"), ElementsAre("Close Panel", "Undock Panel", "(Close Other Panels in Group)"));
}

TEST_F(PanelMenu, ClosesThePanelTheOthersOrTheGroup)
{
    Register("K", {.allowClose = false});
    Build("V([A B K C] [D E] [F G])");

    Choose("B", "Close Other Panels in Group");
    // The others close from the last to the first. K refuses, sends no closing event and stays.
    EXPECT_THAT(workspace->TakeEvents(), ElementsAre("FrameClosing C", "FrameClosing A"));
    Choose("E", "Close Panel");
    Choose("F", "Close Panel Group");
    EXPECT_EQ(Arrangement(), "V([B K] [D])");
}

TEST_F(PanelMenu, ClosesSimilarPanelsInEveryWindowUnlessOneRefuses)
{
    Build("V([A B] [C A]) | [A]");
    PanelOf("A").EnableCloseOtherSimilarPanels(true);
    // The second panel of type A, found by its place in C's group because PanelOf looks up by type
    // and there are three of them.
    auto& other = dynamic_cast<TestPanel&>(*GroupOf("C").GetTabPanel(1));

    // One similar panel that refuses is enough to disable the command for the rest.
    other.traits.allowClose = false;
    EXPECT_THAT(Choose("A"), Contains("(Close Other Similar Panels)"));

    other.traits.allowClose = true;
    PanelOf("A").SetCustomCloseOtherSimilarPanelsDisplayString(u"Close Other Viewers");
    Choose("A", "Close Other Viewers");
    EXPECT_EQ(Arrangement(), "V([A B] [C])");
    // The panels in the other group and the other window are closed, so nothing similar is left to
    // close; the custom text stays even on the disabled item.
    EXPECT_THAT(Choose("A"), Contains("(Close Other Viewers)"));
}

TEST_F(PanelMenu, AnUndockedPanelStaysInPlaceOrStepsAsideFromAFloatingWindow)
{
    Build("V([A B] [C]) | [D E]", /*groupFlags=*/0u);

    // Taken before the command, to show that a docked panel's content doesn't move on the screen
    // when it gets a window of its own.
    RectT<int> const docked = PanelOf("B").UI_GetGlobalRect();
    Choose("B", "Undock Panel");
    EXPECT_EQ(PanelOf("B").UI_GetGlobalRect(), docked);
    EXPECT_EQ(GroupOf("B").GetTabWellRect().height, 40);
    EXPECT_EQ(FocusedTab(), "B");

    RectT<int> const floating = PanelOf("E").UI_GetGlobalRect();
    Choose("E", "Undock Panel");
    // E comes from a floating window that D still occupies, so the new window is moved by 20 in
    // both directions and doesn't cover the old one.
    EXPECT_EQ(PanelOf("E").UI_GetGlobalRect(), floating + PointT(20, 20));
    EXPECT_EQ(Arrangement(), "V([A] [C]) | [D] | [B] | [E]");
}

TEST_F(PanelMenu, ALonePanelUndocksWithItsGroupsLook)
{
    Build("V([A] [B])");
    // A setting of the group and not of the panel; undocking its one panel must carry it over.
    GroupOf("B").SetStackedViewComponentState(kSmallTabs, true);
    RectT<int> const docked = PanelOf("B").UI_GetGlobalRect();

    Choose("B", "Undock Panel");
    EXPECT_EQ(Arrangement(), "[A] | [B]");
    EXPECT_TRUE(GroupOf("B").IsStackedSmall());
    EXPECT_EQ(PanelOf("B").UI_GetGlobalRect().Origin(), docked.Origin());
    EXPECT_EQ(FocusedTab(), "B");
}

TEST_F(PanelMenu, AnUndockedGroupTakesItsClosedTabsAlong)
{
    Build("V([A B C] [D])");
    Close("C");
    // The same object must turn up in the new window. A new group filled with A and B would not
    // know of the closed C.
    WorkspaceFrame const* const group = &GroupOf("A");
    RectT<int> const docked = PanelOf("A").UI_GetGlobalRect();

    Choose("A", "Undock Panel Group");
    EXPECT_EQ(Arrangement(), "[D] | [A B]");
    EXPECT_EQ(&GroupOf("A"), group);
    EXPECT_EQ(PanelOf("A").UI_GetGlobalRect(), docked);
    EXPECT_TRUE(group->CanReanimateTab("C"));
}

TEST_F(PanelMenu, MaximizesAndRestores)
{
    Build("V([A] [B])");
    RectT<int> const before = RectOf("B");
    Choose("B", "Maximize Panel Group");
    EXPECT_EQ(RectOf("B"), kMainRect);
    Choose("B", "Restore Panel Group Size");
    EXPECT_EQ(RectOf("B"), before);
}

TEST_F(PanelMenu, SwitchesBetweenTabsAndAStackWithItsModes)
{
    Workspace::SetStackedTabPanelsEnabled(true);
    Build("V([A B C] [D])");
    Close("C");

    Choose("B", "Stacked Panel Group");
    EXPECT_EQ(Arrangement(), "V({A B} [D])");
    // A new stack is in solo mode: just the panel whose menu was used shows its content.
    EXPECT_FALSE(PanelOf("A").IsContentVisible());
    EXPECT_TRUE(PanelOf("B").IsContentVisible());

    // Both modes are on at first, so choosing each once turns it off and leaves nothing but
    // kStacked.
    Choose("B", "Solo Panels in Stack");
    Choose("B", "Small Tabs");
    EXPECT_EQ(GroupOf("B").GetStackedViewState(), StackedViewState(kStacked));
    EXPECT_EQ(PanelOf("B").UI_GetGlobalRect().y, GroupOf("B").GetTabWell()->UI_GetGlobalRect().y + 40);

    Choose("A", "Undock Panel");
    EXPECT_EQ(Arrangement(), "V({B} [D]) | {A}");
    // A's window opened where A was docked, so it is moved away before B's tab is clicked.
    WindowOf("A").UI_Move({0, 100});
    Choose("B", "Stacked Panel Group");
    EXPECT_EQ(Arrangement(), "V([B] [D]) | {A}");
    // The closed tab is still remembered after the change to a stack and back.
    EXPECT_TRUE(GroupOf("B").CanReanimateTab("C"));
}

TEST_F(PanelMenu, OtherCommandsAreThePanelsOwn)
{
    Build("[A]");
    GroupOf("A").AddTab(new CommandPanel(workspace.get(), &GroupOf("A"), "P", {.multiPaned = true}), /*focus=*/true);

    Choose("P", "Own");
    // Opens the menu without picking one of the panel's commands, which must add nothing to the
    // text.
    Choose("P");
    Choose("P", "Pane");
    EXPECT_EQ(PanelOf("P").text, "own pane ");
}

TEST_F(PanelMenu, ACommandFollowsItsPanelWhenTheTabsChangeWhileTheMenuIsUp)
{
    Build("[A B C]");
    // Runs while the menu is up. Closing A moves B from index 1 to 0 and C to 1, so a command that
    // had kept the index would close C in place of B.
    kivui::utility::ScopedMenuChooser const chooser([&](auto const& /*menu*/) {
        Close("A");
        return WorkspaceFrame::kClose_id;
    });
    mouse.Click(TabOf("B"), Qt::RightButton);
    EXPECT_EQ(Arrangement(), "[C]");
}

} // namespace
} // namespace test
