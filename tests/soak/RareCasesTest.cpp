// Orders of events that the soak has come upon, each cut down to what it takes.

#include "soak/Soundness.h"
#include "support/docking/DockingTest.h"

#include <kivworkspace/panelgroups/StackedWorkspaceFrame.h>
#include <kivworkspace/panelgroups/TablessWorkspaceFrame.h>

#include <kivui/controls/tabwell/UI_TablessDragger.h>
#include <kivui/qt/Bridge.h>
#include <kivui/utility/OS_Menu.h>

namespace test::soak {
namespace {

// Each test plays one order of events on a small arrangement, and TearDown then holds the outcome
// to checks that the soak makes too.
class RareCase : public DockingTest
{
protected:
    // Docks Bar at the top of the main window and drags it by its gripper to a point outside. The
    // callback runs inside the library's own hook, when the drag has begun and not yet ended, so
    // it can change the workspace under the drag.
    void TearOutBar(std::function<void()> const& asTheDragBegins)
    {
        Register("Bar", {.snapSizes = {{400, 30}}, .borderElement = true, .rippable = true});
        Build("[A]");
        TabPanel const* const bar = MainWindow().SetStaticElement("Bar", InsertionType::kTop, /*relayout=*/true);
        workspace->onEvent = [asTheDragBegins](std::string const& event) {
            if (event == "TabDragBegin Bar")
                asTheDragBegins();
        };
        mouse.Drag(CenterOf(*dynamic_cast<TablessWorkspaceFrame&>(*bar->GetFrame()).GetGripper()), kOutside);
    }

    void TearDown() override
    {
        // What the test left pending has to run first, or the checks would judge a state in
        // between.
        Settle();
        ExpectSoundWindows(*workspace);
        ExpectAtRest(*workspace);
    }
};

TEST_F(RareCase, AStackThatBeganNarrowerThanItsScrollBarShowsItsPanelsWhereTheyAre)
{
    Build("[A]");
    MainWindow().ToggleStackedFrame(/*stacked=*/true, &GroupOf("A"));

    // Compares where Qt has the panel's widget with where the library believes the panel is, along
    // x alone.
    EXPECT_EQ(kivui::qt::GetWidget(PanelOf("A"))->mapToGlobal(QPoint()).x(), PanelOf("A").UI_GetGlobalRect().x);
}

TEST_F(RareCase, ClosingAWindowEndsTheDragOfItsSectionWithoutWaitingForTheRelease)
{
    Build("[A] | {B C}");
    mouse.PressAt(TabOf("B"));
    ASSERT_TRUE(kivui::ui::UI_NodeManager::Get().GetInputCapture());

    // The button is still down here, so a capture that is gone afterwards was ended by the close.
    WindowOf("B").UI_RequestClose();
    EXPECT_FALSE(kivui::ui::UI_NodeManager::Get().GetInputCapture());
}

TEST_F(RareCase, ASoloStackKeepsOneSectionOpenThoughTheHostOpensAnotherDuringAClick)
{
    Build("{A B}", kSolo);
    mouse.PressAt(TabOf("B"));
    // The press on B is still open when the host asks for A; the release then completes the click,
    // and B has to win.
    workspace->SetFocusedTabPanel(&PanelOf("A"));
    mouse.Release();

    EXPECT_FALSE(PanelOf("A").UI_IsShown());
    EXPECT_TRUE(PanelOf("B").UI_IsShown());
}

TEST_F(RareCase, AFingersDragEndsWhenTheHostClosesItsWindowAsItBegins)
{
    Build("[A] | [B]");
    mouse.Click(TabOf("B"));
    // Drops what the mouse click announced, so that a TabDragEnd found below comes from the
    // finger.
    workspace->events.clear();
    workspace->onEvent = [&](std::string const& event) {
        if (event == "TabDragBegin B")
            WindowOf("B").UI_RequestClose();
    };

    finger.PressAt(TabOf("B"));
    EXPECT_FALSE(workspace->GetTracker());
    EXPECT_THAT(workspace->events, testing::Contains(testing::StartsWith("TabDragEnd")));
}

TEST_F(RareCase, AStackThatAFingerScrollsDoesNotOutliveItsWorkspace)
{
    Register("Tall", {.dimensions = {{TabPanelDimension::kPreferredHeight, 2000}}});
    Build("{Tall B}");
    kivcore::utility::WeakRef<TabPanel> const panel = &PanelOf("Tall");
    finger.PressAt(kMainRect.Center());
    finger.GlideTo(kMainRect.Center() - PointT(0, 100));
    // Proves that the finger took hold of the stack: without a scroll under way the test would
    // pass for nothing.
    ASSERT_LT(dynamic_cast<StackedWorkspaceFrame&>(GroupOf("Tall")).GetScrollPosition(), 0);

    // The finger is still down as the workspace is replaced.
    Restart();
    EXPECT_FALSE(panel);
}

TEST_F(RareCase, ATornOutBarIsShownThoughTheHostAddsATabToItAsTheDragBegins)
{
    TearOutBar([&] { GroupOf("Bar").AddTab("B", /*focus=*/true); });
    EXPECT_TRUE(WindowOf("Bar").UI_IsShown());
}

TEST_F(RareCase, ATornOutBarIsShownThoughTheHostRaisesAsTheDragBegins)
{
    std::vector<std::string> errors;
    kivui::ui::UI_NodeManager::Get().SetErrorHandler([&](std::string const& error) { errors.push_back(error); });

    TearOutBar([] { throw std::runtime_error("Not now"); });
    EXPECT_THAT(errors, testing::ElementsAre("Not now"));
    EXPECT_TRUE(WindowOf("Bar").UI_IsShown());
}

TEST_F(RareCase, UndockingAGroupWhoseNeighbourClosedDuringTheMenuLeavesNoEmptyWindow)
{
    Build("[A] | V([B] [C])");
    kivui::utility::ScopedMenuChooser const menu([&](auto const&) {
        // C goes while the menu of its neighbour is open, so the command chosen afterwards meets a
        // window in which B is alone.
        Close("C");
        return WorkspaceFrame::kUndock_all_id;
    });

    mouse.Click(TabOf("B"), Qt::RightButton);
    EXPECT_EQ(Arrangement(), "[A] | [B]");
    EXPECT_TRUE(workspace->CanReanimateWindow("C"));
}

} // namespace
} // namespace test::soak
