/*
 * Tests the workspace itself: who owns tab creators, where new tabs and groups open, how the focus
 * moves between windows, and how drags begin and end. The tests share a fixture that builds a
 * layout from a string, drives a simulated mouse and describes the result as a string again. The
 * drag tests also read the workspace's event list and use its event hook to throw or step in at
 * chosen moments, because the order of begin, end and release matters there. The last fixture
 * starts a private D-Bus session to observe the progress signals sent to the desktop's launcher.
 */
#include "support/docking/DockingTest.h"

#include <kivworkspace/workspace/drag/OS_Tracker.h>

#include <kivui/ui/UI_NodeManager.h>

#include <QProcess>
#include <QRegularExpression>

namespace test {
namespace {

using kivui::ui::UI_NodeManager;
using testing::ElementsAre;

using WorkspaceTest = DockingTest;

/// Tells of its own destruction.
class MortalCreator : public TestCreator
{
public:
    MortalCreator(std::string type, std::function<void()> onDeath)
        : TestCreator(std::move(type), {}), mOnDeath(std::move(onDeath))
    {}
    // The callback runs before the members and the base are destroyed, at the moment the owner
    // deletes the creator.
    ~MortalCreator() override { mOnDeath(); }

private:
    std::function<void()> mOnDeath;
};

TEST_F(WorkspaceTest, OwnsTheFirstCreatorOfEachTypeUntilItIsUnregistered)
{
    std::vector<std::string> deaths;
    // The callback below runs while the workspace is being destroyed. By then reset() has already
    // emptied the smart pointer, so the raw pointer has to be taken beforehand.
    Workspace* const owner = workspace.get();
    auto* const first = new MortalCreator("Type", [&] {
        deaths.push_back("first");
        // The creator must have left the registry before it is deleted, or a lookup at this point
        // would return a dying object.
        EXPECT_EQ(owner->FindCreator("Type"), nullptr);
    });
    // These two live on the stack, so the workspace must not delete them: the second is turned
    // away because its type is taken, and the lent one is handed back by unregistering.
    MortalCreator second("Type", [&] { deaths.push_back("second"); });
    MortalCreator lent("Lent", [&] { deaths.push_back("lent"); });

    workspace->RegisterTabCreator(first);
    workspace->RegisterTabCreator(&second);
    workspace->RegisterTabCreator(&lent);
    workspace->UnregisterTabCreator("Lent");
    workspace->UnregisterTabCreator("Unknown");
    EXPECT_EQ(workspace->FindCreator("Type"), first);
    EXPECT_EQ(workspace->FindCreator("Lent"), nullptr);

    workspace.reset();
    // The two local creators are still alive here; they die at the end of the test, before the
    // list they write to.
    EXPECT_THAT(deaths, ElementsAre("first"));
}

TEST_F(WorkspaceTest, LayoutWaitsForTheOutermostSuspension)
{
    Build("V([A] [B])");
    {
        Workspace::ScopedLayoutSuspension const outer(*workspace);
        {
            Workspace::ScopedLayoutSuspension const inner(*workspace);
            Close("B");
        }
        // The inner suspension has ended but the outer one still holds, so A keeps half the width
        // although B is gone.
        EXPECT_EQ(RectOf("A").width, kMainRect.width / 2);
    }
    EXPECT_EQ(RectOf("A"), kMainRect);
}

TEST_F(WorkspaceTest, OpensTabsAndGroupsWhereTheUserWorks)
{
    // In the layout strings V lists its parts from left to right, H from top to bottom, square
    // brackets hold one group of tabs, and a bar separates windows. B opens to the right of A, C
    // joins B, and D goes above that group alone.
    workspace->NewTabInFocused("A");
    workspace->NewFrameInFocused("B", InsertionType::kRight);
    workspace->NewTabInFocused("C");
    workspace->NewFrameInFocused("D", InsertionType::kTop);
    EXPECT_EQ(Arrangement(), "V([A] H([D] [B C]))");
    EXPECT_EQ(FocusedTab(), "D");

    workspace->NewTabInNewWindow("E");
    workspace->NewFrameInFocused("F", InsertionType::kLeft);
    EXPECT_EQ(Arrangement(), "V([A] H([D] [B C])) | V([F] [E])");

    // With no focus to go by and a main window that takes no tabs, G gets a window of its own and
    // does not join F.
    PanelOf("F").UI_LoseKeyboardFocus();
    MainWindow().SetAcceptsTabs(false);
    workspace->NewTabInFocused("G");
    EXPECT_EQ(Arrangement(), "V([A] H([D] [B C])) | V([F] [E]) | [G]");
    EXPECT_TRUE(WindowOf("G").UI_IsShown());
}

TEST_F(WorkspaceTest, WithTheFocusInABorderNewPanelsGoToTheMainWindowsTree)
{
    Build("[A]");
    Register("Bar", {.snapSizes = {{0, 30}}, .borderElement = true});
    TabPanel* bar = MainWindow().SetStaticElement("Bar", InsertionType::kTop, /*relayout=*/true);

    workspace->SetFocusedTabPanel(bar);
    ASSERT_EQ(FocusedTab(), "Bar");
    workspace->NewFrameInFocused("B", InsertionType::kBottom);
    // B's group was made last, yet C joins A: with the focus back in the border, the main window's
    // tree decides.
    workspace->SetFocusedTabPanel(bar);
    workspace->NewTabInFocused("C");
    EXPECT_EQ(Arrangement(), "H([A C] [B])");
}

TEST_F(WorkspaceTest, ATypeThatGivesNoPanelLeavesNothingBehind)
{
    Register("Declines", {.declines = true});
    // The dash stands for a main window without tabs.
    for (char const* before : {"-", "V([A] [B])"})
    {
        Build(before);
        for (std::string const type : {"Unknown", "Declines"})
        {
            SCOPED_TRACE(type + " in " + before);
            workspace->NewTabInFocused(type);
            EXPECT_FALSE(workspace->NewFrameInFocused(type, InsertionType::kLeft));
            EXPECT_FALSE(WorkspaceUtils::CreateOrReanimateTab(*workspace, type));
            WorkspaceUtils::ToggleTabState(*workspace, type, /*focusFirst=*/false);
            WorkspaceUtils::ToggleToolbarTabState(*workspace, type);
            WorkspaceUtils::ToggleStatusbarTabState(*workspace, type);

            EXPECT_EQ(Arrangement(), before);
            // A frame made for a panel that never came would remain as an extra child even if the
            // layout string did not show it.
            EXPECT_EQ(MainWindow().ChildCount(), MainWindow().GetFrameCount());
        }
    }
}

TEST_F(WorkspaceTest, FocusingAPanelBringsItAndItsWindowForward)
{
    Build("V([A B] [C]) | [D E]");
    workspace->SetFocusedTabPanel(&PanelOf("E"));
    EXPECT_EQ(FocusedTab(), "E");
    EXPECT_EQ(FrontTabBeside("D"), "E");
    EXPECT_TRUE(WindowOf("E").UI_IsActive());

    // Passing null leaves the focus where it is.
    workspace->SetFocusedTabPanel(nullptr);
    EXPECT_EQ(FocusedTab(), "E");

    mouse.Click(CenterOf(PanelOf("C")));
    EXPECT_EQ(FocusedTab(), "C");
    EXPECT_EQ(workspace->GetLastTouchedTabPanel(), &PanelOf("C"));
    // Each window remembers its own last panel, apart from the workspace's. The next test relies
    // on this when a window is activated.
    EXPECT_EQ(WindowOf("E").GetLastTouchedTabPanel(), &PanelOf("E"));
}

TEST_F(WorkspaceTest, AFloatingWindowThatBecomesActiveFocusesThePanelUsedLast)
{
    Build("[A] | V([B] [C])");
    workspace->SetFocusedTabPanel(&PanelOf("C"));
    // Moves the focus to the other window, so that activating the floating one has to recall C and
    // not its first panel, B.
    workspace->SetFocusedTabPanel(&PanelOf("A"));

    WindowOf("C").Activate(/*focusFront=*/false);
    Settle();
    EXPECT_EQ(FocusedTab(), "C");
}

TEST_F(WorkspaceTest, FindsThePanelUnderAPoint)
{
    Build("V([A B] {C D}) | [E]");
    for (char const* type : {"A", "C", "E"})
        EXPECT_EQ(workspace->GetTabPanelFromPos(CenterOf(PanelOf(type))), &PanelOf(type)) << type;
    // Tab headers, splitter bars and places outside the windows belong to no panel.
    for (PointT<int> const& point : {TabOf("A"), BarBetween("A", "C"), kOutside})
        EXPECT_EQ(workspace->GetTabPanelFromPos(point), nullptr) << point;
}

TEST_F(WorkspaceTest, MakesEachImageOnce)
{
    for (auto const which : {WorkspaceImage::kCloseBox, WorkspaceImage::kGripper, WorkspaceImage::kDownArrow})
    {
        quelm::ImageP const image = workspace->GetImage(which);
        ASSERT_TRUE(image);
        // The second request must return the same image, not an equal copy.
        EXPECT_EQ(workspace->GetImage(which), image);
    }
}

TEST_F(WorkspaceTest, WithoutAMainWindowNothingCrashes)
{
    Workspace bare;
    bare.RegisterTabCreator(new TestCreator("A", {}));
    bare.BringAppToFront();
    bare.DrawDockProgress(1, 2);
    WorkspaceUtils::ToggleToolbarTabState(bare, "A");
    WorkspaceUtils::ToggleStatusbarTabState(bare, "A");
    EXPECT_EQ(bare.ChildCount(), 0u);

    // With no window to put the tab in, the workspace makes one itself and marks it as interim.
    bare.NewTabInFocused("A");
    ASSERT_EQ(bare.ChildCount(), 1u);
    TopLevelWindow& window = *bare.GetTopLevelWindows().front();
    EXPECT_TRUE(window.IsInterim());
    EXPECT_FALSE(bare.AcquireTabDragger(window.GetRootFrame(), /*wholeFrame=*/false, 0));
}

TEST_F(WorkspaceTest, OutlivesTheApplicationWindow)
{
    Build("V([A] [B]) | [C]");
    mouse.PressAt(BarBetween("A", "B"));
    // The main window goes while a splitter drag is in progress, so the drag has to end with it
    // and the later release must find nothing to act on.
    appWindow.reset();
    mouse.Release();
    EXPECT_FALSE(workspace->GetTracker());
    EXPECT_FALSE(workspace->GetMainTopLevelWindow());

    // A was lost with the main window, so toggling creates it anew, in a window of its own.
    WorkspaceUtils::ToggleTabState(*workspace, "A", /*focusFirst=*/false);
    EXPECT_EQ(Arrangement(), "[C] | [A]");
}

using TrackerSlot = DockingTest;

TEST_F(TrackerSlot, ANewDragEndsTheOldOneAndKeepsTheCapture)
{
    Build("V([A] [B])");
    mouse.PressAt(BarBetween("A", "B"));
    ASSERT_TRUE(workspace->GetTracker());
    workspace->events.clear();

    // The group has a single tab, so index 1 does not exist. The refused request must leave the
    // running splitter drag alone, hence no events.
    EXPECT_FALSE(workspace->AcquireTabDragger(&GroupOf("A"), /*wholeFrame=*/false, 1));
    EXPECT_THAT(workspace->events, testing::IsEmpty());

    // A valid request ends the splitter drag first. The window must still hold the mouse capture
    // afterwards, or the new drag would get no further moves.
    ASSERT_TRUE(workspace->AcquireTabDragger(&GroupOf("A"), /*wholeFrame=*/false, 0));
    EXPECT_THAT(workspace->events, testing::Contains("SplitterDragEnd"));
    EXPECT_TRUE(workspace->BeginTracker(TabOf("A")));
    EXPECT_TRUE(MainWindow().UI_HasMouseCapture());
}

/// Calls a function when it is told of its orientation, as it is on entering a group.
class RestlessPanel : public TestPanel
{
public:
    using TestPanel::TestPanel;
    void NotifyOrientationChanged(bool) override
    {
        // Empty until a test sets it, since the panel is also told when it is first added to a
        // group.
        if (onMoved)
            onMoved();
    }

