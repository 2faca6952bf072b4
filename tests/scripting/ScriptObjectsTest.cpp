/*
 * Runs short scripts in the application and checks what they print, which popups they put up and
 * which control an overlay points at. Run is the centre: it turns the event loop until the script
 * ends and calls back at each print, so a test can look at the screen while the overlay is still
 * there. TargetOf builds on that to turn a control path into the node it finds. Once Run has
 * returned, only the printed lines are left to check.
 */
#include "support/docking/PanelTest.h"

#include <kivworkspace/panels/ConsolePanel.h>
#include <kivworkspace/panels/UI_ExtensionHostPopup.h>
#include <kivworkspace/scripting/IndicatorOverlay.h>

#include <kivcore/utility/Strings.h>
#include <kivscripting/ScriptRunner.h>
#include <kivui/controls/UI_StaticText.h>

namespace test {
namespace {

using namespace kivworkspace::sharedui;
using kivui::ui::UI_Node;
using testing::ElementsAre;
using testing::IsEmpty;
using Side = UI_ExtensionHostPopup::AnchorType;

class ScriptObjects : public PanelTest
{
protected:
    ScriptObjects() { kivworkspace::scripting::SetDrawSupplierProvider(quelm::GetOSSupplier); }

    /// Answers what the script printed. It waits in each `print` while `atPrint` looks at the screen.
    std::vector<std::string> Run(
        std::string const& source, std::function<void()> const& atPrint = [] {})
    {
        // The callbacks write to these two locals by reference, so the function must not return
        // before the script has finished.
        std::vector<std::string> lines;
        bool finished = false;
        kivscripting::ScriptRunner const runner(source, {[&](std::u16string const& line) {
                                                             // The line is stored before atPrint runs, so it is
                                                             // kept whatever the callback then does to the
                                                             // windows.
                                                             lines.push_back(kivcore::utility::UTF16to8(line));
                                                             atPrint();
                                                         },
                                                         [&](auto const& error) {
                                                             // The message is read only when the check fails,
                                                             // that is when there is an error, so a null error is
                                                             // never dereferenced. An uncaught error fails the
                                                             // test but still ends the wait below.
                                                             EXPECT_FALSE(error)
                                                                 << testing::PrintToString(error->message);
                                                             finished = true;
                                                         }});
        RunLoopUntil([&] { return finished; });
        return lines;
    }

    // Searches the windows of the whole application, not just the main window, and answers an
    // empty list when no overlay is showing.
    static std::vector<UI_ExtensionHostPopup*> Popups()
    {
        std::vector<UI_ExtensionHostPopup*> popups;
        for (auto const& window : kivui::ui::OS_Window::UI_EnumerateAllWindows())
            std::ranges::copy(NodesOf<UI_ExtensionHostPopup>(*window), std::back_inserter(popups));
        return popups;
    }

    // The local reference ends with the call, so the control returned lives only as long as the
    // parent keeps it as a child.
    static UI_Node& AddControl(UI_Node& parent, std::string const& id, RectT<int> const& rect)
    {
        auto const control = kivui::MakeRef<kivui::ui::UI_SubView>();
        control->UI_SetNodeID(id);
        control->UI_SetLocalRect(rect);
        control->UI_Show(true);
        parent.ChildPushBack(control);
        return *control;
    }

