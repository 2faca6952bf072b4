/*
 * Tests the touch variant of the workspace's main window and the containers it opens: floating
 * popups that a press outside dismisses, persistent ones that stay, and pinned ones that take room
 * from the docked tabs as a bar on a side. The fixture swaps the standard workspace for one whose
 * main window is a touch window, then registers the tab type for pinned containers. A test
 * typically docks tabs from a layout string, opens containers through one helper, acts through
 * calls or a simulated finger, and compares global rectangles. The numbers follow from a main
 * window that covers x 800 to 2000 and y 100 to 900.
 */
#include "support/docking/DockingTest.h"

#include <kivworkspace/panelgroups/StackedWorkspaceFrame.h>
#include <kivworkspace/panelgroups/TablessWorkspaceFrame.h>
#include <kivworkspace/panels/WorkspaceBorderPanel.h>
#include <kivworkspace/savedworkspaces/LayoutData.h>
#include <kivworkspace/workspace/touch/TouchTopLevelWindow.h>

#include <kivcore/proplist/PropList.h>
#include <kivui/ui/touch/TouchKeyboard.h>

namespace test {
namespace {

using namespace kivworkspace::sharedui;
using kivui::MakeRef;
using kivui::ui::UI_NodeManager;
using kivui::ui::UI_SubView;
using testing::ElementsAre;

// Replaces the main window the workspace creates for itself with a touch window; the fixture's
// Window() relies on this.
struct TouchWorkspace : TestWorkspace
{
    void CreateMainTopLevelWindow(kivui::ui::OS_EventFunction eventFunction) override
    {
        ChildPushBack(MakeRef<TouchTopLevelWindow>(this, eventFunction, /*constructNow=*/true));
    }
};

// Makes the panel that carries a pinned container on a side of the window. It is registered under
// the container's own border tab type, because creators are looked up by type.
struct BarCreator : TabCreator
{
    BarCreator() : TabCreator(UI_TouchContainer::kBorderTabType) {}

    intrusive_ptr<TabPanel> CreateTabPanel(Workspace* workspace, WorkspaceFrameBase* frame) const override
    {
        return MakeRef<WorkspaceBorderPanel>(workspace, frame, /*wantsFocus=*/false, GetType(), u"Bar");
    }
};

// The rectangle is local to the future parent. Containers fit themselves to the far edges of such
// views, so the position counts as well as the size: {100, 0, 200, 20} asks for a width of 300.
intrusive_ptr<UI_SubView> ShownView(RectT<int> const& rect)
{
    auto view = MakeRef<UI_SubView>();
    view->UI_SetLocalRect(rect);
    view->UI_Show(true);
    return view;
}

class TouchWindow : public DockingTest
{
protected:
    TouchWindow()
    {
        // The workspace has to be replaced before the creator is registered, since creators belong
        // to one workspace. A test that calls Restart again, as the splitter test does, has to
        // register the creator anew if it wants to pin.
        Restart(std::make_unique<TouchWorkspace>());
        // The workspace takes ownership of the raw pointer.
        workspace->RegisterTabCreator(new BarCreator);
    }

    // Casting to a reference throws std::bad_cast if the main window is not a touch window, so a
    // wrong setup fails here and not later through a null pointer.
    TouchTopLevelWindow& Window() const { return dynamic_cast<TouchTopLevelWindow&>(MainWindow()); }

    /// A shown container of 200 x 100, frame included.
    intrusive_ptr<UI_TouchContainer> Open(InsertionType side, signed char flags = 0, std::u16string name = u"Box") const
    {
        auto const made = Window().CreateTouchContainer(
            {.flags = flags, .borderWidth = 2, .name = std::move(name), .insertionType = side});
        // The border takes 2 pixels on each edge: 196 + 4 = 200 and 96 + 4 = 100.
        made->GetClientContainer()->ChildPushBack(ShownView({0, 0, 196, 96}));
        made->DisplayContainer(true, nullptr);
        made->Relayout();
        Settle();
        // The returned pointer takes its own reference before the local one is dropped.
        return dynamic_cast<UI_TouchContainer*>(made.get());
    }