    std::function<void()> onMoved;
};

TEST_F(TrackerSlot, ADragThatIsReleasedFromInsideItsOwnStepEndsAfterIt)
{
    Build("[A]");
    auto const panel = kivcore::utility::MakeRef<RestlessPanel>(workspace.get(), &GroupOf("A"), "B", PanelTraits());
    GroupOf("A").AddTab(panel, /*focus=*/true);
    // Set after the panel has joined A, so it fires when the drag moves the panel into a new
    // window. Releasing there must not finish the drag yet, which is why the end event is still
    // absent from the list.
    panel->onMoved = [&] {
        workspace->ReleaseTracker(/*cancel=*/true);
        EXPECT_THAT(workspace->events, ElementsAre("TabDragBegin B"));
    };

    mouse.PressAt(TabOf("B"));
    mouse.GlideTo(kOutside);
    EXPECT_FALSE(workspace->GetTracker());
    // The end comes once the step is complete. B keeps its new window even though the release
    // asked to cancel.
    EXPECT_THAT(workspace->events, ElementsAre("TabDragBegin B", "WindowActivated", "TabDragEnd B"));
    EXPECT_EQ(Arrangement(), "[A] | [B]");
}

TEST_F(TrackerSlot, AHookThatThrowsAtTheEndOfADragIsReported)
{
    Build("V([A B] [C])");
    std::vector<std::string> errors;
    UI_NodeManager::Get().SetErrorHandler([&](std::string const& message) { errors.push_back(message); });
    workspace->onEvent = [](std::string const& event) {
        if (event == "TabDragEnd B")
            throw std::runtime_error("Refused");
    };

    mouse.Drag(TabOf("B"), ZoneOf("C", DropType::kTabs));
    EXPECT_THAT(errors, ElementsAre("Refused"));
    // The exception must not make the end event repeat, and the drop and the release of the
    // capture still take place.
    EXPECT_EQ(std::ranges::count(workspace->events, "TabDragEnd B"), 1);
    EXPECT_FALSE(MainWindow().UI_HasMouseCapture());
    EXPECT_EQ(Arrangement(), "V([A] [C B])");
}

TEST_F(TrackerSlot, AHookThatThrowsAtTheStartOfADragLeavesNoTracker)
{
    Build("V([A B] [C])");
    UI_NodeManager::Get().SetErrorHandler([](std::string const&) {});
    workspace->onEvent = [](std::string const& event) {
        if (event == "TabDragBegin B" || event == "SplitterDragBegin")
            throw std::runtime_error("Refused");
    };

    // Covers both kinds of drag, a tab and a splitter. The hook refuses the start, so no tracker
    // may remain.
    for (auto const& point : {TabOf("B"), BarBetween("B", "C")})
    {
        mouse.PressAt(point);
        EXPECT_FALSE(workspace->GetTracker());
        mouse.Release();
    }
    EXPECT_THAT(workspace->events, testing::IsSupersetOf({"TabDragBegin B", "SplitterDragBegin"}));

    // The hook lets A pass, which shows that the refused starts have not blocked later drags.
    mouse.Drag(TabOf("A"), ZoneOf("C", DropType::kTabs));
    EXPECT_EQ(Arrangement(), "V([B] [C A])");
}

TEST_F(TrackerSlot, ClosingAWindowOrTheWorkspaceInMidDragCancelsTheDrag)
{
    Build("[A B] | [C]");
    mouse.PressAt(TabOf("B"));
    mouse.GlideTo(ZoneOf("C", DropType::kLeft));
    // Closes the window the drag hovers over. The drag is cancelled, so B survives while C goes
    // with its window.
    workspace->RemoveWindow(&WindowOf("C"), /*keepData=*/false);
    EXPECT_FALSE(workspace->GetTracker());
    mouse.Release();
    EXPECT_TRUE(FindPanel("B"));
    EXPECT_FALSE(FindPanel("C"));

    mouse.PressAt(TabOf("A"));
    mouse.GlideTo(kOutside);
    ASSERT_TRUE(workspace->GetTracker());
    workspace.reset();
    mouse.Release();
    // No window may outlive the workspace, including one that the interrupted drag had opened.
    EXPECT_THAT(kivui::ui::OS_Window::UI_EnumerateAllWindows(), testing::IsEmpty());
}

/// A session bus of the test's own, and a listener on it.
class LauncherProgress : public DockingTest
{
protected:
    void SetUp() override
    {
        mBus.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        ASSERT_TRUE(mBus.waitForReadyRead());
        // Must be set before the monitor starts, because a child process inherits the environment
        // and finds the bus through this variable.
        qputenv("DBUS_SESSION_BUS_ADDRESS", mBus.readLine().trimmed());

        mMonitor.start("dbus-monitor", {"interface=com.canonical.Unity.LauncherEntry"});
        // dbus-monitor gives up its bus name when it turns into a monitor. Waiting for that
        // message ensures that it is listening before the first signal is sent.
        ReadUntil("member=NameLost");
    }

