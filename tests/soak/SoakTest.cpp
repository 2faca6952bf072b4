// Seeded runs of everything that a user and a host can do to a workspace, in any order and in mid-drag too.
//
// KIV_SOAK_SEED is the first seed, KIV_SOAK_RUNS the number of seeds, and KIV_SOAK_STEPS the steps of each.

#include "soak/Journal.h"
#include "soak/SoakHost.h"
#include "soak/Soundness.h"
#include "support/Dice.h"

#include <kivworkspace/panelgroups/TablessWorkspaceFrame.h>

#include <kivcore/utility/ScopeExit.h>
#include <kivcore/utility/Strings.h>
#include <kivui/controls/tabwell/UI_TabWell.h>
#include <kivui/controls/tabwell/UI_TablessDragger.h>
#include <kivui/utility/OS_Menu.h>

#include <qpa/qwindowsysteminterface.h>

namespace test::soak {
namespace {

using kivcore::utility::UTF16to8;
using kivui::ui::UI_Node;
using kivui::utility::OS_Menu;
using testing::PrintToString;

// Left unset, the three give seeds 1 to 4 with 150 steps each.
unsigned const kFirstSeed = NumberFromEnvironment("KIV_SOAK_SEED", 1);
unsigned const kRuns = NumberFromEnvironment("KIV_SOAK_RUNS", 4);
unsigned const kSteps = NumberFromEnvironment("KIV_SOAK_STEPS", 150);

constexpr RectT<int> kDesktop{0, 0, 2800, 1000};
constexpr std::size_t kMaxPanels = 16;

// Goes down the tree of views, parents first. A hidden or empty view ends its branch, so what lies
// below it is left out as well.
void CollectVisibleNodes(UI_Node const& node, std::vector<UI_Node const*>& nodes)
{
    if (!node.UI_IsShown() || node.UI_GetGlobalRect().IsEmpty())
        return;
    nodes.push_back(&node);
    for (auto const& child : node.GetChildren())
        CollectVisibleNodes(*child, nodes);
}

// Flattens the menu and its submenus into one list, so a deeply nested command has the same chance
// as one at the top.
void CollectEnabledItems(OS_Menu const& menu, std::vector<OS_Menu::Item>& items)
{
    for (OS_Menu::Item const& item : menu.GetItems())
    {
        if (item.submenu)
            CollectEnabledItems(*item.submenu, items);
        else if (item.enabled && !item.separator)
            items.push_back(item);
    }
}

// One step picks an action by weight, carries it out and checks the whole workspace. Actions nest:
// a drag can be interrupted by the host, and a hook or a menu can let the host act from inside the
// library. The choices come from mDice, so the number and order of draws is what makes a seed
// repeat; a draw added anywhere changes the rest of a run.
class Soak : public SoakHost, public testing::WithParamInterface<unsigned>
{
protected:
    void Step()
    {
        static constexpr Action kActions[] = {{10, &Soak::Drag},       {2, &Soak::Click}, {1, &Soak::DoubleClick},
                                              {3, &Soak::OpenTabMenu}, {1, &Soak::Wheel}, {9, &Soak::ActAsHost}};
        // Written before the action, so that a crash inside it finds the step in the journal.
        mJournal.BeginStep(Arrangement());
        Do(kActions);
        Check();
        // These two are asked for between steps only. Check also runs in mid-drag, when a drag may
        // rightly be open.
        ExpectAtRest(*workspace);
        ExpectHooksPaired();
    }

    /// The texts that the ledger has seen in the layout data can also be had on the screen.
    void BringEveryPanelBack()
    {
        // Documents and bars are left out: a closed document is gone for good, and bars hold no
        // text.
        for (char const* const tabType : kSingleTypes)
        {
            if (FindPanel(tabType))
                continue;
            mJournal.Note(std::string("bring back ") + tabType);
            Toggle(tabType);
            EXPECT_TRUE(FindPanel(tabType)) << tabType;
            Check();
        }
    }

private:
    struct Action
    {
        int weight;
        void (Soak::*run)();
    };

    template <std::size_t count>
    void Do(Action const (&actions)[count])
    {
        (this->*mDice.PickByWeight(actions).run)();
    }

    // Pending work has to run first, as the windows are judged by what they come to rest at. After
    // a failure the rest is skipped, so that one fault does not bring a trail of others.
    void Check()
    {
        Settle();
        if (HasFailure())
            return;
        SCOPED_TRACE(Arrangement());
        ExpectSoundWindows(*workspace);
        AuditPanels();
    }