    static constexpr signed char kPinned = UI_TouchContainer::kPinned;
    static constexpr signed char kPersistent = UI_TouchContainer::kPersistentWhenUnpinned;
};

// Containers touch their side from within and are centred along it. The top one starts at x = 1400
// - 100 = 1300, the right one at x = 2000 - 200 = 1800 and y = 500 - 50 = 450.
TEST_F(TouchWindow, AContainerOpensBesideTheMiddleOfItsSideAndFollowsTheWindow)
{
    Build("[A]");
    std::pair<InsertionType, RectT<int>> const cases[] = {{InsertionType::kTop, {1300, 100, 200, 100}},
                                                          {InsertionType::kLeft, {800, 450, 200, 100}},
                                                          {InsertionType::kBottom, {1300, 800, 200, 100}},
                                                          {InsertionType::kRight, {1800, 450, 200, 100}}};
    // Outlives the loop because the checks after it use the last container, the one on the right.
    intrusive_ptr<UI_TouchContainer> container;
    for (auto const& [side, rect] : cases)
    {
        container = Open(side);
        EXPECT_TRUE(container->UI_IsVisible());
        EXPECT_EQ(container->UI_GetGlobalRect(), rect);
    }

    // The window now ends at x = 1800 and y = 700, so the container goes to x = 1800 - 200 = 1600
    // and y = 400 - 50 = 350.
    appWindow->resize(1000, 600);
    Settle();
    EXPECT_EQ(container->UI_GetGlobalRect(), RectT<int>(1600, 350, 200, 100));
    Window().UI_Move(Window().UI_GetGlobalStructureRect().Origin() + PointT<int>(30, 40));
    EXPECT_EQ(container->UI_GetGlobalRect(), RectT<int>(1630, 390, 200, 100));
}

TEST_F(TouchWindow, APopupSlidesIntoTheWindowUntilTheHostPositionsIt)
{
    auto const container = Open(InsertionType::kBottom);
    // From this anchor a popup of 200 x 100 would stick out of the window, so it is pushed back to
    // x = 2000 - 200 = 1800 and y = 900 - 100 = 800.
    container->SetGlobalAnchorPosition({1990, 900}, /*relayout=*/true);
    EXPECT_EQ(container->UI_GetGlobalRect().Origin(), PointT<int>(1800, 800));
    // An explicit position is taken as it stands, even beyond the window's right edge, until
    // RestoreToDefault brings back the anchored place.
    container->UI_SetPosition({2100, 50});
    EXPECT_EQ(container->UI_GetGlobalRect().Origin(), PointT<int>(2100, 50));
    container->RestoreToDefault();
    EXPECT_EQ(container->UI_GetGlobalRect().Origin(), PointT<int>(1800, 800));
}

TEST_F(TouchWindow, AContainerFollowsItsContentDownToItsMinimum)
{
    auto const container = Open(InsertionType::kLeft);
    EXPECT_TRUE(container->SetProperty("MinWidth", 50.F));
    EXPECT_TRUE(container->SetProperty("MinHeight", 40.F));
    // Values must be held as float and names match by case. Both calls are refused, and the
    // minimum height stays at 40.
    EXPECT_FALSE(container->SetProperty("MinHeight", 80));
    EXPECT_FALSE(container->SetProperty("minwidth", 80.F));
    boost::any value;
    // The type held by the caller's value matters: an empty one is turned away, one that already
    // holds a float is filled in.
    EXPECT_FALSE(container->GetProperty("MinHeight", value));
    value = 0.F;
    EXPECT_TRUE(container->GetProperty("MinHeight", value));
    EXPECT_EQ(boost::any_cast<float>(value), 40);

    auto const client = container->GetClientContainer();
    // The new view ends at x = 100 + 200 = 300 while the first still sets the height of 96, so the
    // border brings the container to 304 x 100.
    client->ChildPushBack(ShownView({100, 0, 200, 20}));
    EXPECT_EQ(container->UI_GetLocalRect().Size(), PointT<int>(304, 100));
    // Without content the minimum takes over. It applies to the client area, not to the outer
    // frame, hence 50 x 40 at the border's offset of 2.
    client->DeleteChildren();
    EXPECT_EQ(client->UI_GetLocalRect(/*inParent=*/true), RectT<int>(2, 2, 50, 40));

    // Once detached, the client keeps the rectangle it is given, though 9 x 10 is below both
    // minimums.
    client->UI_SetParent(nullptr);
    client->UI_SetLocalRect({7, 8, 9, 10});
    EXPECT_EQ(client->UI_GetLocalRect(/*inParent=*/true), RectT<int>(7, 8, 9, 10));
}

TEST_F(TouchWindow, LayingOutAgainChangesNothingAtAnyScale)
{
    for (float const scale : {1.F, 1.25F, 1.5F})
    {
        UI_NodeManager::Get().SetScaleFactor(scale);
        for (signed char const flags : {kPersistent, kPinned})
        {
            auto const container = Open(InsertionType::kTop, flags);
            // The strip lies between the border and the client area, so the client starts at 2 +
            // 21 = 23 and the whole height is 2 + 21 + 96 + 2 = 121.
            container->GetTileStrip().ChildPushBack(ShownView({0, 0, 40, 21}));
            // Repeated passes would show a rounding error that adds up at a fractional scale.
            for (int i = 0; i < 4; ++i)
            {
                container->Relayout();
                EXPECT_EQ(container->GetClientContainer()->UI_GetLocalRect(/*inParent=*/true).y, 23);
                EXPECT_EQ(container->UI_GetLocalRect().height, 121) << "at scale " << scale;
            }
            Window().RemoveTouchContainer(container);
        }
    }
}

TEST_F(TouchWindow, AFingerOutsideDismissesThePopupsThatAreNotPersistent)
{
    Build("V([A] [B])");
    auto const persistent = Open(InsertionType::kTop, kPersistent);
    auto const first = Open(InsertionType::kLeft);
    auto const second = Open(InsertionType::kRight);
    std::vector<bool> told;
    kivcore::utility::SlotList<void(bool)> slot;
    // Connected after the containers were opened, so the list holds later notifications alone.
    first->UI_InstallVisibiltyChangedNotifyFunction(ConnectSlot(slot, [&](bool shown) { told.push_back(shown); }));

    // Popups stack in the order they were opened. A press in the upper one spares the one below,
    // while a press in the lower one closes the one above.
    finger.Click(CenterOf(*second));
    EXPECT_TRUE(first->UI_IsVisible()) << "the second was opened over the first";
    finger.Click(CenterOf(*first));
    EXPECT_FALSE(second->UI_IsVisible());
    EXPECT_EQ(Window().GetTopPopupContainer(), first->GetPopup());

    // Showing a container that is already open notifies with true once more, which is the first
    // entry in the list. It also makes A the launcher.
    first->DisplayContainer(true, &PanelOf("A"));
    finger.Click(CenterOf(PanelOf("A")));
    EXPECT_TRUE(first->UI_IsVisible()) << "a press on the launcher is the launcher's";
    // B is neither the popup nor its launcher, so the press closes the popup and still goes
    // through to focus B. The persistent container stays visible but does not count as a top
    // popup.
    finger.Click(CenterOf(PanelOf("B")));
    EXPECT_THAT(told, ElementsAre(true, false));
    EXPECT_EQ(FocusedTab(), "B");
    EXPECT_EQ(Window().GetTopPopupContainer(), nullptr);
    EXPECT_TRUE(persistent->UI_IsVisible());
}

TEST_F(TouchWindow, PinningTradesThePopupForABar)
{
    Build("[A]");
    auto const outer = Open(InsertionType::kLeft, kPinned);
    auto const container = Open(InsertionType::kLeft);
    // A reference of the test's own, so that the popup can still be asked after pinning has put it
    // out of use.
    intrusive_ptr<TouchTopLevelWindow::Popup> const popup = container->GetPopup();

    // The new bar goes inside the one pinned before it: the outer bar covers x 800 to 1000, this
    // one 1000 to 1200, and A starts at 1200.
    container->SetIsPinned(true);
    EXPECT_FALSE(popup->UI_IsShown());
    EXPECT_EQ(Window().GetTopPopupContainer(), nullptr);
    EXPECT_EQ(container->UI_GetGlobalRect(), RectT<int>(1000, 100, 200, 800));
    EXPECT_EQ(RectOf("A").x, 1200);

    container->SetIsPinned(false);
    container->DisplayContainer(true, nullptr);
    EXPECT_TRUE(outer->UI_IsVisible());
    EXPECT_EQ(RectOf("A").x, 1000);
    EXPECT_EQ(Window().GetTopPopupContainer(), container->GetPopup());
    container->SetIsPersistent(true);
    EXPECT_EQ(Window().GetTopPopupContainer(), nullptr);
}

TEST_F(TouchWindow, RemovingAContainerTakesOnlyItsOwnNameAndPopup)
{
    auto const first = Open(InsertionType::kLeft);
    auto const second = Open(InsertionType::kRight, kPersistent);
    // The test keeps the container itself referenced, so if the popup dies, the removal has
    // released it and not the container's destruction.
    kivui::WeakRef<TouchTopLevelWindow::Popup> const popup(first->GetPopup());

    // Both containers are called Box. Removal has to go by the container and not by the name
    // alone, or the second could no longer be found.
    Window().RemoveTouchContainer(first);
    EXPECT_FALSE(popup);
    EXPECT_EQ(Window().GetTouchContainer(u"Box"), second);
    Window().RemoveTouchContainer(second);
    EXPECT_EQ(Window().GetTouchContainer(u"Box"), nullptr);
}

TEST_F(TouchWindow, ContainersMoveToAnotherWindowWithTheirBarsAndPopups)
{
    Build("[A]");
    Register("S", {.snapSizes = {{30, 30}}, .borderElement = true});
    Window().SetStaticElement("S", InsertionType::kLeft, /*relayout=*/true);
    auto const pinned = Open(InsertionType::kLeft, kPinned, u"Pinned");
    auto const floating = Open(InsertionType::kRight, 0, u"Floating");
    RectT<int> const rect(100, 200, 600, 500);
    // Created without the main touch role, so the lookup further down proves that the role passes
    // over together with the containers.
    auto const other = MakeRef<TouchTopLevelWindow>(workspace.get(), /*interim=*/false, &rect, nullptr,
                                                    /*mainTouch=*/false, /*constructNow=*/true);
    workspace->ChildPushBack(other);
    other->UI_Show(true);

    // Moving to the same window or to null has to leave the containers where they are.
    Window().ReparentAllTouchContainersTo(&Window());
    Window().ReparentAllTouchContainersTo(nullptr);
    EXPECT_EQ(Window().GetTouchContainer(u"Pinned"), pinned);

    Window().ReparentAllTouchContainersTo(other);
    EXPECT_EQ(WorkspaceUtils::FindMainTouchTopLevelWindow(), other);
    EXPECT_EQ(Window().GetTouchContainer(u"Pinned"), nullptr);
    EXPECT_EQ(other->GetTopPopupContainer(), floating->GetPopup());
    EXPECT_EQ(pinned->UI_GetGlobalRect().Origin(), other->UI_GetGlobalRect().Origin());
    EXPECT_EQ(floating->UI_GetGlobalRect().Right(), other->UI_GetGlobalRect().Right());
    // The static bar stays behind: A still gives way to its 30 pixels, but no longer to the 200 of
    // the pinned container.
    EXPECT_EQ(RectOf("A").x, kMainRect.x + 30);

    Window().RemoveStaticElement(InsertionType::kLeft, /*relayout=*/true);
    EXPECT_EQ(RectOf("A").x, kMainRect.x);
}

TEST_F(TouchWindow, UndockingOneOfSeveralBarsOnASideLeavesTheOthers)
{
    Build("[A]");
    for (char const* const type : {"S", "T"})
    {
        Register(type, {.snapSizes = {{300, 30}}, .borderElement = true, .rippable = true});
        Window().SetStaticElement(type, InsertionType::kTop, /*relayout=*/true);
    }
    // A type may appear more than once on a side. S, T and S again take 3 x 30 = 90 pixels.
    TabPanel const* const inner = Window().SetStaticElement("S", InsertionType::kTop, /*relayout=*/true);
    EXPECT_EQ(RectOf("A").y, kMainRect.y + 90);

    dynamic_cast<TablessWorkspaceFrame&>(*inner->GetFrame()).Undock({}, /*startDrag=*/false);
    EXPECT_FALSE(inner->GetFrame()->GetTopLevelWindow()->IsMain());
    EXPECT_EQ(RectOf("A").y, kMainRect.y + 60);
    // Of the S and T that are left, the query answers with the one placed first.
    EXPECT_EQ(Window().GetStaticElement(InsertionType::kTop)->GetTabType(), "S");
}

TEST_F(TouchWindow, PinnedContainersStayThroughAWorkspaceSwitch)
{
    Register("S", {.snapSizes = {{30, 30}}, .borderElement = true});
    Build("V([A] [B])");
    auto const pinned = Open(InsertionType::kBottom, kPinned);
    // Although set after the container was pinned, the static bar takes the outer 30 pixels and
    // the container sits above it.
    Window().SetStaticElement("S", InsertionType::kBottom, /*relayout=*/true);
    kivcore::proplist::PropList data;
    SaveWorkspace(*workspace, data, u"Touch");
    Close("B");

    // The second round restores over a layout that is already restored, which would reveal bars
    // that get lost or doubled.
    for (int i = 0; i < 2; ++i)
        RestoreWorkspace(*workspace, data, /*applyMainPlacement=*/false, /*restoreMaximized=*/true,
                         /*forceRelayout=*/true);
    EXPECT_EQ(Arrangement(), "V([A] [B])");
    EXPECT_TRUE(pinned->UI_IsVisible());
    EXPECT_EQ(Window().GetStaticElement(InsertionType::kBottom)->GetTabType(), "S");
    EXPECT_EQ(RectOf("A").height, kMainRect.height - 100 - 30);
    EXPECT_EQ(pinned->UI_GetGlobalRect().Bottom(), kMainRect.Bottom() - 30);
}

TEST_F(TouchWindow, AFingerGrabsASplitterFromFurtherAwayThanAPen)
{
    // The first entry of the list below spells out the type so that the loop can deduce it; the
    // other braces convert to it.
    struct Case
    {
        float scale;
        Pointer* pointer;
        int distance;
        bool grabs;
    };
    // The gap's last column is 1 pixel right of the middle; a pen reaches 3 pixels beyond it and a finger 4. At a
    // scale of 1.25 the gap reaches 1 pixel further, the pen 4 and the finger 5 beyond it.
    for (auto const& [scale, pointer, distance, grabs] : {Case{1, &pen, 4, true},
                                                          {1, &pen, 5, false},
                                                          {1, &pen, 6, false},
                                                          {1, &finger, 5, true},
                                                          {1, &finger, 6, false},
                                                          {1, &finger, 7, false},
                                                          {1.25F, &pen, 6, true},
                                                          {1.25F, &pen, 7, false},
                                                          {1.25F, &finger, 7, true},
                                                          {1.25F, &finger, 8, false}})
    {
        // A drag that succeeds moves the splitter, so each case needs a fresh layout.
        Restart(std::make_unique<TouchWorkspace>());
        UI_NodeManager::Get().SetScaleFactor(scale);
        Build("V([A] [B])");
        int const width = RectOf("A").width;
        PointT<int> const press = BarBetween("A", "B") + PointT<int>(distance, 0);
        pointer->Drag(press, press + PointT<int>(100, 0));
        // A caught splitter widens A by roughly the 100 pixels of the drag, while a press that
        // misses leaves the width alone.
        EXPECT_EQ(RectOf("A").width > width + 90, grabs) << distance << " at scale " << scale;
        EXPECT_EQ(workspace->GetTracker(), nullptr);
    }
}

TEST_F(TouchWindow, AFingerDragsATabAndScrollsAStack)
{
    // Two panels of 600 need 1200 pixels in a window 800 high, which gives the stack something to
    // scroll.
    for (char const* const type : {"C", "D"})
        Register(type, {.dimensions = {{TabPanelDimension{}, 600}}});
    Build("V([A B] {C D})");
    dynamic_cast<StackedWorkspaceFrame&>(GroupOf("C")).ToggleAllChildren(/*open=*/true);

    int const top = PanelOf("C").UI_GetGlobalRect().y;
    finger.Drag(CenterOf(PanelOf("C")), CenterOf(PanelOf("C")) - PointT<int>(0, 160));
    EXPECT_EQ(PanelOf("C").UI_GetGlobalRect().y, top - 160);

    finger.Drag(TabOf("B"), ZoneOf("A", DropType::kBottom));
    EXPECT_EQ(Arrangement(), "V(H([A] [B]) {C D})");
}

TEST_F(TouchWindow, ThePostureReachesTheKeyboardManagerWhichLiftsACoveredWindow)
{
    using namespace kivui::ui::touch;
    OS_TouchKeyboardManager& manager = *OS_TouchKeyboardManager::Get();
    // Despite the setting's name, true goes with a physical keyboard and false with none. Settings
    // of another name are ignored.
    UI_NodeManager::Get().BroadcastSettingChange(kSlateModeSetting, false);
    UI_NodeManager::Get().BroadcastSettingChange("Other", true);
    EXPECT_FALSE(manager.HasPhysicalKeyboard());
    UI_NodeManager::Get().BroadcastSettingChange(kSlateModeSetting, true);
    EXPECT_TRUE(manager.HasPhysicalKeyboard());

    auto const container = Open(InsertionType::kBottom);
    // The keyboard's top edge is at y = 700, so the container, which ended at 900, is lifted by
    // 200 and comes down again when the keyboard hides.
    manager.UI_HandleTouchKeyboardChange(/*shown=*/true, container, {0, 700, 2560, 740});
    EXPECT_EQ(container->UI_GetGlobalRect().Bottom(), 700);
    manager.UI_HandleTouchKeyboardChange(/*shown=*/false, container, {});
    EXPECT_EQ(container->UI_GetGlobalRect().Bottom(), 900);
}

} // namespace
} // namespace test
