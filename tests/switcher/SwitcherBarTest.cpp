/*
 * Clicks and drags a switcher bar and a workspaces popup with a simulated mouse, then compares the
 * resulting tabs, menus, lists and window arrangement. SwitcherTest supplies a manager with the
 * workspaces A to D and the model attached to it; SwitcherControls adds controls to a separate
 * window, and SwitcherBar starts each of its tests with one bar in place. The popup tests use
 * SwitcherControls under another name, so they begin without a bar. A test that provokes a failed
 * switch has to empty `errors`, because the destructor of SwitcherTest expects none to be left.
 */
#include "switcher/SwitcherTest.h"

#include <kivworkspace/savedworkspaces/WorkspacesPopup.h>

#include <kivcore/utility/ScopeExit.h>
#include <kivui/controls/tabwell/UI_TabWellOverflowPopup.h>
#include <kivui/skins/core/SkinManager.h>

#include <sstream>

namespace test {
namespace {

using kivworkspace::sharedui::WorkspacesPopup;
using kivworkspace::sharedui::WorkspaceSwitcherAlignment;
using switcher::OverflowButtonOf;
using switcher::TabsOf;
using switcher::WorkspaceSwitcherBar;

/// The controls stand in a window of their own, which no switch touches.
class SwitcherControls : public SwitcherTest
{
protected:
    SwitcherControls()
    {
        window->UI_CreateWindow(u"Controls", nullptr, {100, 1000, 1200, 300}, kivui::ui::WindowStyle::kTool);
        window->UI_Show(true);
    }

    template <typename Control>
    intrusive_ptr<Control> Add()
    {
        auto control = kivui::MakeRef<Control>(*manager);
        // The count is read before the control is added, so the first lies at y 0 and the second
        // at 30, clear of each other.
        control->UI_SetLocalRectF({0, 30 * static_cast<float>(window->ChildCount()), 500, 25});
        window->ChildPushBack(control);
        control->UI_Show(true);
        Settle();
        return control;
    }

    void Click(PointT<int> const& point, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse.Click(point, button);
        AdvanceClock(0);
    }

    /// Answers the items of the menu.
    std::vector<std::string> Choose(PointT<int> const& point, std::string const& item = {},
                                    Qt::MouseButton button = Qt::LeftButton)
    {
        // The choice has to stand before the click, since it answers the menu that the click
        // opens; its items are read afterwards.
        MenuChoice const choice(item);
        Click(point, button);
        return choice.Items();
    }

    intrusive_ptr<kivui::ui::OS_ScaledView> const window = kivui::MakeRef<kivui::ui::OS_ScaledView>();
};

class SwitcherBar : public SwitcherControls
{
protected:
    void DragHandle(int distance)
    {
        PointT<int> const handle = CenterOf(*bar->GetDragHandle());
        mouse.Drag(handle, handle + PointT<int>(distance, 0));
    }

    int WellWidth() const { return bar->GetTabWell()->UI_GetGlobalRect().width; }

