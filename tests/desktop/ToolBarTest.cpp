/*
 * Tries a tool bar whose buttons can hold several tools in a popup, by mouse, shortcut and search
 * box, both in the border and torn out into its own window. The helpers find the bar and its
 * buttons again at each call, so they keep working across such moves. Results are judged by the
 * button that is down, the tool in hand, or the name of the shape that a drag on the canvas leaves
 * behind.
 */
#include "desktop/WorkbenchTest.h"
#include "support/docking/SwitcherProbe.h"

#include <workbench/Application.h>
#include <workbench/ToolBar.h>

#include <kivworkspace/tools/ToolPictureButton.h>
#include <kivworkspace/tools/ToolPopupMenu.h>
#include <kivworkspace/tools/ToolsTab.h>
#include <kivworkspace/workspace/WorkspaceUtils.h>

#include <kivui/ui/Casts.h>

namespace test {

namespace {

using namespace kivworkspace::sharedui;
using workbench::SketchTool;

class ToolBar : public WorkbenchTest
{
protected:
    // The values are the buttons' positions in the bar, used as indexes and compared with the
    // active one, so the order must match the bar's.
    enum Button
    {
        kPen,
        kShapes,
        kEraser
    };

    ToolsTab& Tab() const
    {
        // Null once the bar is torn out of the border; the search through the workspace then finds
        // it.
        TabPanel* const inBorder = MainWindow().GetStaticElement(InsertionType::kTop);
        return *kivui::ui::CheckedDynamicCast<ToolsTab>(
            inBorder ? inBorder : WorkspaceUtils::FindFirstTabOfType(application->GetWorkspace(), "ToolBar"));
    }

    ToolPictureButton& ButtonOf(Button button) const { return *Tab().GetToolPictureButton(button); }
    SketchTool ToolInHand() const { return application->GetSketch().GetTool(); }

    // Answers null for a popup that exists but is hidden, so the result doubles as the condition
    // to wait for.
    static ToolPopupMenu* OpenPopup()
    {
        auto const popups = kivui::ui::OS_Window::UI_FindAllWindowsMatchingID("ToolPopupMenu");
        return !popups.empty() && popups[0]->UI_IsShown() ? static_cast<ToolPopupMenu*>(popups[0].get()) : nullptr;
    }

    // Returns with the mouse button still down, so the caller has to release it. It throws because
    // a gtest ASSERT would leave just this helper and let the test run on.
    void HoldShapes()
    {
        mouse.PressAt(CenterOf(ButtonOf(kShapes)));
        if (!WaitUntil(OpenPopup))
            throw std::runtime_error("The popup did not open.");
        SettleDesktop();
    }

    // Rows count from zero: 1 is Rectangle and 2 is Ellipse.
    void ChooseShape(std::size_t row)
    {
        HoldShapes();
        mouse.GlideTo(CenterOf(*OpenPopup()->GetContainer()->ChildGet(row)));
        Screenshot("tool-popup");
        mouse.Release();
    }

