// Long seeded runs of everything that a user and a host can do to an arrangement.

#include "support/Menus.h"
#include "support/docking/DockingTest.h"

#include <random>

namespace test {
namespace {

// The parameter seeds the generator, so a failing run can be repeated with the same choices.
// DoSomething picks one action at random, and ExpectSoundWindows checks the outcome. mHidden holds
// the Hides panel throughout, as that one is toggled by itself and not by its type.
class RandomUse : public DockingTest, public testing::WithParamInterface<unsigned>
{
protected:
    void SetUp() override
    {
        Register("Hides", {.onClose = OnClose::kHide});
        Register("Saved", {.onClose = OnClose::kObliterateKeepingState, .snapSizes = {{240, 200}}});
        Build("V([A B] H([C Hides] {D Saved})) | [E]");
        mHidden = &PanelOf("Hides");
    }

    void TearDown() override { mHidden.reset(); }

    void DoSomething()
    {
        std::string const type = Pick(mTypes);
        // A closed type can just be toggled back; GroupOf and the other lookups below need an open
        // panel.
        if (!FindPanel(type))
            return Toggle(type);

        WorkspaceFrame& group = GroupOf(type);
        switch (Below(10))
        {
        case 0:
            return Close(type);
        case 1:
            return Toggle(type);
        case 2:
            return WindowOf(type).UI_RequestClose();
        case 3:
            return WindowOf(type).ToggleStackedFrame(!group.IsStacked(), &group);
        case 4:
            WorkspaceUtils::ToggleThisFrameMaximizationState(*workspace, &group);
            return;
        // Covers 5 to 9, so half of the draws are drags.
        default:
            return DragSomewhere(type);
        }
    }

    /// No panel is open twice, the shown groups fill their window, and no drag or drag window is left.
    void ExpectSoundWindows()
    {
        std::set<std::string> open;
        for (auto const& window : workspace->GetTopLevelWindows())
        {
            EXPECT_TRUE(window->UI_IsShown() && !window->IsInterim() && !window->GetDropZoneOverlay());
            EXPECT_TRUE(window->IsMain() || window->GetRootFrame());

            int covered = 0;
            for (auto const& group : window->GetFrames())
            {
                EXPECT_NE(group->GetTabCount(), 0u);
                for (auto const& panel : group->GetTabPanels())
                    EXPECT_TRUE(open.insert(panel->GetTabType()).second);
                // Groups that are not shown add nothing, so the shown ones must make up the whole
                // area; a gap or an overlap changes the sum. The main window may have no root
                // frame, and then 0 is expected.
                covered += group->IsFrameShown() ? Area(*group) : 0;
            }
            EXPECT_EQ(covered, window->GetRootFrame() ? Area(*window) : 0);
        }
        EXPECT_FALSE(workspace->GetTracker());
    }

    void Toggle(std::string const& type)
    {
        if (type == "Hides")
            WorkspaceUtils::ToggleTabState(*workspace, mHidden, /*focusFirst=*/true);
        else
            WorkspaceUtils::ToggleTabState(*workspace, type, /*focusFirst=*/true);
    }

    std::vector<std::string> const mTypes{"A", "B", "C", "D", "E", "Hides", "Saved"};

private:
    static int Area(kivui::ui::UI_Node const& node)
    {
        return node.UI_GetLocalRect().width * node.UI_GetLocalRect().height;
    }

    // Gives 0 to limit - 1, and limit must not be 0. A plain remainder of mt19937 yields the same
    // numbers with every standard library, which the standard distributions do not promise.
    int Below(std::size_t limit) { return static_cast<int>(mRandom() % limit); }
    std::string Pick(std::vector<std::string> const& choices) { return choices[Below(choices.size())]; }

    PointT<int> Somewhere()
    {
        std::string const type = Pick(mTypes);
        if (!FindPanel(type))
            return {kOutside.x + Below(800), kOutside.y};
        // Taken one time in four; the cast relies on the values 1 to 4 being edges in DropType.
        if (Below(4) == 0)
            return EdgeOf(static_cast<DropType>(1 + Below(4)), &WindowOf(type));
        RectT<int> const rect = RectOf(type);
        // The + 1 includes the far edge and keeps the limit above 0 when a side has no length.
        return {rect.x + Below(rect.width + 1), rect.y + Below(rect.height + 1)};
    }

    void DragSomewhere(std::string const& type)
    {
        // The tab is listed twice, so it is the handle in half of the drags.
        PointT<int> const handles[] = {TabOf(type), TabOf(type), GripOf(type),
                                       RectOf(type).Origin() + PointT<int>(0, 40)};
        mouse.PressAt(handles[Below(std::size(handles))]);
        mouse.GlideTo(Somewhere(), /*steps=*/3);

        std::string const other = Pick(mTypes);
        // Values 3 to 7 leave the drag alone. In the other cases `other` may be the dragged type
        // itself, so a tab can vanish while it is held.
        int const interruption = Below(8);
        if (interruption == 0)
            keyboard.Hit(Qt::Key_Escape);
        else if (interruption == 1)
            Toggle(other);
        else if (interruption == 2 && FindPanel(other))
            WindowOf(other).UI_RequestClose();

        mouse.GlideTo(Somewhere(), /*steps=*/3);
        mouse.Release();
    }

    std::mt19937 mRandom{GetParam()};
    intrusive_ptr<TabPanel> mHidden;
};

TEST_P(RandomUse, KeepsEveryWindowSoundAndEveryPanelWithinReach)
{
    MenuChoice const dismissMenus;
    // Stops after the first step that fails, since later ones would start from a broken state; the
    // trace gives the arrangements before and after that step.
    for (int step = 0; step < 120 && !HasFailure(); ++step)
    {
        std::string const before = Arrangement();
        DoSomething();
        Settle();
        SCOPED_TRACE("step " + std::to_string(step) + ": from " + before + " to " + Arrangement());
        ExpectSoundWindows();
    }

    // Whatever the run closed has to come back by a toggle, so no step may lose a panel for good.
    for (std::string const& type : mTypes)
    {
        if (!FindPanel(type))
            Toggle(type);
        EXPECT_TRUE(FindPanel(type)) << type;
    }
    ExpectSoundWindows();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUse, testing::Range(0u, 4u));

} // namespace
} // namespace test
