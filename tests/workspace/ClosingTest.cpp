// Closing tabs, groups and windows, and bringing them back.

#include "support/docking/DockingTest.h"

namespace test {
namespace {

using kivcore::utility::WeakRef;
using testing::ElementsAre;

class Closing : public DockingTest
{
protected:
    Closing()
    {
        Register("Hides", {.onClose = OnClose::kHide});
        Register("Gone", {.onClose = OnClose::kObliterate});
        Register("Saved", {.onClose = OnClose::kObliterateKeepingState});
    }

    template <typename Key>
    void Reopen(Key const& key)
    {
        WorkspaceUtils::ToggleTabState(*workspace, key, /*focusFirst=*/false);
        Settle();
    }

    /// A hidden panel is asked for as itself, any other by its type.
    void Reopen(std::string const& tabType, WeakRef<TabPanel> const& survivor)
    {
        if (survivor)
            Reopen(intrusive_ptr<TabPanel>(survivor.Get()));
        else
            Reopen(tabType);
    }
};

TEST_F(Closing, EachCloseBehaviourKeepsWhatItPromisesWhereverThePanelWas)
{
    struct Behaviour
    {
        std::string type;
        bool survives;
        bool obliterates;
    };
    // K is not among the types that this fixture registers: its panel is destroyed without an
    // obliteration event, and yet its text returns.
    for (auto const& [type, survives, obliterates] :
         {Behaviour{"K", false, false}, {"Hides", true, false}, {"Saved", false, true}})
    {
        for (auto const& [before, closed] : {std::pair{"V([A " + type + "] [B])", "V([A] [B])"},
                                             {"V([A] H([" + type + "] [B]))", "V([A] [B])"},
                                             {"V([A] {" + type + "})", "[A]"},
                                             {"[" + type + "]", "-"},
                                             {"[A] | [" + type + "]", "[A]"}})
        {
            SCOPED_TRACE(before);
            // Starts afresh for each of the 15 combinations; otherwise events from earlier rounds
            // would add to the count of "Obliterating Saved" below.
            Restart();
            Build(before);
            PanelOf(type).text = "draft";
            // Weak, so that the test itself does not keep the panel alive and spoil the check on
            // survival.
            WeakRef<TabPanel> const panel = &PanelOf(type);
            PointT<int> const size = RectOf(type).Size();

            Close(type);
            EXPECT_EQ(Arrangement(), closed);
            EXPECT_EQ(bool(panel), survives);
            // The bool counts as 0 or 1, so an obliteration must be reported exactly once, not
            // merely at all.
            EXPECT_EQ(std::ranges::count(workspace->events, "Obliterating " + type), obliterates);

            Reopen(type, panel);
            EXPECT_EQ(Arrangement(), before);
            EXPECT_EQ(PanelOf(type).text, "draft");
            EXPECT_EQ(RectOf(type).Size(), size);
            EXPECT_TRUE(PanelOf(type).UI_IsVisible());
            EXPECT_EQ(FocusedTab(), type);
        }
    }
}

TEST_F(Closing, AnObliteratedPanelLeavesNoTrace)
{
    Build("V([A] [Gone]) | [Gone]");
    PanelOf("Gone").text = "draft";
    Close("Gone");
    Close("Gone");
    EXPECT_EQ(Arrangement(), "[A]");
    EXPECT_FALSE(MainWindow().HasReanimatableFrames());
    EXPECT_FALSE(workspace->CanReanimateWindow("Gone"));

    Reopen("Gone");
    EXPECT_EQ(Arrangement(), "[A] | [Gone]");
    EXPECT_EQ(PanelOf("Gone").text, "");
}

TEST_F(Closing, ATabThatIsNotThereIsRefused)
{
    Build("V([A] [B])");
    // A's group holds one tab, so index 1 is just past the end. B's panel does exist, but in
    // another group, and is refused as well.
    EXPECT_FALSE(workspace->RemoveTab(&GroupOf("A"), 1, true, true));
    EXPECT_FALSE(workspace->RemoveTab(&GroupOf("A"), -1, true, true));
    EXPECT_FALSE(workspace->RemoveTab(&GroupOf("A"), &PanelOf("B"), true, true));
    EXPECT_EQ(Arrangement(), "V([A] [B])");
}

TEST_F(Closing, TheHostMayCloseOtherTabsWhenItIsToldOfAnObliteration)
{
    Build("[A Gone B]");
    // A stands before Gone, so closing it from within the callback moves Gone from index 1 to 0
    // while its own removal is under way; the removal cannot rely on an index taken earlier.
    workspace->onEvent = [&](std::string const&) { Close("A"); };
    Close("Gone");
    EXPECT_EQ(Arrangement(), "[B]");
}

TEST_F(Closing, TheFocusMovesOnOnlyWhenItsPanelGoes)
{
    Build("V([A] [B C] [D]) | [E]");
    workspace->SetFocusedTabPanel(&PanelOf("D"));
    Close("B");
    EXPECT_EQ(FocusedTab(), "D");
    Close("D");
    EXPECT_EQ(FocusedTab(), "A");

    workspace->SetFocusedTabPanel(&PanelOf("E"));
    Close("E");
    EXPECT_EQ(FocusedTab(), "A");

    // Reopening focuses E, so closing its window again has to hand the focus back to C, which held
    // it before, and not to A as above.
    workspace->SetFocusedTabPanel(&PanelOf("C"));
    Reopen("E");
    WindowOf("E").UI_RequestClose();
    EXPECT_EQ(FocusedTab(), "C");
}

TEST_F(Closing, ARebuiltGroupCanBringBackAllItsTabs)
{
    Build("V([A] [B C])", /*groupFlags=*/{});
    PanelOf("B").text = "b";
    GroupOf("B").RemoveAllTabs(/*onlyObliterating=*/false, WorkspaceFrame::kNoTab);

    Reopen("C");
    Reopen("B");
    // The tabs come back in the order of reopening, C before B, and not in their old order.
    EXPECT_EQ(Arrangement(), "V([A] [C B])");
    EXPECT_EQ(PanelOf("B").text, "b");
    EXPECT_FALSE(GroupOf("B").IsStackedSmall());
}

TEST_F(Closing, APlaceIsKeptWhileItsTypeGivesNoPanel)
{
    Build("V([A] [B]) | [C]");
    PanelOf("B").text = "b";
    Close("B");
    Close("C");

    for (char const* type : {"B", "C"})
    {
        Register(type, {.declines = true});
        Reopen(type);
        // Looked up before the type is unregistered, because the search goes by type. The pointer
        // owns the creator and frees it at the end of the pass, after the reopening that has to do
        // without it.
        std::unique_ptr<TabCreator const> const creator(workspace->FindCreator(type));
        workspace->UnregisterTabCreator(type);
        Reopen(type);
    }
    EXPECT_FALSE(MainWindow().ReanimateFrame("B"));
    EXPECT_EQ(Arrangement(), "[A]");

    // Two fruitless reopenings and a refused ReanimateFrame lie behind B by now; none of them may
    // use up its place or its saved text.
    Register("B");
    Reopen("B");
    EXPECT_EQ(Arrangement(), "V([A] [B])");
    EXPECT_EQ(PanelOf("B").text, "b");
    EXPECT_TRUE(workspace->CanReanimateWindow("C"));
}

TEST_F(Closing, APlaceholderWithoutReadableStateGivesAPlainGroup)
{
    for (char const* state : {"", "<broken"})
    {
        Restart();
        Build("V([A] [Gone])");
        // Gone obliterates and so keeps no place of its own; the entry put in by hand for B is
        // what leaves something to reanimate.
        GroupOf("Gone").AddRemovedTabData("B", state);
        Close("Gone");
        EXPECT_TRUE(MainWindow().ReanimateFrame("B"));
        EXPECT_EQ(Arrangement(), "V([A] [B])");
    }
}

TEST_F(Closing, DestroyingHiddenGroupsLeavesTheirOtherTabsAWayBack)
{
    Build("V([A] [B Hides])");
    WeakRef<TabPanel> const hidden = &PanelOf("Hides");
    // B goes first, while the group still holds Hides. Closing Hides then leaves a hidden group
    // that owns a live panel and also remembers B.
    Close("B");
    Close("Hides");

    MainWindow().DestroyHiddenFrames();
    EXPECT_FALSE(hidden);
    Reopen("B");
    EXPECT_EQ(Arrangement(), "V([A] [B])");
}

TEST_F(Closing, AClosedWindowComesBackWithItsLayoutAndPlace)
{
    Build("[A] | V([B Gone] [Hides])");
    PanelOf("B").text = "b";
    intrusive_ptr<TabPanel> const hidden = &PanelOf("Hides");
    RectT<int> const place = WindowOf("B").UI_GetGlobalStructureRect();

    WindowOf("B").UI_RequestClose();
    EXPECT_EQ(Arrangement(), "[A]");
    // Panels are told from last to first. Copying the range requires that at least three events
    // are there.
    EXPECT_THAT(std::vector(workspace->events.begin(), workspace->events.begin() + 3),
                ElementsAre("WindowClosing Hides", "WindowClosing Gone", "WindowClosing B"));
    EXPECT_FALSE(workspace->CanReanimateWindow("Gone"));

    Reopen("B");
    Reopen(hidden);
    EXPECT_EQ(Arrangement(), "[A] | V([B] [Hides])");
    EXPECT_EQ(PanelOf("B").text, "b");
    EXPECT_EQ(&PanelOf("Hides"), hidden);
    EXPECT_EQ(WindowOf("B").UI_GetGlobalStructureRect(), place);
    EXPECT_FALSE(workspace->CanReanimateWindow("B"));
}

TEST_F(Closing, APanelThatRefusesKeepsItsWindowAsItIs)
{
    Build("[A] | V([Gone Hides] [B])");
    PanelOf("B").traits.allowClose = false;

    EXPECT_FALSE(workspace->ChildRequestRemove(&WindowOf("B")));
    // The answer for the main window is true although it stays, as the arrangement below shows.
    EXPECT_TRUE(workspace->ChildRequestRemove(&MainWindow()));
    EXPECT_EQ(Arrangement(), "[A] | V([Gone Hides] [B])");
    // The refusal takes effect before any panel is told of a closing, so Gone and Hides are not
    // left half closed.
    EXPECT_THAT(workspace->events, testing::IsEmpty());
    EXPECT_FALSE(workspace->CanReanimateWindow("B"));
}

TEST_F(Closing, AWindowWhoseTabsAllObliterateIsRecordedOnceOrNotAtAll)
{
    Build("[A] | [Gone] | [Saved] | [B] | [C]");
    WindowOf("Gone").UI_RequestClose();
    WindowOf("Saved").UI_RequestClose();
    // With keepData false B leaves no record, whereas C, closed by request, can be reanimated.
    // Saved can be too, but just once, since coming back uses up the record.
    workspace->RemoveWindow(&WindowOf("B"), /*keepData=*/false);
    WindowOf("C").UI_RequestClose();
    EXPECT_EQ(Arrangement(), "[A]");

    EXPECT_FALSE(workspace->ReanimateWindow("Gone"));
    EXPECT_TRUE(workspace->ReanimateWindow("Saved"));
    EXPECT_FALSE(workspace->ReanimateWindow("Saved"));
    EXPECT_FALSE(workspace->ReanimateWindow("B"));
    EXPECT_TRUE(workspace->ReanimateWindow("C"));
    EXPECT_EQ(Arrangement(), "[A] | [Saved] | [C]");
}

TEST_F(Closing, AWindowsLastTabDoesNotTakeTheOtherGroupsMemoryWithIt)
{
    Build("[A] | V([Hides] [Gone])");
    WeakRef<TabPanel> const hidden = &PanelOf("Hides");
    Close("Hides");
    Close("Gone");

    // Stops here if the panel has died, because Reopen would then go by type and could hide the
    // loss behind a new panel.
    ASSERT_TRUE(hidden);
    Reopen("Hides", hidden);
    EXPECT_EQ(Arrangement(), "[A] | [Hides]");
}

TEST_F(Closing, OnlyTheLastWindowInWhichATypeWasUsedComesBack)
{
    Build("[A] | [B] | [B]");
    for (char const* text : {"older", "newer"})
    {
        PanelOf("B").text = text;
        WindowOf("B").UI_RequestClose();
    }
    // Closing the second B replaces the record of the first, so "newer" is what returns, and once
    // it is used nothing remains.
    Reopen("B");
    EXPECT_EQ(PanelOf("B").text, "newer");
    EXPECT_FALSE(workspace->CanReanimateWindow("B"));
}

TEST_F(Closing, TheWholeWorkspaceCanBeEmptied)
{
    Build("V([A Hides] [B]) | [C]");
    WeakRef<TabPanel> const hidden = &PanelOf("Hides");
    // Removing spares the hidden panel; DestroyTabPanels further down ends that one too.
    workspace->RemoveTabPanels();
    EXPECT_EQ(Arrangement(), "-");
    EXPECT_TRUE(MainWindow().UI_IsShown());
    EXPECT_FALSE(workspace->CanReanimateWindow("C"));
    ASSERT_TRUE(hidden);

    Reopen("B");
    workspace->DestroyTabPanels();
    EXPECT_EQ(Arrangement(), "-");
    EXPECT_FALSE(hidden);
}

} // namespace
} // namespace test
