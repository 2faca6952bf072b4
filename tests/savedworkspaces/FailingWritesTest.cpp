#include "savedworkspaces/SavedTest.h"

#include <kivcore/filesupport/FileFaults.h>

namespace test {
namespace {

namespace fs = std::filesystem;
using kivcore::filesupport::FileStep;
using kivcore::filesupport::ScopedFileFaults;
using testing::AnyOf;

struct Command
{
    char const* name;
    std::function<void(Manager&, PropList const&)> run;
    /// What it raises when it cannot write; nothing where a failed write is only traced.
    std::optional<WorkspaceError> error;
    /// The name that it adds, if any, and whether that takes the place of "Mine".
    std::u16string added = {};
    bool renamesMine = false;
    /// Whether it saves "Mine" as it is on screen, so that the host hears when that fails.
    bool savesMine = false;
};

void PrintTo(Command const& command, std::ostream* stream)
{
    *stream << command.name;
}

/// "Mine" is current, was created as [X], and is [X Y] on screen. "Other" is [Z], and "One" was changed to [W].
class FailingWrites : public ManagerTest, public testing::WithParamInterface<Command>
{
protected:
    FailingWrites()
    {
        Visit(u"One");
        Arrange("[W]");
        Create(u"Other", "[Z]");
        Create(u"Mine", "[X]");
        manager->FlushManagerSettings();
        mFiles = Files();
    }

    void Prepare()
    {
        for (auto const& [name, content] : Files())
            fs::remove(prefs / name);
        for (auto const& [name, content] : mFiles)
            WriteFile(prefs / name, content);
        ReopenManager();
        Visit(u"Mine");
        GroupOf("X").AddTab("Y", /*focus=*/false);
    }

    /// Runs the command while the file steps numbered from `first` to `last` fail. Answers how many steps it took.
    int RunWithFaults(int first, int last)
    {
        Prepare();
        Names const names = Listed();
        PropList data = Save();
        At(data, "TopLevelFrame-0/Splitter/Sub1/Frame").SetValue("TabIDs", std::vector<std::string>{"V"});

        int step = 0;
        bool raised = false;
        workspace->TakeEvents();
        try
        {
            ScopedFileFaults const faults([&](FileStep, fs::path const&) { return ++step >= first && step <= last; });
            GetParam().run(*manager, data);
        }
        catch (kivcore::config::kiv_exception const& error)
        {
            raised = true;
            EXPECT_EQ(static_cast<WorkspaceError>(error.GetNumber2()), GetParam().error);
            EXPECT_EQ(Listed(), names);
            EXPECT_EQ(manager->GetCurrentWorkspace(), u"Mine");
            EXPECT_EQ(Arrangement(), "[X Y]");
        }

        std::vector<std::string> const events = workspace->TakeEvents();
        ReopenManager();
        if (GetParam().savesMine)
        {
            bool const saved = Visit(u"Mine") == "[X Y]";
            EXPECT_EQ(
                std::ranges::count_if(events, [](auto const& event) { return event.starts_with("NotSaved Mine:"); }),
                saved ? 0 : 1);
        }
        ExpectNothingLost(raised, /*couldCleanUp=*/first == last);
        return step;
    }

    void ExpectNothingLost(bool raised, bool couldCleanUp)
    {
        Command const& command = GetParam();
        std::u16string const mine = command.renamesMine && !raised ? command.added : u"Mine";

        EXPECT_EQ(Visit(u"Other"), "[Z]");
        EXPECT_EQ(Visit(u"One"), "[W]");
        EXPECT_EQ(Visit(u"Shipped"), "H([S] [T])");
        EXPECT_EQ(Visit(u"Two"), "V([B] [C])");
        EXPECT_THAT(Visit(mine), AnyOf("[X]", "[X Y]"));
        manager->RevertWorkspace(mine);
        EXPECT_THAT(Arrangement(), AnyOf("[X]", "[X Y]"));

        if (!command.added.empty() && (!raised || couldCleanUp))
        {
            EXPECT_EQ(manager->SetCurrentWorkspace(command.added), !raised);
        }
    }

private:
    std::map<std::string, std::string> mFiles;
};

TEST_P(FailingWrites, LoseNoWorkspaceAtAnyStep)
{
    int const steps = RunWithFaults(0, 0);
    ASSERT_GT(steps, 0);

    // A disk that stays full from some step on also stands for a crash at that step.
    for (int step = 1; step <= steps && !HasFailure(); ++step)
    {
        SCOPED_TRACE("step " + std::to_string(step));
        RunWithFaults(step, step);
        RunWithFaults(step, INT_MAX);
    }
}

Command const kCommands[] = {
    {"Save", [](Manager& manager, auto&) { manager.SaveWorkspace(u"Mine"); }, {}, {}, false, true},
    {"Flush", [](Manager& manager, auto&) { manager.FlushManagerSettings(); }, {}},
    {"Switch",
     [](Manager& manager, auto&) { EXPECT_TRUE(manager.SetCurrentWorkspace(u"Other")); },
     {},
     {},
     false,
     true},
    {"SwitchToBuiltIn",
     [](Manager& manager, auto&) { EXPECT_TRUE(manager.SetCurrentWorkspace(u"Two")); },
     {},
     {},
     false,
     true},
    {"SwitchToSystem", [](Manager& manager, auto&) { manager.SetCurrentWorkspace(u"Shipped"); }, {}, {}, false, true},
    {"Leave", [](Manager& manager, auto&) { manager.DefaultingToProjectWorkspace(); }, {}, {}, false, true},
    {"Create", [](Manager& manager, auto&) { manager.CreateUserWorkspace(u"New"); }, WorkspaceError::kCannotCreate,
     u"New", false, true},
    {"Add", [](Manager& manager, auto& data) { manager.AddWorkspace(u"New", data, false); },
     WorkspaceError::kCannotCreate, u"New"},
    {"Replace", [](Manager& manager, auto&) { manager.ReplaceUserWorkspace(u"Mine"); }, WorkspaceError::kCannotCreate},
    {"Rename", [](Manager& manager, auto&) { manager.RenameWorkspace(u"Mine", u"New"); }, WorkspaceError::kCannotRename,
     u"New", true}};

INSTANTIATE_TEST_SUITE_P(, FailingWrites, testing::ValuesIn(kCommands));

} // namespace
} // namespace test