    void TearDown() override
    {
        for (QProcess* process : {&mMonitor, &mBus})
        {
            process->terminate();
            process->waitForFinished();
        }
    }

    QString ReadUntil(QString const& text)
    {
        QString output;
        // Pieces are joined until the text turns up. If the wait times out or the process ends,
        // the partial output is returned and the caller's checks fail instead of hanging.
        while (!output.contains(text) && mMonitor.waitForReadyRead())
            output += mMonitor.readAll();
        return output;
    }

private:
    QProcess mBus;
    QProcess mMonitor;
};

TEST_F(LauncherProgress, IsSentWhenThePercentageChanges)
{
    // 5 of 5 counts as no progress, which is the state at the start, so nothing is sent. 251 of
    // 1000 is still 25 percent and adds nothing. The billions would overflow 32 bits if multiplied
    // by 100. A total of 0 switches the progress off, and 0 of 4 changes nothing after that.
    std::pair<int, int> const steps[] = {{5, 5}, {1, 4}, {251, 1000}, {1'000'000'000, 2'000'000'000},
                                         {3, 0}, {0, 4}, {3, 4}};
    for (auto const& [done, total] : steps)
        workspace->DrawDockProgress(done, total);

    // The last step's value marks the end of the output; signals from one sender arrive in order,
    // so the earlier ones are in by then.
    QString const output = ReadUntil("double 0.75");
    std::vector<std::string> sent;
    for (auto const& match : QRegularExpression("double (\\S+)").globalMatch(output))
        sent.push_back(match.captured(1).toStdString());
    EXPECT_THAT(sent, ElementsAre("0.25", "0.5", "0", "0.75"));
    // Just the signal with the value 0 hides the progress.
    EXPECT_EQ(output.count("boolean false"), 1);
    EXPECT_TRUE(output.contains("application://"));
}

} // namespace
} // namespace test