    intrusive_ptr<WorkspaceSwitcherBar> bar = Add<WorkspaceSwitcherBar>();
};

TEST_F(SwitcherBar, TabsAndTheOverflowMenuSwitchWorkspaces)
{
    model.SetData(R"({"version":"", "switcherwidth":-1, "shown":["B","A"], "overflow":["C"], "hidden":["D"]})");
    EXPECT_EQ(TabsOf(*bar), "B *A");

    Click(switcher::TabOf(*bar, "B"));
    EXPECT_EQ(Arrangement(), "[B]");
    EXPECT_EQ(TabsOf(*bar), "*B A");

    // C is in the overflow, so its star shows in the menu and no tab has one. With the hidden D
    // current, neither has.
    Choose(OverflowButtonOf(*bar), "C");
    EXPECT_EQ(Arrangement(), "[C]");
    EXPECT_EQ(TabsOf(*bar), "B A");
    EXPECT_THAT(Choose(OverflowButtonOf(*bar)), ElementsAre("*C", "-", "Edit Workspaces..."));

    manager->SetCurrentWorkspace(u"D");
    EXPECT_THAT(Choose(OverflowButtonOf(*bar)), ElementsAre("C", "-", "Edit Workspaces..."));
}

TEST_F(SwitcherBar, AfterAFailedSwitchTheCurrentWorkspaceIsInFrontAgain)
{
    // The definition file of B is overwritten, so the click raises an error, which the handler of
    // the fixture stores in `errors`.
    Damage(u"B");
    Click(switcher::TabOf(*bar, "B"));
    EXPECT_EQ(std::exchange(errors, {}).size(), 1u);
    EXPECT_EQ(TabsOf(*bar), "*A B C D");
}

TEST_F(SwitcherBar, OnlyTheCurrentTabHasAMenuAndItsCommandsGoToTheHost)
{
    EXPECT_THAT(Choose(switcher::TabOf(*bar, "B"), {}, Qt::RightButton), testing::IsEmpty());
    for (char const* item : {"Reset to Saved Layout", "Save Changes to this Workspace", "Save as New Workspace..."})
        Choose(switcher::TabOf(*bar, "A"), item, Qt::RightButton);
    EXPECT_THAT(workspace->events, testing::IsSupersetOf({"Reset", "Save", "New"}));
}

TEST_F(SwitcherBar, DraggingItNarrowerMovesTabsToTheOverflowInEveryBar)
{
    auto const other = Add<WorkspaceSwitcherBar>();
    int const natural = WellWidth();

    DragHandle(-30);
    // A drag of 30 takes 60 off the width, since the well stays centred and both of its edges move
    // in.
    EXPECT_EQ(WellWidth(), natural - 60);
    EXPECT_EQ(model.GetWorkspaceSwitcherWidth(), static_cast<float>(natural - 60));
    EXPECT_EQ(Lists(), "A B | C D |");
    EXPECT_EQ(TabsOf(*other), "*A B");

    // This asks for more than the natural width. The well stops there, the model stores 0 in place
    // of the number, and C and D return from the overflow.
    DragHandle(200);
    EXPECT_EQ(WellWidth(), natural);
    EXPECT_EQ(model.GetWorkspaceSwitcherWidth(), 0);
    EXPECT_EQ(Lists(), "A B C D | |");
}

TEST_F(SwitcherBar, TheEndOfADragIsToldTwiceAndOnceMoreWhenTheHiddenTabsShowAgain)
{
    struct Listener : kivworkspace::sharedui::WorkspaceSwitcherListener
    {
        void WorkspacesConfigurationChanged() override { ++heard; }
        int heard = 0;
    } other;
    model.AddListener(&other);
    // Declared after `other`, so it runs first at the end of the test, and the model keeps no
    // pointer to a dead listener.
    kivcore::utility::ScopeExit const removeListener([&] { model.RemoveListener(&other); });

    DragHandle(-30);
    EXPECT_EQ(std::exchange(other.heard, 0), 2) << "once with the width stored, and once more";

    // A drag that ends while the bar is too narrow for its tabs stores nothing until they show again.
    model.SetWorkspaceSwitcherWidth(WorkspaceSwitcherManager::kUnsetWidth);
    bar->UI_SetLocalRectF({0, 0, bar->GetMinimumSize() - 1, 25});
    // Below the minimum size the tabs are hidden, so the end of the drag is told once and the
    // width stays unset. The second call and the stored width follow when the bar is 500 wide
    // again.
    bar->DragEnd();
    EXPECT_TRUE(model.IsWorkspaceSwitcherUnset());
    EXPECT_EQ(std::exchange(other.heard, 0), 1);
    bar->UI_SetLocalRectF({0, 0, 500, 25});
    EXPECT_EQ(other.heard, 1);
    EXPECT_EQ(model.GetWorkspaceSwitcherWidth(), static_cast<float>(WellWidth()));
}

TEST_F(SwitcherBar, TheHandleStaysWithThePointerAtEveryAlignmentAndScale)
{
    for (float const scale : {1.0f, 1.5f})
    {
        for (auto const alignment : {WorkspaceSwitcherAlignment::kCenter, WorkspaceSwitcherAlignment::kRight})
        {
            kivui::ui::UI_NodeManager::Get().SetScaleFactor(scale);
            bar->SetAlignment(alignment);
            // With right alignment a move to the right narrows the bar; with centre alignment a
            // move to the left does.
            int const narrower = alignment == WorkspaceSwitcherAlignment::kRight ? 1 : -1;
            PointT<int> const start = CenterOf(*bar->GetDragHandle());

            mouse.PressAt(start);
            // This goes far past the limit, where the well stops at its minimum. The way back to
            // 24 then shows that the overshoot leaves no gap between pointer and handle.
            mouse.GlideTo(start + PointT<int>(280 * narrower, 0));
            EXPECT_EQ(bar->GetTabWell()->UI_GetLocalRect().width, bar->GetTabWell()->GetMinimumSize());
            mouse.GlideTo(start + PointT<int>(24 * narrower, 0));
            EXPECT_NEAR(CenterOf(*bar->GetDragHandle()).x, mouse.Position().x, 1);
            // Ending 10 beyond the start, on the wider side, gives the natural width again, stored
            // as 0, so the next round starts from the same width.
            mouse.GlideTo(start - PointT<int>(10 * narrower, 0));
            mouse.Release();
            EXPECT_EQ(model.GetWorkspaceSwitcherWidth(), 0);
        }
    }
}

TEST_F(SwitcherBar, AHiddenBarCatchesUpAndATooNarrowOneShowsNothing)
{
    bar->UI_Show(false);
    manager->DeleteUserWorkspace(u"B");
    bar->UI_Show(true);
    EXPECT_EQ(TabsOf(*bar), "*A C D");
    EXPECT_FALSE(bar->UI_HitTest({1, 10}));

    bar->UI_SetLocalRectF({0, 0, bar->GetMinimumSize() - 1, 25});
    EXPECT_EQ(TabsOf(*bar), "");
}

TEST_F(SwitcherBar, ItFollowsTheDefaultSkinSet)
{
    auto const& well = *bar->GetTabWell();
    for (std::string const set : {"V4", "V5"})
    {
        // The bar exists before the set changes, so controls already made have to take on the new
        // skin.
        kivui::skins::core::SkinManager::SetDefaultSet(set);
        EXPECT_EQ(well.GetTabItem(0)->GetSkinSet()->GetName(), set + "_WORKSPACESWITCHER");
        EXPECT_EQ(well.GetOverflowPopup()->GetButton()->GetSkinSet()->GetName(), set + "_WORKSPACETABOVERFLOW");
    }
}

using Popup = SwitcherControls;

TEST_F(Popup, ItListsSwitchesAndHandsItsCommandsToTheHost)
{
    auto const popup = Add<WorkspacesPopup>();
    EXPECT_THAT(Choose(CenterOf(*popup), "C"),
                ElementsAre("*A", "B", "C", "D", "-", "New Workspace...", "Delete Workspace...", "Reset \"A\"..."));
    EXPECT_EQ(Arrangement(), "[C]");

    // Drops what the switch to C logged, so that the exact match below sees the commands alone.
    workspace->TakeEvents();
    for (char const* item : {"New Workspace...", "Delete Workspace...", "Reset \"C\"..."})
        Choose(CenterOf(*popup), item);
    EXPECT_THAT(workspace->events, ElementsAre("New", "Delete", "Reset"));

    Damage(u"B");
    Choose(CenterOf(*popup), "B");
    EXPECT_EQ(std::exchange(errors, {}).size(), 1u);
    EXPECT_EQ(popup->GetValueString(), u"C");

    // C is current, and deleting it leaves no current workspace: no item has a star, Reset has no
    // name to show, and the value is kNoValue.
    manager->DeleteUserWorkspace(u"C");
    EXPECT_THAT(Choose(CenterOf(*popup), "New Workspace..."),
                ElementsAre("A", "B", "D", "-", "New Workspace...", "(Delete Workspace...)", "(Reset Workspace...)"));
    EXPECT_EQ(popup->GetValue(), WorkspacesPopup::kNoValue);
}

TEST_F(Popup, NamesThatAreShortenedAlikeStayApart)
{
    std::u16string const half(100, u'x');
    // The names differ only in their 101st character and are shortened to the same text. The popup
    // puts "1" at index 4 and "2" at 5, although "2" is made first.
    manager->CreateUserWorkspace(half + u"2" + half);
    manager->CreateUserWorkspace(half + u"1" + half);
    auto const popup = Add<WorkspacesPopup>();
    ASSERT_EQ(popup->GetItems()[4], popup->GetItems()[5]);

    // Picks by the command of the item, because the text cannot tell the two apart.
    kivui::utility::ScopedMenuChooser const second([](auto const& menu) { return menu.GetItems()[5].command; });
    Click(CenterOf(*popup));
    EXPECT_EQ(manager->GetCurrentWorkspace(), half + u"2" + half);
    EXPECT_EQ(popup->GetValue(), 5);
}

TEST_F(Popup, ItAndTheBarAgreeOnTheListAndTheActiveWorkspaceWhateverChangesThem)
{
    auto const bar = Add<WorkspaceSwitcherBar>();
    auto const popup = Add<WorkspacesPopup>();
    auto const expectAgreement = [&](std::string const& after) {
        SCOPED_TRACE(after);
        std::vector<std::string> inBar;
        for (std::istringstream words(Lists()); !words.eof();)
        {
            std::string word;
            if (words >> word && word != "|")
                inBar.push_back(word);
        }
        std::vector<std::string> inPopup;
        for (std::u16string const& item : popup->GetItems())
        {
            if (item.empty())
                break;
            inPopup.push_back(UTF16to8(item));
        }
        // Compared without order, as the bar follows the lists of the model and the popup has an
        // order of its own.
        EXPECT_THAT(inBar, testing::UnorderedElementsAreArray(inPopup));
        EXPECT_EQ(UTF16to8(popup->GetValueString()), Current());
        // The blanks at both ends let " *A " match the first and the last tab too, and only as a
        // whole name.
        std::string const tabs = " " + TabsOf(*bar) + " ";
        EXPECT_EQ(std::ranges::count(tabs, '*'), Current().empty() ? 0 : 1) << tabs;
        if (!Current().empty())
        {
            EXPECT_THAT(tabs, testing::HasSubstr(" *" + Current() + " "));
        }
    };

    expectAgreement("the start");
    Click(switcher::TabOf(*bar, "B"));
    expectAgreement("a click on a tab");
    Choose(CenterOf(*popup), "C");
    expectAgreement("a choice from the popup");
    manager->RenameWorkspace(u"C", u"X");
    expectAgreement("a rename of the current one");
    manager->CreateUserWorkspace(u"E");
    expectAgreement("a new one");
    manager->DeleteUserWorkspace(u"B");
    expectAgreement("the deletion of another");
    // E became current when it was created, so none is current after this and no tab may have a
    // star.
    manager->DeleteUserWorkspace(u"E");
    expectAgreement("the deletion of the current one");
    Choose(CenterOf(*popup), "A");
    expectAgreement("a choice after that");
}

TEST_F(SwitcherControls, TheyOutliveASwitchThatDropsThem)
{
    workspace->onEvent = [this](std::string const& event) {
        if (event == "RestoreBegin")
            window->DeleteChildren();
    };

    // The reference from Add ends with this statement, so the window alone keeps the bar, and
    // DeleteChildren can destroy it while its click is still being handled.
    PointT<int> const tab = switcher::TabOf(*Add<WorkspaceSwitcherBar>(), "B");
    Click(tab);
    EXPECT_EQ(Arrangement(), "[B]");

    PointT<int> const popup = CenterOf(*Add<WorkspacesPopup>());
    Choose(popup, "C");
    EXPECT_EQ(Arrangement(), "[C]");
    // The handler uses the window, which is destroyed before the workspace of the base class.
    workspace->onEvent = nullptr;
}

TEST_F(SwitcherControls, TheyDoNothingAfterTheirManager)
{
    auto const bar = Add<WorkspaceSwitcherBar>();
    auto const popup = Add<WorkspacesPopup>();
    manager.reset();

    Click(switcher::TabOf(*bar, "B"));
    Choose(OverflowButtonOf(*bar), "Edit Workspaces...");
    Choose(CenterOf(*popup), "C");
    EXPECT_EQ(Arrangement(), "[A]");
    EXPECT_EQ(TabsOf(*bar), "*A B C D");
}

} // namespace
} // namespace test