    // Whom to pick on, and where to point

    /// Null when no group is open.
    TabPanel* AnyTab()
    {
        std::vector<TabPanel*> tabs = OpenPanels(*workspace);
        // Keeps the tabs whose frame is a WorkspaceFrame. GroupAround depends on it, because its
        // cast to a reference throws for a frame of another kind.
        std::erase_if(tabs, [](TabPanel const* tab) { return !dynamic_cast<WorkspaceFrame*>(tab->GetFrame()); });
        return tabs.empty() ? nullptr : mDice.Pick(tabs);
    }

    static WorkspaceFrame& GroupAround(TabPanel const& tab) { return dynamic_cast<WorkspaceFrame&>(*tab.GetFrame()); }

    TopLevelWindow& AnyWindow() { return *mDice.Pick(workspace->GetTopLevelWindows()); }

    TablessWorkspaceFrame* ToolBar() const
    {
        TabPanel const* const panel = MainWindow().GetStaticElement(InsertionType::kTop);
        return panel ? dynamic_cast<TablessWorkspaceFrame*>(panel->GetFrame()) : nullptr;
    }

    /// Every view has the same chance, however small: marks, scroll bars and handles too.
    PointT<int> OnAnyView()
    {
        std::vector<UI_Node const*> nodes;
        for (auto const& window : workspace->GetTopLevelWindows())
            CollectVisibleNodes(*window, nodes);
        return mDice.In(mDice.Pick(nodes)->UI_GetGlobalRect());
    }

    PointT<int> OnAnyTab()
    {
        TabPanel const* const tab = AnyTab();
        // With no group open it falls back on any view, so that the step still has a place to
        // point at. OnAnyGrip and OnAnyRim do the same.
        if (!tab)
            return OnAnyView();
        auto const* const well = GroupAround(*tab).GetTabWell(*tab);
        return mDice.In(well->GetTabItem(static_cast<unsigned>(tab->UI_GetIndex()))->UI_GetGlobalRect());
    }

    PointT<int> OnAnyGrip()
    {
        TabPanel const* const tab = AnyTab();
        return tab ? GroupAround(*tab).GetTabWell(*tab)->GetFlyout()->GetGlobalGripperRect().Center() : OnAnyView();
    }

    /// Where splitters, their crossings and the handles of sections lie.
    PointT<int> OnAnyRim()
    {
        TabPanel const* const tab = AnyTab();
        if (!tab)
            return OnAnyView();

        // In a stack, half of the draws take the section's own rectangle, grown by two pixels on
        // each side, and the rest take the group's.
        RectT<int> const rect = tab->InStackedFrame() && mDice.OneIn(2) ? tab->UI_GetGlobalRect().Deflated(-2, -2)
                                                                        : GroupAround(*tab).UI_GetGlobalRect();
        PointT<int> const inside = mDice.In(rect);
        // Bottom() and Right() lie just past the rectangle, hence the - 1: one that is 300 wide at
        // x 100 has its last column at 399.
        return mDice.Pick(std::vector<PointT<int>>{
            {rect.x, inside.y}, {inside.x, rect.Bottom() - 1}, {rect.Right() - 1, rect.Bottom() - 1}});
    }

    PointT<int> OnToolBar()
    {
        TablessWorkspaceFrame const* const bar = ToolBar();
        // A bar that is open but not docked at the top is taken by its tab.
        if (!bar)
            return FindPanel(kToolBar) ? TabOf(kToolBar) : OnAnyTab();
        return mDice.OneIn(3) ? CenterOf(*bar->GetResizeHandle()) : CenterOf(*bar->GetGripper());
    }

    PointT<int> InAnyGroup()
    {
        TabPanel const* const tab = AnyTab();
        return mDice.In((tab ? static_cast<UI_Node&>(GroupAround(*tab)) : MainWindow()).UI_GetGlobalRect());
    }

    PointT<int> OnAnyEdge()
    {
        using enum DropType;
        DropType const edge = mDice.Pick(std::array{kTop, kLeft, kBottom, kRight});
        return EdgeOf(edge, &AnyWindow());
    }

    PointT<int> OnTopEdge() { return EdgeOf(DropType::kTop); }
    // A square of 81 pixels around the pointer, from 40 before it to 40 after it on each axis.
    PointT<int> Nearby() { return mPointer->Position() + mDice.In({-40, -40, 81, 81}); }
    PointT<int> Anywhere() { return mDice.In(kDesktop); }

    struct Place
    {
        int weight;
        char const* name;
        PointT<int> (Soak::*find)();
    };

