/*
 * Builds arrangements of windows, groups and tabs from short text, saves them to a property list,
 * and checks what comes back when the list is restored. Many tests edit the list between Save and
 * Restore, so the stored keys themselves are part of what is checked. Restart stands for a new run
 * of the program; without it, Restore meets live panels and has to reuse or orphan them. The event
 * log of the test workspace shows the order in which the host hears of this. The RemovedWindows
 * tests do the same for the records of windows that were closed with their data kept.
 */
#include "savedworkspaces/SavedTest.h"

#include <kivworkspace/panelgroups/StackedWorkspaceFrame.h>
#include <kivworkspace/panelgroups/TablessWorkspaceFrame.h>

#include <kivui/utility/MonitorInfo.h>

namespace test {
namespace {

using testing::ElementsAre;
using Strings = std::vector<std::string>;
using LayoutData = LayoutTest;

// Windows are separated by " | ", V and H are splits, square brackets hold a tabbed group and
// braces a stacked one. The name with umlauts takes non-ASCII text through the XML.
constexpr char kRich[] = "V([A B] {D E F}) | [Größe I] | V([J] [K])";
// A window's outermost Splitter holds its content in Sub1. A split adds "/Splitter" to this path,
// while a window with a single group has "/Frame" right here.
std::string const kRoot = "TopLevelFrame-0/Splitter/Sub1";

TEST_F(LayoutData, ARichArrangementComesBackTheSameInANewRunAndInTheSameOne)
{
    BuildRichArrangement();
    ASSERT_EQ(Arrangement(), kRich);
    // The rectangles are copied now because the restart below replaces the windows they are read
    // from.
    RectT<int> const groupRect = RectOf("A");
    RectT<int> const floatingRect = WindowOf("J").UI_GetGlobalStructureRect();
    // The data goes through XML text and back, so escaping and the formatting of numbers are
    // tested along with the layout.
    std::string const xml = Save().OutputAsXMLFragment();
    PropList data;
    kivcore::proplist::utils::ReadPropList(xml, data);

    Restart();
    // The first pass creates the panels in a fresh workspace; the second finds them alive and has
    // to end in the same state.
    for (int pass = 0; pass < 2; ++pass)
    {
        Restore(data);
        ExpectSoundArrangement();
        EXPECT_EQ(Arrangement(), kRich);
        EXPECT_EQ(RectOf("A"), groupRect);
        EXPECT_EQ(WindowOf("J").UI_GetGlobalStructureRect(), floatingRect);
        EXPECT_EQ(FocusedTab(), "B");
        EXPECT_EQ(MainWindow().GetHiddenFrames().size(), 1u);
        // Saving again gives the identical text, so neither pass drops or adds a value.
        EXPECT_EQ(Save().OutputAsXMLFragment(), xml);
    }
}

TEST_F(LayoutData, ClosedPanelsReturnToTheirPlacesWithTheirStateAfterARestart)
{
    BuildRichArrangement();
    PropList const data = Save();
    Restart();
    Restore(data);

    // Closed panels that are kept alive are brought back by the panel, the others by their type
    // name.
    EXPECT_TRUE(GroupOf("A").ReanimateTab(FindHiddenPanel("Hides")));
    EXPECT_TRUE(GroupOf("A").ReanimateTab("C"));
    EXPECT_TRUE(MainWindow().ReanimateFrame("G"));
    EXPECT_TRUE(MainWindow().ReanimateFrame(FindHiddenPanel("Hides2")));
    // H belongs to the group of Hides2, so that group has to be back on screen before H can be
    // added to it. The same goes for window L and its tab Kept below.
    EXPECT_TRUE(GroupOf("Hides2").ReanimateTab("H"));
    EXPECT_TRUE(workspace->ReanimateWindow("L"));
    EXPECT_TRUE(GroupOf("L").ReanimateTab(FindHiddenPanel("Kept")));

    EXPECT_EQ(Arrangement(), "V([A B Hides C] H({D E F} [G] [Hides2 H])) | [Größe I] | V([J] [K]) | [L Kept]");
    // The saved texts contain markup characters and non-ASCII letters, so a state that is not
    // escaped correctly would not compare equal.
    for (std::string const type : {"Hides", "C", "G", "Hides2", "H", "L", "Kept"})
        EXPECT_EQ(PanelOf(type).text, "<état & 状態> " + type);
}

TEST_F(LayoutData, TheStoredKeysAreThoseThatExistingFilesUse)
{
    BuildRichArrangement();
    // MaxFramePath is written for the main window because a group is maximized in it; the second
    // window has no such key.
    MainWindow().GetLayoutManager()->SetMaximizedFrame(GroupOf("D").GetLMFrame());
    PropList data = Save();
    auto const keys = [&](std::string const& path) { return At(data, path).GetKeys(); };

    // ElementsAre compares the order of the keys as well as their names, so moving a key fails
    // here too.
    EXPECT_THAT(data.GetKeys(), ElementsAre("KIV_Wrkspce", "UserName", "MonitorInfo", "TopLevelFrame-0",
                                            "TopLevelFrame-1", "TopLevelFrame-2", "SerCfgMax", "WSInstanceData"));
    EXPECT_THAT(keys("TopLevelFrame-0"),
                ElementsAre("SzPos", "WinState", "MaxFramePath", "Splitter", "HasToolBar", "ToolBarTabType",
                            "ToolBarMinimized", "HasLeftBar", "HasRightBar", "HasStatBar", "StatBarTabType"));
    EXPECT_THAT(keys("TopLevelFrame-1"),
                ElementsAre("SzPos", "Splitter", "HasToolBar", "HasLeftBar", "HasRightBar", "HasStatBar"));
    EXPECT_THAT(keys(kRoot + "/Splitter"), ElementsAre("Orient", "Place", "Sub1Vis", "Sub2Vis", "Sub1", "Sub2"));
    EXPECT_THAT(keys(kRoot + "/Splitter/Sub1/Frame"),
                ElementsAre("Vis", "CurrTab", "TabIDs", "VisTabState-0", "VisTabState-1", "HidTabState-0",
                            "HidTabState-1", "ReanimTabs", "StackedViewFlags"));
    EXPECT_THAT(keys(kRoot + "/Splitter/Sub2/Splitter/Sub1/Splitter/Sub1/Frame"),
                testing::IsSupersetOf({"StackedViewOpen", "StackedViewClientHeights"}));
    // A group whose tabs are closed keeps its place as a FrameProxy. It has hidden tab states but
    // neither a visible one nor a current tab.
    EXPECT_THAT(keys(kRoot + "/Splitter/Sub2/Splitter/Sub2/FrameProxy"),
                ElementsAre("HidTabState-0", "HidTabState-1", "TabIDs"));
    EXPECT_THAT(keys("WSInstanceData"), ElementsAre("FrameReanim-0", "FrameReanimMax"));
    EXPECT_THAT(keys("WSInstanceData/FrameReanim-0"), ElementsAre("RemovedTabs", "WinSerData", "HiddenTabs"));

    EXPECT_EQ(data.GetValueOr("KIV_Wrkspce", std::string()), "1.2");
    // One digit for each splitter on the way down, 0 for Sub1 and 1 for Sub2. D lies under Sub1,
    // Sub2, Sub1, Sub1, which gives "0100".
    EXPECT_EQ(At(data, "TopLevelFrame-0").GetValueOr("MaxFramePath", std::string()), "0100");
    EXPECT_THAT(At(data, kRoot + "/Splitter/Sub1/Frame").GetValueOr("ReanimTabs", Strings()),
                ElementsAre("Hides", "C"));
}

TEST_F(LayoutData, LivePanelsAreReusedAndTheRestAreOrphaned)
{
    Build("[Hides A] | [B]");
    PropList const data = Save();
    Restart();
    Build("V([B X Hides] [Y]) | [A] | [Z]");
    // Holding references keeps the panels alive, so an equal address later really means the same
    // panel and not a new one in reused memory.
    intrusive_ptr<TabPanel> const a = &PanelOf("A"), b = &PanelOf("B"), hidden = &PanelOf("Hides");
    // The closed panel is hidden but alive, and the restore has to find it as well as those on
    // screen.
    Close("Hides");
    workspace->events.clear();

    Restore(data);

    EXPECT_EQ(Arrangement(), "[Hides A] | [B]");
    EXPECT_EQ(&PanelOf("A"), a);
    EXPECT_EQ(&PanelOf("B"), b);
    EXPECT_EQ(&PanelOf("Hides"), hidden);
    // The host hears PreOrphaning for the three unused panels before the first of them is
    // orphaned.
    EXPECT_THAT(workspace->events, ElementsAre("RestoreBegin", "PreOrphaning X", "PreOrphaning Y", "PreOrphaning Z",
                                               "Orphaning X", "Orphaning Y", "Orphaning Z", "RestoreEnd"));
    // A window emptied by a restore leaves no record to reopen it from, unlike one that was
    // removed with its data kept.
    EXPECT_FALSE(workspace->CanReanimateWindow("Z"));
}

TEST_F(LayoutData, AReusedPanelWhoseTabSavedNoStateIsHandedAnEmptyOne)
{
    Build("V([A B] [C]) | [D]");
    PanelOf("C").text = "saved";
    PropList data = Save();
    PropList& group = At(data, kRoot + "/Splitter/Sub1/Frame");
    // A has no state at all, B a broken one and D an empty one. C keeps its good state, to show
    // that the damage does not spread within the window.
    group.RemoveKey("VisTabState-0");
    group.SetValue("VisTabState-1", "<cut sho");
    At(data, "TopLevelFrame-1/Splitter/Sub1/Frame").SetValue("VisTabState-0", "");
    for (std::string const type : {"A", "B", "C", "D"})
        PanelOf(type).text = "from the workspace before";
    intrusive_ptr<TabPanel> const a = &PanelOf("A");

    Restore(data);

    EXPECT_EQ(&PanelOf("A"), a);
    // Without the empty state, a reused panel would go on showing the text of the workspace
    // before.
    for (std::string const type : {"A", "B", "D"})
        EXPECT_EQ(PanelOf(type).text, "") << type;
    EXPECT_EQ(PanelOf("C").text, "saved");
}

TEST_F(LayoutData, RefusedDataChangesNothing)
{
    Build("V([A] [B]) | [C]");
    PropList const good = Save();
    // Adds 300 levels of Splitter and Sub1 below the root. The vector only serves to count the
    // rounds.
    auto const nestTooDeep = [](PropList& data) {
        for (PropList* element = &At(data, kRoot); int level [[maybe_unused]] : std::vector<int>(300))
            element = &element->NewSubList("Splitter").NewSubList("Sub1");
    };
    struct
    {
        std::function<void(PropList&)> damage;
        // Most cases expect this default; the wrong version names its own error. That version is
        // "1.2" with a space behind it, so a near match is refused as well.
        WorkspaceError error = WorkspaceError::kInvalidWorkspace;
    } const cases[] = {
        {[](PropList& data) { data.RemoveKey("KIV_Wrkspce"); }},
        {[](PropList& data) { data.SetValue("KIV_Wrkspce", "1.2 "); }, WorkspaceError::kIncompatibleVersion},
        {[](PropList& data) { data.SetValue("SerCfgMax", -1); }},
        {[](PropList& data) { data.RemoveKey("TopLevelFrame-0"); }},
        {[](PropList& data) { At(data, "TopLevelFrame-1").RemoveKey("Splitter"); }},
        {[](PropList& data) {
            // A placement consists of four numbers: left, top, width and height.
            At(data, "TopLevelFrame-1").SetValue("SzPos", std::vector{1, 2, 3});
        }},
        {[](PropList& data) { At(data, "TopLevelFrame-1/Splitter").NewSubList("Sub2"); }},
        {nestTooDeep}};

    for (auto const& [damage, error] : cases)
    {
        PropList data = good;
        damage(data);
        EXPECT_THAT([&] { Restore(data); }, Raises(error));
        // An equal save shows that the refusal came before the screen was touched: the first
        // window has not been rebuilt although the damage is in the second.
        EXPECT_EQ(Save(), good);
        // RestoreBegin has no RestoreEnd after it, and no panel was announced as an orphan.
        EXPECT_THAT(workspace->TakeEvents(), ElementsAre("RestoreBegin"));
    }
}

TEST_F(LayoutData, WildValuesAreBroughtIntoRange)
{
    Build("V([A B C] [D]) | [E]");
    PanelOf("A").text = "saved";
    PropList data = Save();
    // The live text differs from the saved one, so the empty text expected below can come from
    // neither.
    PanelOf("A").text = "live";
    // Both counts claim far more entries than the data holds. The restore still has to end, with
    // the two windows that exist.
    data.SetValue("SerCfgMax", INT_MAX);
    At(data, "WSInstanceData").SetValue("FrameReanimMax", INT_MAX);
    // Left plus width would overflow an int here, and the height is negative.
    At(data, "TopLevelFrame-1").SetValue("SzPos", std::vector{INT_MAX, INT_MIN, INT_MAX, -5});
    At(data, kRoot + "/Splitter").SetValue("Place", NAN);
    PropList& group = At(data, kRoot + "/Splitter/Sub1/Frame");
    group.SetValue("CurrTab", -1);
    group.SetValue("VisTabState-0", "<cut sho");
    // The three closed tabs meet three kinds of state: X a broken one, Y none and Z an empty one.
    // Only Z is kept, so an empty state counts as valid where a broken one does not.
    group.SetValue("ReanimTabs", Strings{"X", "Y", "Z"});
    group.SetValue("HidTabState-0", "<cut sho");
    group.SetValue("HidTabState-2", "");

    Restore(data);

    ExpectSoundArrangement();
    EXPECT_EQ(Arrangement(), "V([A B C] [D]) | [E]");
    EXPECT_EQ(FrontTabBeside("A"), "C");
    // NAN is no usable ratio, so the two groups share the space equally.
    EXPECT_EQ(RectOf("A").width, RectOf("D").width);
    EXPECT_EQ(PanelOf("A").text, "");
    EXPECT_THAT(GroupOf("A").GetRemovedTabs(), ElementsAre(TabData{"Z", ""}));
    RectT<int> const rect = WindowOf("E").UI_GetGlobalStructureRect();
    // The intersection with the monitor equals the window itself, so the window lies wholly on one
    // monitor.
    EXPECT_EQ(rect & workspace->KIV_GetMonitorInfo()->GetMonitorRectFromRect(rect), rect);
}

TEST_F(LayoutData, TabsOfTypesThatAreGoneLeaveNoEmptyGroupOrWindow)
{
    // After the two Close calls, the group of Y and the second window have a type that is gone as
    // their only visible tab.
    Build("V([X A] [Y B] [Z]) | [X Hides] | [C]");
    PanelOf("X").text = "of X";
    PanelOf("A").text = "of A";
    Close("B");
    Close("Hides");
    PropList const data = Save();
    Restart();
    // These types are still registered, but their creators now decline to make a panel.
    for (char const* type : {"X", "Y", "Z"})
        Register(type, {.declines = true});

    Restore(data);

    ExpectSoundArrangement();
    EXPECT_EQ(Arrangement(), "[A] | [C]");
    // X had the first state in this group. A still gets its own, so states stay with their tabs
    // when an earlier tab is dropped.
    EXPECT_EQ(PanelOf("A").text, "of A");
    // Hides was closed in a window that does not come back, so it has no place left and is
    // orphaned.
    EXPECT_THAT(workspace->events, testing::Contains("Orphaning Hides"));
    // B's group is not on screen, but its place was kept, so B returns beside A.
    EXPECT_TRUE(MainWindow().ReanimateFrame("B"));
    EXPECT_EQ(Arrangement(), "V([A] [B]) | [C]");
}

TEST_F(LayoutData, TheMaximizedGroupIsRestoredOnlyWhenAskedAndWhenThePathNamesOne)
{
    Build("V([A] H([B] [C]))");
    LayoutManager& layout = *MainWindow().GetLayoutManager();
    layout.SetMaximizedFrame(GroupOf("B").GetLMFrame());
    PropList data = Save();

    Restore(data, /*restoreMaximized=*/true);
    EXPECT_EQ(layout.GetMaximizedFrame(), GroupOf("B").GetLMFrame());
    EXPECT_FALSE(GroupOf("A").IsFrameShown());
    EXPECT_EQ(FocusedTab(), "B");

    Restore(data);
    EXPECT_FALSE(layout.HasMaximizedFrame());
    EXPECT_TRUE(GroupOf("A").IsFrameShown());

    // The valid path to B is "010". These are empty, stop at the inner split, go on below the
    // group, name a second side that the outermost splitter lacks, or contain no digit.
    for (char const* path : {"", "01", "0100", "1", "0x"})
    {
        At(data, "TopLevelFrame-0").SetValue("MaxFramePath", path);
        Restore(data, /*restoreMaximized=*/true);
        EXPECT_FALSE(layout.HasMaximizedFrame()) << path;
    }
}

TEST_F(LayoutData, TheMainWindowMovesOnlyWhenAsked)
{
    Build("V([A] [B])");
    RectT<int> const saved = MainWindow().UI_GetGlobalStructureRect();
    RectT<int> const moved(50, 60, 700, 500);
    PropList data = Save();
    MainWindow().UI_SetGlobalStructureRect(moved);

    RestoreWorkspace(*workspace, data, /*applyMainPlacement=*/false, false, false);
    EXPECT_EQ(MainWindow().UI_GetGlobalStructureRect(), moved);
    // The window keeps its size and the restored groups are fitted to it, not to the size in the
    // data.
    EXPECT_EQ(RectOf("A") | RectOf("B"), MainWindow().UI_GetGlobalRect());

    Restore(data);
    EXPECT_EQ(MainWindow().UI_GetGlobalStructureRect(), saved);

    SetMainWindowGlobalRect(data, moved);
    Restore(data);
    EXPECT_EQ(MainWindow().UI_GetGlobalStructureRect(), moved);

    data.RemoveKey("TopLevelFrame-0");
    EXPECT_THAT([&] { SetMainWindowGlobalRect(data, moved); }, Raises(WorkspaceError::kInvalidWorkspace));
}

TEST_F(LayoutData, WindowSizesAreStoredWithoutTheScale)
{
    auto& nodeManager = kivui::ui::UI_NodeManager::Get();
    nodeManager.SetScaleFactor(1.5f);
    Restart();
    Build("[A] | [B]");
    WindowOf("B").UI_SetGlobalStructureRect({30, 40, 1000, 700});
    PropList data = Save();
    // The position is stored as it is and the size is divided by the scale: 1000 / 1.5 gives 667
    // and 700 / 1.5 gives 467, both rounded.
    EXPECT_THAT(At(data, "TopLevelFrame-1").GetValueOr("SzPos", std::vector<int>()), ElementsAre(30, 40, 667, 467));

    nodeManager.SetScaleFactor(2);
    Restart();
    Restore(data);
    // At scale 2 the stored 667 and 467 become 1334 and 934, again with the position unchanged.
    EXPECT_EQ(WindowOf("B").UI_GetGlobalStructureRect(), RectT<int>(30, 40, 1334, 934));
}

TEST_F(LayoutData, StackedStateIsReadOnlyWhileStacksAreEnabledAndWhenItFits)
{
    Workspace::SetStackedTabPanelsEnabled(true);
    Build("{A B C}");
    PropList data = Save();
    PropList& group = At(data, kRoot + "/Frame");
    // The group is looked up anew at each call, because a restore may have replaced the frame.
    auto const stack = [&]() -> auto&
    {
        return dynamic_cast<StackedWorkspaceFrame&>(GroupOf("A"));
    };

    group.SetValue("StackedViewOpen", std::vector{true, false, true});
    group.SetValue("StackedViewClientHeights", std::vector{50u, 60u, 70u});
    Restore(data);
    EXPECT_FALSE(stack().GetStackedTabIsOpen(1));
    EXPECT_EQ(stack().GetStackedTabClientHeight(1), 60u);

    // Two entries for three tabs do not fit, so the list is ignored and tab 1 is open although its
    // entry says false.
    group.SetValue("StackedViewOpen", std::vector{true, false});
    Restore(data);
    EXPECT_TRUE(stack().GetStackedTabIsOpen(1));

    // Written as a signed number on purpose of the check below: it also reads back as an unsigned
    // one.
    group.SetValue("StackedViewFlags", 3);
    Restore(data);
    EXPECT_TRUE(stack().IsStackedSolo());
    EXPECT_EQ(group.GetValueOr("StackedViewFlags", 0u), 3u);

    group.SetValue("StackedViewFlags", 9u);
    Restore(data);
    EXPECT_EQ(Arrangement(), "[A B C]");

    group.SetValue("StackedViewFlags", 1u);
    Workspace::SetStackedTabPanelsEnabled(false);
    Restore(data);
    EXPECT_EQ(Arrangement(), "[A B C]");
    PropList again = Save();
    // With stacks disabled the flags are not written again, so saving turns the stack into a plain
    // group.
    EXPECT_FALSE(At(again, kRoot + "/Frame").HasKey("StackedViewFlags"));
}

TEST_F(LayoutData, BorderBarsComeBackAndABarsPanelCanBecomeATab)
{
    Build("[Bar]");
    PropList const asTab = Save();
    Build("[A]");
    MainWindow().SetStaticElement("Bar", InsertionType::kTop, /*relayout=*/true);
    MainWindow().SetStaticElement("L", InsertionType::kLeft, /*relayout=*/true);
    MainWindow().SetStaticElement("R", InsertionType::kRight, /*relayout=*/true);
    auto const bar = [&] { return dynamic_cast<TestBorderPanel*>(MainWindow().GetStaticElement(InsertionType::kTop)); };
    dynamic_cast<TablessWorkspaceFrame&>(*bar()->GetFrame()).SetIsMinimized(true);
    RectT<int> const rect = RectOf("A");
    // Visibility is compared with what it was before the restart, as the bar is minimized at this
    // point.
    bool const barShown = bar()->UI_IsShown();
    PropList const withBars = Save();

    Restart();
    Restore(withBars);
    ASSERT_TRUE(bar());
    EXPECT_TRUE(bar()->GetIsMinimized());
    EXPECT_EQ(bar()->UI_IsShown(), barShown);
    // The bars take their space from the groups, so an equal rectangle means that they came back
    // in their sizes.
    EXPECT_EQ(RectOf("A"), rect);
    EXPECT_EQ(Save(), withBars);

    intrusive_ptr<TestBorderPanel> const panel = bar();
    // This data has the bar's panel as an ordinary tab. The live panel moves from the border into
    // the group and reports the centre as its position.
    Restore(asTab);
    EXPECT_FALSE(MainWindow().HasStaticElement(InsertionType::kTop));
    EXPECT_EQ(&PanelOf("Bar"), panel);
    EXPECT_EQ(panel->GetBorderElementPosition(), InsertionType::kCentre);
}

TEST_F(LayoutData, RestoringInMidDragEndsTheDrag)
{
    Build("V([A B] [C])");
    PropList const data = Save();
    mouse.PressAt(TabOf("B"));
    mouse.MoveTo(kOutside);
    ASSERT_TRUE(workspace->GetTracker());

    Restore(data);
    // The button is released after the tracker is gone, so this must not drop B outside as a new
    // window.
    mouse.Release();

    EXPECT_FALSE(workspace->GetTracker());
    EXPECT_EQ(Arrangement(), "V([A B] [C])");
}

using RemovedWindows = LayoutTest;

TEST_F(RemovedWindows, AClosedWindowComesBackWhereItWasWithItsLivePanel)
{
    Build("[A] | V([Hides B] [C])");
    intrusive_ptr<TabPanel> const panel = &PanelOf("Hides");
    RectT<int> const rect = WindowOf("B").UI_GetGlobalStructureRect();
    PanelOf("C").text = "of C";
    workspace->RemoveWindow(&WindowOf("B"), /*keepData=*/true);
    // Saving and restoring takes the record of the removed window through the data before it is
    // used.
    Restore(Save());

    EXPECT_FALSE(workspace->ReanimateWindow("Z"));
    // The window opens with just this panel. C follows through its kept place, while B, which
    // nobody asks for, stays closed.
    EXPECT_TRUE(workspace->ReanimateWindow(panel));
    EXPECT_TRUE(WindowOf("Hides").ReanimateFrame("C"));

    EXPECT_EQ(Arrangement(), "[A] | V([Hides] [C])");
    EXPECT_EQ(&PanelOf("Hides"), panel);
    EXPECT_EQ(PanelOf("C").text, "of C");
    EXPECT_EQ(WindowOf("C").UI_GetGlobalStructureRect(), rect);
    // The record is used up once its window is open, so B can no longer bring back a window of its
    // own.
    EXPECT_FALSE(workspace->CanReanimateWindow("B"));
}

TEST_F(RemovedWindows, ARecordThatCannotOpenLeavesNoWindowAndKeepsItsPanels)
{
    Build("[A] | [Hides B]");
    intrusive_ptr<TabPanel> const panel = &PanelOf("Hides");
    workspace->RemoveWindow(&WindowOf("B"), /*keepData=*/true);
    PropList const good = Save();

    // The first layout is broken XML; the second is well-formed but describes no window.
    for (std::string const& layout : {std::string("<cut sho"), PropList().OutputAsXMLFragment()})
    {
        PropList data = good;
        At(data, "WSInstanceData/FrameReanim-0").SetValue("WinSerData", layout);
        Restore(data);
        EXPECT_FALSE(workspace->ReanimateWindow("B"));
        EXPECT_EQ(Arrangement(), "[A]");
    }

    Restore(good);
    Register("B", {.declines = true});
    EXPECT_FALSE(workspace->ReanimateWindow("B"));
    EXPECT_EQ(Arrangement(), "[A]");
    // The failed attempt for B did not use up the record, so the other panel can still open the
    // window.
    EXPECT_TRUE(workspace->ReanimateWindow(panel));
    EXPECT_EQ(Arrangement(), "[A] | [Hides]");
}

TEST_F(RemovedWindows, RecordsOutliveDataWithoutAnyAndGiveUpOnlyThePanelsItUses)
{
    Build("[Hides]");
    PropList data = Save();
    // Data without this list says nothing about removed windows, so the workspace keeps the
    // records it has.
    data.RemoveKey("WSInstanceData");
    Build("[A] | [Hides Hides2]");
    intrusive_ptr<TabPanel> const taken = &PanelOf("Hides"), kept = &PanelOf("Hides2");
    workspace->RemoveWindow(&WindowOf("Hides"), /*keepData=*/true);

    Restore(data);

    EXPECT_EQ(&PanelOf("Hides"), taken);
    // The restored layout took this panel out of the record; the one that it did not need stays
    // there and is not orphaned.
    EXPECT_FALSE(workspace->CanReanimateWindow(taken));
    EXPECT_THAT(workspace->events, testing::Not(testing::Contains("Orphaning Hides2")));
    EXPECT_TRUE(workspace->ReanimateWindow(kept));
    EXPECT_EQ(Arrangement(), "[Hides] | [Hides2]");
    ExpectSoundArrangement();
}

} // namespace
} // namespace test