    /// Answers the name of the shape that a drag on the canvas makes.
    std::string Draw()
    {
        auto const& shapes = application->GetSketch().GetShapes();
        std::size_t const before = shapes.size();
        mouse.Drag(RectOf("Sketch").Center(), RectOf("Sketch").Center() + PointT(90, 60));
        return shapes.size() == before + 1 ? shapes.back().name.toStdString() : "nothing";
    }
};

TEST_F(ToolBar, HoldingAButtonAndSlidingOntoARowTakesUpThatTool)
{
    ChooseShape(2);

    EXPECT_FALSE(OpenPopup());
    EXPECT_TRUE(ButtonOf(kShapes).GetDownState());
    EXPECT_EQ(Draw(), "Ellipse");
}

TEST_F(ToolBar, AQuickClickSelectsWithoutThePopup)
{
    // One run of xdotool, so that a busy machine cannot stretch the click into a hold.
    mouse.MoveTo(CenterOf(ButtonOf(kShapes)));
    // The 0.6 seconds after the click give an unwanted popup time to show before the check.
    RunTool("xdotool", {"click", "1", "sleep", "0.6"});
    SettleDesktop();

    EXPECT_FALSE(OpenPopup());
    EXPECT_FALSE(ButtonOf(kPen).GetDownState());
    EXPECT_EQ(Draw(), "Line");
}

TEST_F(ToolBar, APressOutsideClosesThePopupAndStillReachesWhatWasPressed)
{
    HoldShapes();
    mouse.Release();
    ASSERT_TRUE(OpenPopup());
    // The press that starts this drag also has to close the popup; if the popup swallowed it, the
    // answer would be "nothing".
    EXPECT_EQ(Draw(), "Line");
    EXPECT_FALSE(OpenPopup());

    HoldShapes();
    mouse.Release();
    mouse.Click(CenterOf(ButtonOf(kPen)));
    EXPECT_FALSE(OpenPopup());
    EXPECT_EQ(ToolInHand(), SketchTool::kPen);
}

TEST_F(ToolBar, TheButtonsFollowTheShortcutsAndTheSearchBox)
{
    keyboard.Hit("alt+r");
    // Rectangle belongs to the shapes button, so its shortcut must change both the active button
    // and the tool that button holds.
    EXPECT_EQ(Tab().GetActiveButtonIndex(), kShapes);
    EXPECT_EQ(ButtonOf(kShapes).GetSelectedTool()->GetName(), u"Rectangle");

    mouse.Click(CenterOf(*Tab().GetSearchBox()));
    keyboard.Type("era");
    keyboard.Hit("Return");
    EXPECT_EQ(ToolInHand(), SketchTool::kEraser);
    EXPECT_EQ(Tab().GetActiveButtonIndex(), kEraser);
}

TEST_F(ToolBar, EveryWorkspaceHasItWithTheSwitcherBarAndTheToolInHand)
{
    mouse.Click(CenterOf(ButtonOf(kEraser)));
    for (std::string const name : {"Sketching", "Writing", "Review", "Essentials"})
    {
        // A lambda and not a reference, since the switch may replace the bar while the wait below
        // polls it.
        auto const bar = [&] { return kivui::ui::GetChildrenOfType<WorkspaceSwitcherBar>(*Tab().ChildGet(0)).at(0); };
        mouse.Click(switcher::TabOf(*bar(), name));

        ASSERT_TRUE(WaitUntil([&] { return switcher::TabsOf(*bar()).find('*' + name) != std::string::npos; })) << name;
        EXPECT_EQ(Tab().GetBorderElementPosition(), InsertionType::kTop);
        EXPECT_TRUE(ButtonOf(kEraser).GetDownState());
    }
}

TEST_F(ToolBar, TornOutOfTheBorderItIsAnOrdinaryTabUntilItIsDroppedBack)
{
    RectT<int> const bar = Tab().UI_GetGlobalRect();
    // The press lands 4 to the left of the tab's own rectangle, which is kept to compare with
    // after docking.
    mouse.Drag({bar.x - 4, bar.Center().y}, {Outside().x - 60, 300});
    ASSERT_THAT(Arrangement(), testing::EndsWith("| [ToolBar]"));
    EXPECT_FALSE(MainWindow().HasStaticElement(InsertionType::kTop));

    ChooseShape(1);
    EXPECT_EQ(Draw(), "Rectangle");

    mouse.Drag(TabOf("ToolBar"), EdgeOf(DropType::kTop));
    EXPECT_TRUE(MainWindow().HasStaticElement(InsertionType::kTop));
    EXPECT_EQ(Tab().UI_GetGlobalRect(), bar);
    // The shape chosen while the bar was floating has to survive the docking.
    EXPECT_TRUE(ButtonOf(kShapes).GetDownState());
}

} // namespace

} // namespace test