    // Finds the point and notes it before the caller uses it, so a crash from the click or press
    // has its coordinates in the journal.
    template <std::size_t count>
    PointT<int> Aim(std::string const& verb, Place const (&places)[count])
    {
        Place const& place = mDice.PickByWeight(places);
        PointT<int> const point = (this->*place.find)();
        mJournal.Note(verb + ' ' + place.name + " at " + PrintToString(point));
        return point;
    }

    PointT<int> AimAtHandle(std::string const& verb)
    {
        static constexpr Place kHandles[] = {{8, "a tab", &Soak::OnAnyTab},
                                             {3, "a grip", &Soak::OnAnyGrip},
                                             {4, "a rim", &Soak::OnAnyRim},
                                             {2, "the tool bar", &Soak::OnToolBar},
                                             {3, "a view", &Soak::OnAnyView}};
        return Aim(verb, kHandles);
    }

    PointT<int> AimAtTarget()
    {
        static constexpr Place kTargets[] = {{8, "a group", &Soak::InAnyGroup}, {4, "a tab", &Soak::OnAnyTab},
                                             {2, "an edge", &Soak::OnAnyEdge},  {1, "the top edge", &Soak::OnTopEdge},
                                             {3, "nearby", &Soak::Nearby},      {2, "anywhere", &Soak::Anywhere}};
        return Aim("move to", kTargets);
    }

    // The user

    void Drag()
    {
        mPointer = mDice.OneIn(6) ? mDice.Pick(std::array{&pen, &finger}) : &mouse;
        bool const hostActsInHook = mDice.OneIn(10);
        PointT<int> const start = AimAtHandle(mPointer == &mouse ? "press"
                                              : mPointer == &pen ? "put the pen on"
                                                                 : "touch");

        // A drag that begins on the desktop sends no window anything.
        if (!kivui::ui::OS_Window::UI_GetWindowFromPoint(start))
            return;
        // Armed only after the early return, so that it cannot be left over for a later drag.
        if (hostActsInHook)
            onDragHook = [this] { ActFromInside("a hook"); };

        mPointer->PressAt(start);
        // A failure ends the legs, but the release below still happens.
        for (int legs = mDice.Between(1, 3); legs > 0 && !HasFailure(); --legs)
        {
            PointT<int> const target = AimAtTarget();
            mPointer->GlideTo(target, mDice.Between(1, 3));
            if (mDice.OneIn(4))
                Interrupt();
        }

        mJournal.Note("release");
        mPointer->Release();
        // The drag may have run without a hook, and then the callback would fire in some later
        // step.
        onDragHook = nullptr;
        // Emptied by the exchange, so the next drag starts with no key held.
        for (Qt::Key const key : std::exchange(mHeldKeys, {}))
            keyboard.Release(key);
    }

    void Interrupt()
    {
        static constexpr Action kInterruptions[] = {{2, &Soak::HitEscape},      {2, &Soak::LoseCapture},
                                                    {3, &Soak::ChangeModifier}, {1, &Soak::Wait},
                                                    {1, &Soak::WheelInPlace},   {8, &Soak::ActAsHost}};
        // The host may act here instead, and a hook that fired during Check would change the
        // workspace while it is being judged.
        onDragHook = nullptr;
        // The first check pins a fault on the drag, the second on the interruption.
        Check();
        Do(kInterruptions);
        Check();
    }

    void HitEscape()
    {
        mJournal.Note("Escape");
        keyboard.Hit(Qt::Key_Escape);
    }

    void LoseCapture()
    {
        mJournal.Note("another application comes and goes");
        for (Qt::ApplicationState const state : {Qt::ApplicationInactive, Qt::ApplicationActive})
        {
            QWindowSystemInterface::handleApplicationStateChanged(state);
            Settle();
        }
    }

    void ChangeModifier()
    {
        Qt::Key const key = mDice.Pick(std::array{Qt::Key_Control, Qt::Key_Shift});
        // A held key is erased, which gives false and skips the insert; a free one is inserted and
        // gives true. So Ctrl drawn twice in a drag is pressed and then released.
        bool const press = mHeldKeys.erase(key) == 0 && mHeldKeys.insert(key).second;
        mJournal.Note(std::string(press ? "hold " : "let go of ") + (key == Qt::Key_Control ? "Ctrl" : "Shift"));
        press ? keyboard.Press(key) : keyboard.Release(key);
    }

    void Click() { mouse.Click(AimAtHandle("click")); }
    void DoubleClick() { mouse.DoubleClick(AimAtHandle("double-click")); }