    /// The control whose right edge an overlay for the path points at; null when the script cannot make one.
    UI_Node const* TargetOf(std::string const& path)
    {
        // Stays null when the constructor or show() throws: the script swallows the exception and
        // never reaches print, so the callback does not run.
        UI_Node const* target = nullptr;
        // The path is pasted between single quotes and must not contain one itself. Side 0 is the
        // right edge.
        Run("try { new IndicatorOverlay('" + path + "', 0).show(); print() } catch (e) {}", [&] {
            // The anchor lies on the right edge, which is already outside the control, so the
            // search starts one unit further left. A control at x = 10 with width 30 has its
            // anchor at 40 and is looked up at 39.
            PointT<float> const inside = Popups().at(0)->GetGlobalAnchorPosition() - PointT<float>(1, 0);
            target = MainWindow().UI_FindNodeAt(MainWindow().UI_GlobalToLocalF(inside));
        });
        return target;
    }
};

TEST_F(ScriptObjects, AnOverlayPointsAtAControlFromEachSide)
{
    // The left and the lower side are taken where the monitor ends.
    appWindow->move(1350, 0);
    Settle();
    UI_Node& control = AddControl(PanelOf("B"), "Button", {});
    struct Case
    {
        std::string direction;
        RectT<int> rect;
        Side side;
        // The middle of the edge in the control's own coordinates: for a size of 40 by 20 that is
        // (40, 10) on the right and (20, 20) at the bottom.
        PointT<int> anchor;
    } const cases[] = {{"RIGHT", {50, 300, 40, 20}, Side::kRightEdge, {40, 10}},
                       {"LEFT", {520, 300, 40, 20}, Side::kLeftEdge, {0, 10}},
                       {"TOP", {50, 300, 40, 20}, Side::kTopEdge, {20, 0}},
                       {"BOTTOM", {50, 0, 40, 20}, Side::kBottomEdge, {20, 20}}};

    for (Case const& expected : cases)
    {
        SCOPED_TRACE(expected.direction);
        // One control is moved for each case, so the path in the script stays the same.
        control.UI_SetLocalRect(expected.rect);
        auto const lines =
            Run("const overlay = new IndicatorOverlay('B/Button', IndicatorOverlay.ANCHOR_" + expected.direction +
                    "_EDGE, 'Look\\nat this button\\nhere'); print(overlay.show())",
                [&] {
                    UI_ExtensionHostPopup& popup = *Popups().at(0);
                    auto const& text = *NodesOf<kivui::controls::UI_StaticText>(popup).at(0);
                    EXPECT_TRUE(text.UI_IsVisible());
                    // The text has three lines; the popup must be high enough to show them without
                    // cutting any off.
                    EXPECT_LE(text.GetRecommendedSize().y, popup.GetOSViewAdapter()->UI_GetLocalRectF().height);
                    EXPECT_EQ(popup.GetAnchorType(), expected.side);
                    EXPECT_EQ(ToIntPoint(popup.GetGlobalAnchorPosition()), control.UI_LocalToGlobal(expected.anchor));
                });
        EXPECT_THAT(lines, ElementsAre("true"));
        // The overlay was never hidden by the script, so its popup has to go when the script is
        // over.
        EXPECT_THAT(Popups(), IsEmpty());
    }
}

TEST_F(ScriptObjects, AnOverlayHasOnePopupAtMostAndNoneForAHiddenControl)
{
    // One count for each print: 0 after hiding what was never shown, 1 after showing twice, 0
    // after hiding, 1 after showing again, then 0 and 0.
    std::vector<std::size_t> counts;
    Run("const o = new IndicatorOverlay('B', 2); o.hide(); print();"
        "o.show(); o.show(); print();"
        "o.hide(); print();"
        "o.show(); print(); print();"
        "o.hide(); o.show(); print()",
        [&] {
            counts.push_back(Popups().size());
            // At the fourth print the popup is up. Releasing the overlays here makes the fifth
            // count 0 without a hide() in the script, and hiding B's group makes the last show()
            // put up nothing.
            if (counts.size() == 4)
            {
                kivworkspace::scripting::ReleaseIndicatorOverlays();
                GroupOf("B").UI_Show(false);
            }
        });
    EXPECT_THAT(counts, ElementsAre(0, 1, 0, 1, 0, 0));
}

TEST_F(ScriptObjects, APathFindsItsControlExactlyOrByTheBestMatch)
{
    MainWindow().UI_SetNodeID("Main");
    UI_Node& box = AddControl(MainWindow(), "Box", {0, 0, 0, 0});
    UI_Node const* const inA = &AddControl(PanelOf("A"), "OK", {10, 10, 30, 20});
    UI_Node const* const inB = &AddControl(PanelOf("B"), "OK", {10, 10, 30, 20});
    // A hidden control of the same name, which the paths "OK" and "Gone/B/OK" must pass over in
    // favour of the visible one.
    AddControl(PanelOf("B"), "OK", {10, 50, 30, 20}).UI_Show(false);
    // It has no area, so its path gives no target although the name exists.
    AddControl(box, "Empty", {});

    // Grows from the control upwards: each ancestor with an ID is put in front and those without
    // are skipped, so the path starts at the outermost named node.
    std::string pathToA = "OK[0]";
    for (UI_Node const* parent = inA->UI_GetParentNode(); parent; parent = parent->UI_GetParentNode())
        if (!parent->UI_GetNodeID().empty())
            pathToA.insert(0, parent->UI_GetNodeID() + "/");

    // A leading part that matches nothing, as in "Gone/B/OK", does no harm, but the last part must
    // match: "A/Cancel" finds nothing even though A exists. An empty last part or an index that is
    // no number finds nothing either.
    std::pair<std::string, UI_Node const*> const cases[] = {{pathToA, inA},  {"A/OK", inA},         {"Gone/B/OK", inB},
                                                            {"OK", inB},     {"A/Cancel", nullptr}, {"", nullptr},
                                                            {"A/", nullptr}, {"OK[x]", nullptr},    {"Empty", nullptr}};
    for (auto const& [path, control] : cases)
        EXPECT_EQ(TargetOf(path), control) << path;
}

TEST_F(ScriptObjects, ACommandsOutputGoesToTheScriptAndTheConsole)
{
    // No console is open yet, so the output reaches the script alone. The call goes through an
    // instance here and through the class itself below; both must work.
    EXPECT_THAT(Run("print(new UIAutomationHelper().executeConsoleCommand('con.echo unseen'))"),
                ElementsAre("unseen\n"));

    // Opened only now, which is why "unseen" is missing from its output at the end.
    ConsolePanel const& console = Open<ConsolePanel>();
    // An unknown command throws in the script, with 9 as its code, while the console receives the
    // explanation as text.
    EXPECT_THAT(Run("print(UIAutomationHelper.executeConsoleCommand('con.echo seen'));"
                    "try { UIAutomationHelper.executeConsoleCommand('nonsense') } catch (e) { print(e.code) }"),
                ElementsAre("seen\n", "9"));
    EXPECT_EQ(console.GetOutput(), u"seen\nCommand nonsense unknown!. Try 'con.help'.\n");
}

TEST_F(ScriptObjects, WrongArgumentsReachTheScriptAsExceptions)
{
    // In order: a missing side, a side out of range, arguments of swapped types, a path without a
    // control, and null for a command. Each call has its own try, so one that failed to throw
    // would leave its name out of the printed list.
    EXPECT_THAT(Run("for (const call of [() => new IndicatorOverlay('B'), () => new IndicatorOverlay('B', 4),"
                    "                    () => new IndicatorOverlay(0, 'B'), () => new IndicatorOverlay('Z', 0),"
                    "                    () => UIAutomationHelper.executeConsoleCommand(null)])"
                    "    try { call() } catch (e) { print(e.name) }"),
                ElementsAre("TypeError", "RangeError", "TypeError", "Error", "TypeError"));
}

} // namespace
} // namespace test
