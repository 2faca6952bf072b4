/*
 * Operates the console panel as a user would, by typing commands, choosing views from its menu and
 * editing table cells, and compares its output text, log and menu. Trace volumes and debug values
 * live outside the panel, so tests that change them put them back. Enter sends text to whatever
 * has the focus, which is the command line or a cell opened by EditValueOf.
 */
#include "support/Menus.h"
#include "support/ScratchFolder.h"
#include "support/docking/PanelTest.h"

#include <kivworkspace/panels/ConsolePanel.h>

#include <kivcore/console/CommandRegistry.h>
#include <kivcore/debug/DebugDatabase.h>
#include <kivcore/debug/Trace.h>
#include <kivcore/proplist/PropList.h>

#include <QTableWidget>

#include <thread>

namespace test {
namespace {

namespace debug = kivcore::debug;
using kivworkspace::sharedui::ConsolePanel;
using testing::Contains;
using testing::HasSubstr;
using ViewState = ConsolePanel::ViewState;

class Console : public PanelTest
{
protected:
    std::string Output() const { return kivcore::utility::UTF16to8(panel->GetOutput()); }

    void Enter(std::string const& text)
    {
        keyboard.Type(text);
        keyboard.Hit(Qt::Key_Return);
    }

    std::vector<std::string> MenuItems() const
    {
        kivui::utility::OS_Menu menu;
        panel->PopulateFlyoutMenu(menu);
        return ItemsOf(menu);
    }

    void ShowView(ViewState view)
    {
        // The menu uses the number of a view as its command.
        panel->DoFlyoutMenuCommand(static_cast<unsigned>(view));
        Settle();
    }

    void EditValueOf(QString const& name, std::string const& value)
    {
        QTableWidget& table = *WidgetsOf<QTableWidget>(*panel).at(0);
        // The name must already have a row in the table, so callers first make the entry appear.
        // Cell rectangles are relative to the viewport, hence the mapping through it.
        int const row = table.findItems(name, Qt::MatchExactly).value(0, nullptr)->row();
        mouse.DoubleClick(MiddleOf(*table.viewport(), table.visualItemRect(table.item(row, 1))));
        Enter(value);
    }

    ConsolePanel* panel = &Open<ConsolePanel>();
};

TEST_F(Console, TypingRunsACommandAndTheArrowKeysBringItBack)
{
    Enter("con.echo one");
    Enter("nonsense");
    keyboard.Hit(Qt::Key_Up);
    keyboard.Hit(Qt::Key_Up);
    Enter(" more");
    EXPECT_EQ(Output(), "> con.echo one\none\n> nonsense\nCommand nonsense unknown!. Try 'con.help'.\n"
                        "> con.echo one more\none more\n");
}

TEST_F(Console, ACommandMayFailOrCloseThePanel)
{
    struct Action : kivcore::console::Command
    {
        explicit Action(std::function<void()> function) : Command({}, {}), action(std::move(function)) {}
        void Execute(std::u16string const&) override { action(); }
        std::function<void()> action;
    };
    std::function<void()> action = [] { throw std::runtime_error("no luck"); };
    // The factory captures the variable by reference and copies it into each new Action, so
    // assigning another function changes what the next "act" does. The copy also keeps the running
    // function alive while the panel closes.
    kivcore::console::ScopedCommand const command(u"act", {},
                                                  [&](auto&, auto&) { return std::make_unique<Action>(action); });

    Enter("act");
    EXPECT_THAT(Output(), HasSubstr("no luck"));

    action = [&] { WorkspaceUtils::CloseTab(*workspace, panel); };
    Enter("act");
    EXPECT_EQ(ConsolePanel::GetInstance(), nullptr);
}

TEST_F(Console, ShowsTheTraceOfAnyThreadAtTheVolumeThatTheUserSets)
{
    auto const trace = [](char const* text) {
        // The temporary thread is joined at the end of this statement, so the line has been traced
        // when the lambda returns.
        std::jthread(debug::TraceLine, "ConsoleTest", debug::kTraceProgress, text);
    };
    trace("too quiet");
    ShowView(ViewState::kTraceVolume);
    EditValueOf("ConsoleTest", "5");
    trace("loud enough");

    EXPECT_THAT(Output(), testing::AllOf(HasSubstr("loud enough"), testing::Not(HasSubstr("too quiet"))));
    // Keeps the volume of 5 from carrying over into later tests.
    debug::SetTraceVolume("ConsoleTest", debug::kTraceErrors);
}

TEST_F(Console, EditsTheDebugDatabaseAndRunsNoTimerWhileHidden)
{
    std::size_t const idleTimers = kivui::ui::scheduler::GetTimerCount();
    ShowView(ViewState::kDebugDatabase);
    // Asking for the value with a default of 7 brings the entry into being, and the second on the
    // clock lets the table pick it up.
    debug::GetDebugIntValue(debug::DebugDatabase::Get(), "ConsoleTest", 7);
    AdvanceClock(1);

    EditValueOf("ConsoleTest", "42");
    EXPECT_EQ(debug::GetDebugIntValue(debug::DebugDatabase::Get(), "ConsoleTest", 7), 42);
    debug::DebugDatabase::Get().RemoveEntry("ConsoleTest");

    // Brings another tab to the front, which hides the console; the timer count must fall back to
    // what it was before the view opened.
    mouse.Click(TabOf("B"));
    EXPECT_EQ(kivui::ui::scheduler::GetTimerCount(), idleTimers);
}

TEST_F(Console, RemembersItsView)
{
    ShowView(ViewState::kCodeProfiler);
    panel = &Reopen<ConsolePanel>(/*closeFirst=*/true);
    EXPECT_THAT(MenuItems(), testing::ElementsAre("-", "Console View", "Debug Database View", "Trace Volume View",
                                                  "*Code Profiler View"));

    kivcore::proplist::PropList state;
    state.SetValue("DisplayConsoleView", false);
    panel->LoadStateData(&state);
    EXPECT_THAT(MenuItems(), Contains("*Debug Database View"));

    // The state still holds DisplayConsoleView, so ConsoleViewState takes precedence over it. The
    // out-of-range 99 ends at the same view as 3.
    for (int const view : {3, 99})
    {
        state.SetValue("ConsoleViewState", view);
        panel->LoadStateData(&state);
        EXPECT_THAT(MenuItems(), Contains("*Trace Volume View"));
    }
}

TEST_F(Console, RunsABatchFileIntoALog)
{
    ScratchFolder const folder;
    folder.Write("batch", "# a remark\r\ncon.echo one\r\n\r\ncon.echo two");
    panel->OpenLog((folder / "log").u16string());
    panel->ExecuteBatchFile((folder / "batch").u16string());
    // The log is closed before it is read, and the output is cleared so that what follows can only
    // come from the absent file.
    panel->CloseLog();
    panel->ClearOutput();
    panel->ExecuteBatchFile((folder / "absent").u16string());

    // The remark and the blank line leave no trace, and the carriage returns of the batch file do
    // not reach the log.
    EXPECT_EQ(folder.Read("log"), "> con.echo one\none\n> con.echo two\ntwo\n");
    EXPECT_THAT(Output(), testing::AllOf(HasSubstr("absent"), testing::Not(HasSubstr("con.echo"))));
}

} // namespace
} // namespace test