    void OpenTabMenu()
    {
        static constexpr Place kPlaces[] = {{8, "a tab", &Soak::OnAnyTab}, {1, "the tool bar", &Soak::OnToolBar}};
        mouse.Click(Aim("right-click", kPlaces), Qt::RightButton);
    }

    void Wheel()
    {
        PointT<int> const point = AimAtHandle("turn the wheel on");
        mouse.Wheel(point, mDice.Pick(std::array{-5, -1, 1, 5}));
    }

    void WheelInPlace()
    {
        mJournal.Note("turn the wheel");
        if (mPointer == &mouse)
            mouse.Wheel(mouse.Position(), mDice.Pick(std::array{-3, 3}));
    }

    unsigned ChooseFrom(OS_Menu const& menu)
    {
        // One menu in six has the host act while it is open, so the command chosen below meets a
        // workspace that may have changed since the menu was made. The hook is disarmed first, as
        // in Interrupt.
        if (mDice.OneIn(6))
        {
            onDragHook = nullptr;
            Check();
            ActFromInside("a menu");
        }

        // The first entry stands for choosing no command, and also keeps the list from being empty
        // when no item is enabled.
        std::vector<OS_Menu::Item> items{{.text = u"nothing"}};
        CollectEnabledItems(menu, items);
        OS_Menu::Item const item = mDice.Pick(items);
        mJournal.Note("choose " + UTF16to8(item.text));
        return item.command;
    }

    // The host

    void ActAsHost()
    {
        static constexpr Action kActions[] = {
            {14, &Soak::TogglePanel}, {3, &Soak::OpenDocument}, {3, &Soak::ToggleAnyBar}, {12, &Soak::ActOnTab},
            {3, &Soak::CloseWindow},  {2, &Soak::PlaceWindow},  {1, &Soak::ChangeScale},  {2, &Soak::Wait},
            {1, &Soak::MoveFocusOn},  {7, &Soak::UseManager},   {3, &Soak::SaveOrRestore}};
        Do(kActions);
    }

    void ActFromInside(std::string const& what)
    {
        mJournal.Note("from inside " + what + ':');
        // Restored when the act ends; until then UseManager will not restart.
        kivcore::utility::ScopedValue const inside(mInsideTheLibrary, true);
        ActAsHost();
    }

    void TogglePanel()
    {
        std::string tabType = mDice.Pick(kSingleTypes);
        // A second draw favours the closed ones, or the workspace would run empty.
        if (FindPanel(tabType))
            tabType = mDice.Pick(kSingleTypes);
        mJournal.Note("toggle " + tabType);
        Toggle(tabType);
    }

    void OpenDocument()
    {
        if (OpenPanels(*workspace).size() >= kMaxPanels)
            return;

        using enum InsertionType;
        InsertionType const place = mDice.Pick(std::array{kTop, kLeft, kBottom, kRight, kCentre});
        mJournal.Note("open a document, insertion type " + std::to_string(static_cast<int>(place)));
        if (place == kCentre)
            workspace->NewTabInFocused(kDocument);
        else
            workspace->NewFrameInFocused(kDocument, place);
    }

    void ToggleAnyBar()
    {
        std::string const tabType = mDice.OneIn(3) ? kStatusBar : kToolBar;
        mJournal.Note("toggle " + tabType);
        ToggleBar(tabType);
    }

    void ActOnTab()
    {
        struct TabAction
        {
            char const* verb;
            std::function<void(TabPanel&, WorkspaceFrame&)> run;
        };
        TabAction const actions[] = {
            {"close", [&](auto& tab, auto&) { WorkspaceUtils::CloseTab(*workspace, &tab); }},
            {"edit", [&](auto& tab, auto&) { Edit(tab); }},
            {"focus", [&](auto& tab, auto&) { workspace->SetFocusedTabPanel(&tab); }},
            {"rename", [&](auto& tab, auto&) { tab.SetName(std::u16string(mDice.Below(40), u'm')); }},
            {"maximize or restore",
             [&](auto&, auto& group) { WorkspaceUtils::ToggleThisFrameMaximizationState(*workspace, &group); }},
            {"stack or unstack",
             [](auto&, auto& group) { group.GetTopLevelWindow()->ToggleStackedFrame(!group.IsStacked(), &group); }}};

        if (TabPanel* const tab = AnyTab())
        {
            TabAction const action = mDice.Pick(actions);
            mJournal.Note(action.verb + (' ' + tab->GetTabType()));
            // Must stay last: closing can end the panel, and the tab is not to be touched after
            // it.
            action.run(*tab, GroupAround(*tab));
        }
    }

    void CloseWindow()
    {
        TopLevelWindow& window = AnyWindow();
        // Noted first, since the window may be gone after the close.
        mJournal.Note("close window " + std::to_string(window.UI_GetIndex()));
        window.UI_RequestClose();
    }

    void PlaceWindow()
    {
        TopLevelWindow& window = AnyWindow();
        // The point drawn from this serves as a size. Four times in five the main window gets 700
        // to 1199 by 500 to 799; other windows, and the main one the fifth time, may shrink to 1 x
        // 1.
        RectT<int> const sizes = window.IsMain() && !mDice.OneIn(5) ? RectT(700, 500, 500, 300) : RectT(1, 1, 600, 500);
        // Braces make the place be drawn before the size. As arguments in parentheses the order
        // would be left to the compiler, and a seed could then repeat differently elsewhere.
        RectT<int> const rect{Anywhere(), mDice.In(sizes)};
        mJournal.Note("place window " + std::to_string(window.UI_GetIndex()) + " at " + PrintToString(rect));
        window.UI_SetGlobalStructureRect(rect);
    }

    void ChangeScale()
    {
        // Three draws in five give 1.0, the scale at which Remember can call a state exact, so
        // that group rectangles still get compared.
        float const scale = mDice.Pick(std::array{1.0f, 1.0f, 1.0f, 1.25f, 2.0f});
        mJournal.Note("scale by " + PrintToString(scale));
        kivui::ui::UI_NodeManager::Get().SetScaleFactor(scale);
    }

    void Wait()
    {
        double const seconds = mDice.Pick(std::array{0.05, 0.3, 1.0});
        mJournal.Note("wait " + PrintToString(seconds));
        AdvanceClock(seconds);
    }

    void MoveFocusOn()
    {
        mJournal.Note("move the focus on");
        WorkspaceUtils::ChangeFocusTabPanel(*workspace, /*forward=*/mDice.OneIn(2));
    }

    void UseManager()
    {
        struct Command
        {
            int weight;
            char const* verb;
            void (Soak::*run)(std::u16string const&);
        };
        static constexpr Command kCommands[] = {{6, "switch to ", &Soak::SwitchTo},
                                                {3, "revert ", &Soak::Revert},
                                                {1, "save as ", &Soak::SaveAs},
                                                {1, "quit, and start again in ", &Soak::QuitAndStartIn}};

        Command const& command = mDice.PickByWeight(kCommands);
        // A restart destroys the workspace, whose own code is still waiting for the hook or the
        // menu to return.
        if (mInsideTheLibrary && command.run == &Soak::QuitAndStartIn)
            return;

        std::u16string const name = mDice.Pick(kWorkspaceNames);
        mJournal.Note(command.verb + UTF16to8(name));
        (this->*command.run)(name);
    }

    void SaveOrRestore()
    {
        // Without a snapshot it has to take one, and no die is thrown. The snapshot is XML and
        // plain values, so it outlives a restart.
        bool const save = !mSnapshot || mDice.OneIn(2);
        mJournal.Note(save ? "take a snapshot" : "restore the snapshot");
        if (save)
            mSnapshot = TakeSnapshot();
        else
            Restore(*mSnapshot, /*restoreMaximized=*/mDice.OneIn(2));
    }

    Dice mDice{GetParam()};
    Journal mJournal{GetParam()};
    // Declared after mDice and mJournal, which its callback uses, so it is destroyed before them.
    kivui::utility::ScopedMenuChooser const mMenus{[this](OS_Menu const& menu) { return ChooseFrom(menu); }};
    Pointer* mPointer = &mouse;
    std::set<Qt::Key> mHeldKeys;
    bool mInsideTheLibrary = false;
    std::optional<Snapshot> mSnapshot;
};

TEST_P(Soak, NothingBreaksAndNothingIsLost)
{
    // Stopping at the first failure keeps the failed step the last one in the journal, which is
    // what its line for repeating counts on.
    for (unsigned step = 0; step < kSteps && !HasFailure(); ++step)
        Step();
    if (!HasFailure())
        BringEveryPanelBack();
}

// The end of the range is left out: a first seed of 5 with 2 runs gives the tests /5 and /6.
INSTANTIATE_TEST_SUITE_P(Seeds, Soak, testing::Range(kFirstSeed, kFirstSeed + kRuns),
                         testing::PrintToStringParamName());

} // namespace
} // namespace test::soak
