/*
 * Drives a workspace manager over real files in a scratch folder: it switches, creates, renames,
 * reverts, replaces and deletes workspaces, then reopens the manager to see what was stored. Visit
 * switches to a workspace and answers its arrangement as text, which most checks compare. "One"
 * and "Two" are built in code, "Shipped" comes from the system folder, and "Data" is a built-in
 * that some tests supply as layout data. A workspace has a file in the user folder and may have an
 * archive to revert to; the settings file caches the list. File faults stand for a full disk or a
 * killed program.
 */
#include "savedworkspaces/SavedTest.h"

#include <kivcore/config/Localizer.h>
#include <kivcore/filesupport/FileFaults.h>
#include <kivcore/utility/Guid.h>
#include <kivcore/utility/ScopeExit.h>
#include <kivcore/utility/Strings.h>

namespace test {
namespace {

namespace fs = std::filesystem;
using kivcore::filesupport::FileStep;
using kivcore::filesupport::ScopedFileFaults;
using testing::ElementsAre;
using testing::IsEmpty;
using enum WorkspaceError;

/// Logs "Rebuild" and "Active <name>" among the workspace's hooks.
class LoggingMenu : public MenuHelperBase
{
public:
    explicit LoggingMenu(TestWorkspace& workspace) : mWorkspace(workspace) {}

    void RebuildMenu() override { mWorkspace.Log("Rebuild"); }
    void NewActiveWorkspace(std::u16string const& name) override
    {
        mWorkspace.Log("Active " + kivcore::utility::UTF16to8(name));
    }

private:
    // Held by reference, so the menu must not be told anything once its workspace is gone.
    TestWorkspace& mWorkspace;
};

using Switching = ManagerTest;

TEST_F(Switching, EachWorkspaceKeepsItsChangesAndPanelsStayAlive)
{
    EXPECT_THAT(Listed(), ElementsAre(u"One", u"Shipped", u"Two"));
    EXPECT_TRUE(system.FindWorkspace(u"Shipped"));
    EXPECT_EQ(Visit(u"One"), "[A]");
    intrusive_ptr<TestPanel> const panel = &PanelOf("A");
    panel->text = "in One";
    GroupOf("A").AddTab("X", /*focus=*/false);

    // The new workspace starts as a copy of the screen, [A X]. The changes made to "One" so far
    // are saved under "One" and must not move with it.
    manager->CreateUserWorkspace(u"Mine");
    Close("X");
    panel->text = "in Mine";

    EXPECT_EQ(Visit(u"One"), "[A X]");
    // The panel is the same object after two switches, and only its state was exchanged.
    EXPECT_EQ(&PanelOf("A"), panel);
    EXPECT_EQ(panel->text, "in One");
    EXPECT_EQ(Visit(u"Shipped"), "H([S] [T])");
    Close("T");

    QuitAndRestart();
    EXPECT_THAT(Listed(), ElementsAre(u"Mine", u"One", u"Shipped", u"Two"));
    EXPECT_EQ(Visit(u"Shipped"), "[S]");
    EXPECT_EQ(Visit(u"Mine"), "[A]");
    EXPECT_EQ(PanelOf("A").text, "in Mine");
    // "One" was visited first and has the first user file, "Mine" the second. Only "Mine" has an
    // archive, since the others revert to their built-in or system origin. "Two" was never opened
    // and has no file.
    EXPECT_THAT(Files(), ElementsAre(testing::Key("ArchivedWorkspaces/UserWorkspace2.xml"),
                                     testing::Key("SavedWorkspaces/Shipped.xml"),
                                     testing::Key("SavedWorkspaces/UserWorkspace.xml"),
                                     testing::Key("SavedWorkspaces/UserWorkspace2.xml"), testing::Key("WSMgrCfg")));
}

TEST_F(Switching, ViewsAndTheHostAreToldInOrder)
{
    Visit(u"One");
    LoggingMenu menu(*workspace);
    auto const eventsOf = [&](auto const& action) {
        workspace->events.clear();
        action();
        return workspace->TakeEvents();
    };

    EXPECT_THAT(eventsOf([&] { manager->AddMenuHelper(&menu); }), ElementsAre("Rebuild", "Active One"));
    // The screen already shows the new workspace, so creating it restores nothing.
    EXPECT_THAT(eventsOf([&] { manager->CreateUserWorkspace(u"Mine"); }),
                ElementsAre("Rebuild", "Active Mine", "Switched"));
    // Switching to the current workspace succeeds without an event. The next line shows that names
    // are matched with regard to case.
    EXPECT_THAT(eventsOf([&] { EXPECT_TRUE(manager->SetCurrentWorkspace(u"Mine")); }), IsEmpty());
    EXPECT_THAT(eventsOf([&] { EXPECT_FALSE(manager->SetCurrentWorkspace(u"mine")); }), IsEmpty());
    EXPECT_THAT(eventsOf([&] { manager->RevertWorkspace(u"Mine"); }),
                ElementsAre("RestoreBegin", "RestoreEnd", "Reverted"));
    EXPECT_THAT(eventsOf([&] { manager->RenameWorkspace(u"Mine", u"Ours"); }),
                ElementsAre("Active Ours", "Rebuild", "Rebuild"));
    // An added workspace becomes current and is restored, but the host gets no "Switched" for it.
    EXPECT_THAT(eventsOf([&] { manager->AddWorkspace(u"Added", Save(), /*overwrite=*/false); }),
                ElementsAre("RestoreBegin", "RestoreEnd", "Rebuild", "Active Added"));
    EXPECT_THAT(eventsOf([&] { manager->DefaultingToProjectWorkspace(); }), ElementsAre("Active "));

    // The flag has to be set during each logged event, including the menu's "Active One" and the
    // final "Switched".
    workspace->onEvent = [&](std::string const&) { EXPECT_TRUE(manager->CheckWorkspaceLoading()); };
    EXPECT_THAT(eventsOf([&] { Visit(u"One"); }), ElementsAre("RestoreBegin", "RestoreEnd", "Active One", "Switched"));
    workspace->onEvent = nullptr;
    EXPECT_FALSE(manager->CheckWorkspaceLoading());

    // "One" is current here; deleting it leaves the manager without a current workspace.
    EXPECT_THAT(eventsOf([&] { manager->DeleteUserWorkspace(u"One"); }), ElementsAre("Rebuild"));
    EXPECT_FALSE(manager->HasCurrentWorkspace());
    manager->RemoveMenuHelper(&menu);
    EXPECT_THAT(eventsOf([&] { manager->ResetWorkspaceMgr(); }), IsEmpty());
}

TEST_F(Switching, ViewsAndManagerMayDieInAnyOrderAndAtAnyTime)
{
    std::unique_ptr<LoggingMenu> menus[3];
    for (auto& menu : menus)
        manager->AddMenuHelper((menu = std::make_unique<LoggingMenu>(*workspace)).get());
    workspace->events.clear();
    // The first view to be told destroys itself and another one while the manager is still going
    // through its views.
    workspace->onEvent = [&](std::string const&) {
        menus[0].reset();
        menus[1].reset();
    };

    manager->DefaultingToProjectWorkspace();
    // One event comes from the view that was told first and one from menus[2], which must still be
    // reached after the others are gone.
    EXPECT_THAT(workspace->events, ElementsAre("Active ", "Active "));
    workspace->onEvent = nullptr;

    ManagerRef const handle = manager.get();
    manager.reset();
    // The handle notices that the manager is gone. The last view is then destroyed after its
    // manager, and must not try to sign off from it.
    EXPECT_FALSE(handle);
    menus[2].reset();
}

TEST_F(Switching, ARefusedFileLeavesTheScreenTheNameAndTheFileAlone)
{
    Create(u"Bad", "[X]");
    Visit(u"One");
    // The file stays readable, but it has a version that the restore refuses.
    EditFile(FileOf(u"Bad"), [](PropList& data) { data.SetValue("KIV_Wrkspce", "9.0"); });
    std::string const content = ReadFile(FileOf(u"Bad"));

    EXPECT_THAT([&] { Visit(u"Bad"); }, Raises(kIncompatibleVersion));
    EXPECT_EQ(manager->GetCurrentWorkspace(), u"One");
    EXPECT_FALSE(manager->CheckWorkspaceLoading());

    // A change made after the failed switch still belongs to "One" and is saved there on leaving.
    GroupOf("A").AddTab("B", /*focus=*/false);
    Visit(u"Two");
    EXPECT_EQ(Visit(u"One"), "[A B]");
    EXPECT_EQ(ReadFile(FileOf(u"Bad")), content);
}

TEST_F(Switching, ARestoreThatBreaksOffIsNeverSavedOverTheGoodFile)
{
    // Stands for a panel whose creation throws, with an error that is not one of the manager's
    // own.
    struct ThrowingCreator : TabCreator
    {
        ThrowingCreator() : TabCreator("Z") {}
        intrusive_ptr<TabPanel> CreateTabPanel(Workspace*, WorkspaceFrameBase*) const override
        {
            throw std::runtime_error("No such panel today");
        }
    };
    // X and Y come before Z in the layout, so the error can strike when part of the arrangement is
    // already built.
    Create(u"Fragile", "[X] | V([Y] [Z])");
    Create(u"Good", "V([A] [B]) | [C]");
    // Takes over the old creator, so that it is freed at the end of the test after being
    // unregistered.
    std::unique_ptr<TabCreator const> const replaced(workspace->FindCreator("Z"));
    workspace->UnregisterTabCreator("Z");
    workspace->RegisterTabCreator(new ThrowingCreator);

    // The way back leads once through another workspace and once straight to "Good", the one that
    // was current when the restore broke off.
    for (std::u16string const next : {u"Two", u"Good"})
    {
        EXPECT_THROW(Visit(u"Fragile"), std::runtime_error);
        // The screen may hold a half-built "Fragile" now. Saving it under "Good" would lose the
        // good file.
        manager->SaveWorkspace(u"Good");
        Visit(next);
        EXPECT_EQ(Visit(u"Good"), "V([A] [B]) | [C]");
        ExpectSoundArrangement();
    }
}

TEST_F(Switching, ABuiltInWorksWhenItsFileCannotBeWritten)
{
    {
        // Lets just the write step fail; other file steps go on working.
        ScopedFileFaults const fullDisk([](FileStep step, fs::path const&) { return step == FileStep::kWrite; });
        EXPECT_EQ(Visit(u"One"), "[A]");
        EXPECT_EQ(Visit(u"Two"), "V([B] [C])");
        // The failure is traced with the name of the file, while the switch itself succeeds.
        EXPECT_THAT(traced, testing::HasSubstr("UserWorkspace"));
    }
    EXPECT_EQ(Visit(u"One"), "[A]");
}

TEST_F(Switching, OnAFullDiskTheSwitchGoesOnAndTheHostHearsOnceOfEachWorkspaceNotSaved)
{
    Create(u"Mine", "[X]");
    // This change exists on screen alone and is lost when the switch below cannot save it.
    GroupOf("X").AddTab("Y", /*focus=*/false);
    workspace->TakeEvents();
    {
        ScopedFileFaults const fullDisk([](FileStep step, fs::path const&) { return step == FileStep::kWrite; });
        EXPECT_EQ(Visit(u"Two"), "V([B] [C])");
        EXPECT_EQ(manager->GetCurrentWorkspace(), u"Two");
        manager->SaveWorkspace(u"Two");
        // "Two" cannot be saved on leaving either, but the host has already heard of it. "Mine"
        // comes back as [X], its last stored state.
        EXPECT_EQ(Visit(u"Mine"), "[X]");
        manager->SaveWorkspace(u"Mine");
    }

    std::vector<std::string> told;
    std::ranges::copy_if(workspace->TakeEvents(), std::back_inserter(told),
                         [](std::string const& event) { return event.starts_with("NotSaved"); });
    auto const notSaved = [](std::string const& name) {
        return testing::AllOf(testing::StartsWith("NotSaved " + name + ": "),
                              testing::HasSubstr("No space left on device"));
    };
    // The first "Mine" is from leaving it, "Two" is reported once, and the second "Mine" is from
    // the explicit save after it was opened again.
    EXPECT_THAT(told, ElementsAre(notSaved("Mine"), notSaved("Two"), notSaved("Mine")));

    ReopenManager();
    EXPECT_EQ(Visit(u"Mine"), "[X]");
    EXPECT_EQ(Visit(u"Two"), "V([B] [C])");
}

TEST_F(Switching, ABuiltInMayBeLayoutData)
{
    Arrange("V([X] [Y])");
    MainWindow().GetLayoutManager()->SetMaximizedFrame(GroupOf("Y").GetLMFrame());
    // This overload writes the current arrangement into the given list, which becomes the built-in
    // "Data". The reset after it makes the manager take up the new built-in.
    manager->GetCurrentWorkspace(builtIns.layouts[u"Data"]);
    manager->ResetWorkspaceMgr();
    Visit(u"One");

    EXPECT_EQ(Visit(u"Data"), "V([X] [Y])");
    // Y was maximized in the data, so X is hidden: the manager restores maximized groups too.
    EXPECT_FALSE(GroupOf("X").IsFrameShown());

    manager->ResetWorkspaceMgr();
    // After the reset "Data" has not been opened, so renaming has to work from the built-in's data
    // alone.
    manager->RenameWorkspace(u"Data", u"Mine");
    EXPECT_EQ(Visit(u"Mine"), "V([X] [Y])");
}

TEST_F(Switching, ASystemWorkspaceGetsAWritableCopyThatIsNobodyElsesFile)
{
    // The copy must not inherit the missing write permission, or later changes could not be
    // stored.
    fs::permissions(systemFolder / "Shipped.xml", fs::perms::owner_read);
    Create(u"Mine", "[X]");
    // The user file of "Mine" now has the very name that a copy of "Shipped" would take first.
    fs::rename(FileOf(u"Mine"), userFolder / "Shipped.xml");
    ReopenManager();

    EXPECT_EQ(Visit(u"Shipped"), "H([S] [T])");
    EXPECT_NE(fs::status(FileOf(u"Shipped")).permissions() & fs::perms::owner_write, fs::perms::none);
    Close("T");
    QuitAndRestart();

    // Both workspaces survive, so the copy went to a file of its own.
    EXPECT_EQ(Visit(u"Mine"), "[X]");
    EXPECT_EQ(Visit(u"Shipped"), "[S]");
}

using Lifecycle = ManagerTest;

TEST_F(Lifecycle, RefusedCommandsChangeNothing)
{
    Create(u"Other", "[Y]");
    Create(u"Mine", "[X]");
    auto const files = Files();
    Names const names = Listed();

    EXPECT_THAT([&] { manager->Initialize(); }, Raises(kAlreadyInitialized));
    // A second manager that was made but not initialized refuses to switch.
    EXPECT_THAT([&] { MakeManager()->SetCurrentWorkspace(u"Mine"); }, Raises(kNotInitialized));
    EXPECT_THAT([&] { manager->CreateUserWorkspace(u"Two"); }, Raises(kAlreadyExists));
    EXPECT_THAT([&] { manager->CreateUserWorkspace(u""); }, Raises(kCannotCreate));
    // "Shipped" exists, yet deleting it gives the same error as an unknown name, because it has no
    // user file that could be deleted.
    for (char16_t const* name : {u"Nobody", u"Shipped"})
        EXPECT_THAT([&] { manager->DeleteUserWorkspace(name); }, Raises(kUnknownWorkspace));
    EXPECT_THAT([&] { manager->RevertWorkspace(u"Nobody"); }, Raises(kUnknownWorkspace));
    // Refuses an empty name, the name it already has and a name that is taken.
    for (char16_t const* name : {u"", u"Mine", u"Other"})
        EXPECT_THAT([&] { manager->RenameWorkspace(u"Mine", name); }, Raises(kCannotRename));
    EXPECT_THAT([&] { manager->RenameWorkspace(u"Shipped", u"Shipped"); }, Raises(kCannotRename));
    EXPECT_THAT([&] { manager->RenameWorkspace(u"One", u"Built in code"); }, Raises(kCannotRename));
    // Data is checked before anything is overwritten, so a new name, an existing workspace and a
    // built-in are left alone alike.
    for (char16_t const* name : {u"New", u"Other", u"One"})
        EXPECT_THAT([&] { manager->AddWorkspace(name, PropList(), /*overwrite=*/true); }, Raises(kInvalidWorkspace));
    // An empty name and a taken one without overwrite are answered with false, not with an error.
    EXPECT_FALSE(manager->AddWorkspace(u"", Save(), /*overwrite=*/true));
    EXPECT_FALSE(manager->AddWorkspace(u"Other", Save(), /*overwrite=*/false));
    // "Two" is not current, so this does nothing; the screen must not be stored under its name.
    manager->SaveWorkspace(u"Two");

    EXPECT_EQ(Files(), files);
    EXPECT_EQ(Listed(), names);
    EXPECT_EQ(Arrangement(), "[X]");
    EXPECT_EQ(manager->GetCurrentWorkspace(), u"Mine");
}

TEST_F(Lifecycle, RevertingGoesBackToTheOriginAndSavesTheWorkspaceThatItLeaves)
{
    Create(u"Mine", "[X]");
    // Three kinds of origin: the archive made on creation, the arrangement built in code, and the
    // system file.
    std::pair<std::u16string, std::string> const origins[] = {
        {u"Mine", "[X]"}, {u"One", "[A]"}, {u"Shipped", "H([S] [T])"}};

    for (auto const& [name, origin] : origins)
    {
        Visit(name);
        Arrange("[Y]");
        manager->RevertWorkspace(name);
        EXPECT_EQ(Arrangement(), origin);

        Arrange("[Y]");
        Visit(u"Two");
        Arrange("[Z]");
        // The reverted workspace is not current this time. The manager first saves "Two" with [Z],
        // then switches to the named workspace in its original form.
        manager->RevertWorkspace(name);
        EXPECT_EQ(manager->GetCurrentWorkspace(), name);
        EXPECT_EQ(Visit(u"Two"), "[Z]");
        EXPECT_EQ(Visit(name), origin);
        // Changes "Two" away from [Z], so that the next round cannot pass on what this one stored.
        Visit(u"Two");
        Arrange("[B]");
    }
}

TEST_F(Lifecycle, ARenamedWorkspaceKeepsItsArchiveFromLaterOnes)
{
    Create(u"First", "[X]");
    Arrange("[X Y]");
    // A leading space, markup characters and a character outside the basic plane must all survive
    // in the stored name.
    manager->RenameWorkspace(u"First", u" Ателье <&> 🎨");
    // Needs a new file and archive. If it were given those of the renamed workspace, the revert
    // below would answer [Z] and not [X].
    Create(u"Third", "[Z]");
    ReopenManager();

    EXPECT_THAT(Listed(), ElementsAre(u" Ателье <&> 🎨", u"One", u"Shipped", u"Third", u"Two"));
    EXPECT_EQ(Visit(u" Ателье <&> 🎨"), "[X Y]");
    manager->RevertWorkspace(u" Ателье <&> 🎨");
    EXPECT_EQ(Arrangement(), "[X]");
}

TEST_F(Lifecycle, AddedDataIsStoredAtOnce)
{
    Arrange("V([X] [Y])");
    PropList const data = Save();
    Create(u"Mine", "[Z]");

    // One new name, one user workspace and one built-in.
    for (char16_t const* name : {u"New", u"Mine", u"One"})
    {
        Visit(u"Two");
        EXPECT_TRUE(manager->AddWorkspace(name, data, /*overwrite=*/true));
        EXPECT_EQ(manager->GetCurrentWorkspace(), name);
        // Nothing was saved explicitly since the data was added, so what the reopened manager
        // shows was written by AddWorkspace itself.
        ReopenManager();
        EXPECT_EQ(Visit(u"Two"), "V([B] [C])");
        EXPECT_EQ(Visit(name), "V([X] [Y])");
    }
    Arrange("[Z]");
    // The added data is also the origin of the new workspace, so a revert ends in it.
    manager->RevertWorkspace(u"New");
    EXPECT_EQ(Arrangement(), "V([X] [Y])");
}

TEST_F(Lifecycle, AManagerThatCannotRenameStillAdds)
{
    struct ScreenOnlyManager : Manager
    {
        using Manager::Manager;

        // Falls back to the base class, for which a rename fails with kCannotRename as checked
        // below. Adding must therefore not depend on this step.
        bool DoRenameWorkspace(std::u16string const& name, WorkspaceEntryImplData const& entry, PropList& data) override
        {
            return ManagerBase::DoRenameWorkspace(name, entry, data);
        }
    };
    manager = std::make_unique<ScreenOnlyManager>(*workspace, userFolder.u16string(),
                                                  (prefs / "ArchivedWorkspaces").u16string(), settingsFile.u16string(),
                                                  &builtIns, /*sizeMainFrame=*/false);
    manager->Initialize();
    Arrange("V([X] [Y])");
    PropList const data = Save();
    Arrange("[Z]");

    EXPECT_TRUE(manager->AddWorkspace(u"New", data, /*overwrite=*/false));
    EXPECT_THAT([&] { manager->RenameWorkspace(u"New", u"Newer"); }, Raises(kCannotRename));

    ReopenManager();
    EXPECT_EQ(Visit(u"New"), "V([X] [Y])");
    manager->RevertWorkspace(u"New");
    EXPECT_EQ(Arrangement(), "V([X] [Y])");
}

TEST_F(Lifecycle, WhatCanBeDeletedOrRenamedIsExactlyWhatWorks)
{
    struct Case
    {
        char16_t const* name;
        bool canDelete;
        bool canRename;
    };
    // "One" and "Two" are built in code, "Data" is layout data, and "Shipped" and "Opened" are system workspaces.
    Case const cases[] = {{u"Mine", true, true},      {u"One", true, false}, {u"Data", true, true},
                          {u"Shipped", false, false}, {u"Two", true, true},  {u"Opened", true, true}};

    // Deleting and renaming change the stored state, so this is run anew before each of the two
    // attempts.
    auto const start = [&] {
        fs::remove_all(prefs);
        Arrange("[D]");
        manager->GetCurrentWorkspace(builtIns.layouts[u"Data"]);
        PropList opened = Save();
        ChangeWorkspaceUserName(opened, u"Opened");
        // Saved into the system folder under its new user name, this becomes a second system
        // workspace.
        kivcore::proplist::utils::SavePropList((systemFolder / "Opened.xml").u16string(), opened);
        ReopenManager();
        Create(u"Mine", "[X]");
        // Opening "Two" and "Opened" gives them user files, which is what makes them renamable.
        // "One" and "Shipped" are not opened and stay fixed, while "Data" can be renamed unopened.
        Visit(u"Two");
        Visit(u"Opened");
        Visit(u"Mine");
    };
    for (Case const& tried : cases)
    {
        SCOPED_TRACE(kivcore::utility::UTF16to8(tried.name));
        start();
        // The answer given in advance has to agree with what the command then does, in both
        // directions.
        EXPECT_EQ(manager->CanDeleteWorkspace(tried.name), tried.canDelete);
        EXPECT_EQ(manager->CanRenameWorkspace(tried.name), tried.canRename);
        if (tried.canDelete)
        {
            manager->DeleteUserWorkspace(tried.name);
            EXPECT_FALSE(manager->HasNamedWorkspace(tried.name));
        }
        else
        {
            EXPECT_THAT([&] { manager->DeleteUserWorkspace(tried.name); }, Raises(kUnknownWorkspace));
        }

        start();
        if (tried.canRename)
        {
            manager->RenameWorkspace(tried.name, u"Renamed");
            EXPECT_FALSE(manager->HasNamedWorkspace(tried.name));
            EXPECT_TRUE(manager->SetCurrentWorkspace(u"Renamed"));
        }
        else
        {
            EXPECT_ANY_THROW(manager->RenameWorkspace(tried.name, u"Renamed"));
        }
    }
}

TEST_F(Lifecycle, ReplacingMakesTheArrangementTheOneToRevertTo)
{
    Create(u"Mine", "[X]");
    Visit(u"One");
    for (char16_t const* name : {u"One", u"Mine"})
    {
        Arrange("[Y]");
        // Stores what is on screen under the given name, both as the workspace and as its origin.
        // In the second round "One" is current and "Mine" is replaced from its screen.
        manager->ReplaceUserWorkspace(name);
        ReopenManager();
        Arrange("[Z]");
        manager->RevertWorkspace(name);
        EXPECT_EQ(Arrangement(), "[Y]");
    }
    // Two workspace files, two archives and the settings. A built-in gets an archive once it is
    // replaced.
    EXPECT_EQ(Files().size(), 5u);
}

TEST_F(Lifecycle, AFileRemovedFromOutsideIsNotGivenToAnotherWorkspace)
{
    Visit(u"One");
    // Leaves "One" first, so that it is not current any more when its file is removed.
    manager->DefaultingToProjectWorkspace();
    fs::remove(FileOf(u"One"));

    Visit(u"Two");
    // The name of the removed file is free on disk but still belongs to "One". Sharing it would
    // make the two workspaces overwrite each other.
    EXPECT_NE(FileOf(u"Two"), FileOf(u"One"));
    manager->ReplaceUserWorkspace(u"One");
    ReopenManager();
    // "One" was replaced while "Two" was on screen, so it now shows the arrangement of "Two".
    EXPECT_EQ(Visit(u"One"), "V([B] [C])");
}

TEST_F(Lifecycle, DeletedBuiltInsStayAwayUntilAReset)
{
    Create(u"Mine", "[X]");
    Create(u"Gone", "[Y]");
    Visit(u"One");
    for (char16_t const* name : {u"Gone", u"One", u"Two"})
        manager->DeleteUserWorkspace(name);
    QuitAndRestart();
    EXPECT_THAT(Listed(), ElementsAre(u"Mine", u"Shipped"));
    // The file of "Mine", its archive and the settings, which also remember the deleted built-ins.
    EXPECT_EQ(Files().size(), 3u);

    // The reset brings the built-ins back and removes the user workspaces with their files; the
    // settings file is what remains.
    manager->ResetWorkspaceMgr();
    EXPECT_THAT(Listed(), ElementsAre(u"One", u"Shipped", u"Two"));
    EXPECT_THAT(Files(), ElementsAre(testing::Key("WSMgrCfg")));
    EXPECT_EQ(Visit(u"Shipped"), "H([S] [T])");
}

TEST_F(Lifecycle, NamesAreSortedForDisplayWithoutRegardToCase)
{
    for (char16_t const* name : {u"ab", u"ABC", u"p"})
        manager->CreateUserWorkspace(name);
    Names names;
    manager->GetUISortedWorkspaceNames(names);
    // A comparison by character code would put the capitals first: ABC, One, Shipped, Two, ab, p.
    EXPECT_THAT(names, ElementsAre(u"ab", u"ABC", u"One", u"p", u"Shipped", u"Two"));
    EXPECT_EQ(manager->GetNumberWorkspaces(), 6);
}

using Settings = ManagerTest;

TEST_F(Settings, ALocalizedBuiltInKeepsItsArrangementInAnotherLanguage)
{
    auto& localizer = kivcore::config::Localizer::Get();
    // The localizer is shared by the whole process, so the translations are cleared even when the
    // test ends early.
    kivcore::utility::ScopeExit const english([&] { localizer.SetTranslations({}); });
    // The part before the equals sign is the key and the part behind it the text shown without a
    // translation.
    builtIns.keys = {"$$$/test/One=One", "$$$/test/Two=Two"};
    manager->ResetWorkspaceMgr();
    Visit(u"One");
    Arrange("[X]");
    manager->DeleteUserWorkspace(u"Two");
    QuitAndRestart();

    localizer.SetTranslations({{"$$$/test/One", u"Eins"}, {"$$$/test/Two", u"Zwei"}});
    ReopenManager();
    // "Two" stays deleted although it would now be called "Zwei", so the deletion is remembered
    // independently of the language.
    EXPECT_THAT(Listed(), ElementsAre(u"Eins", u"Shipped"));
    EXPECT_EQ(Visit(u"Eins"), "[X]");
    // Saving under the translated name must not tie the file to it; back in English it is found as
    // "One" again.
    manager->SaveWorkspace(u"Eins");

    localizer.SetTranslations({});
    ReopenManager();
    EXPECT_EQ(Visit(u"One"), "[X]");
}

TEST_F(Settings, TheCachedListIsBelievedOnlyForUnchangedFiles)
{
    Create(u"Mine", "[X]");
    QuitAndRestart();
    fs::path const file = FileOf(u"Mine");
    auto const modified = fs::last_write_time(file);
    EditFile(file, [](PropList& data) { ChangeWorkspaceUserName(data, u"Edited"); });
    // The copy holds the name "Edited", so it would show up in the first list if a file with this
    // extension were read.
    fs::copy(file, userFolder / "Ignored.XML");

    // With the old time put back, the file looks unchanged and the cached name "Mine" is used
    // without reading it.
    fs::last_write_time(file, modified);
    ReopenManager();
    EXPECT_THAT(Listed(), ElementsAre(u"Mine", u"One", u"Shipped", u"Two"));

    // One second more is enough for the file to be read again, and its real name appears.
    fs::last_write_time(file, modified + std::chrono::seconds(1));
    ReopenManager();
    EXPECT_THAT(Listed(), ElementsAre(u"Edited", u"One", u"Shipped", u"Two"));
}

TEST_F(Settings, CachedPathsCannotReachOtherFiles)
{
    Create(u"Mine", "[X]");
    QuitAndRestart();
    fs::path const own = FileOf(u"Mine");
    std::string const settings = ReadFile(settingsFile);
    fs::create_directory(userFolder / "below");

    // A file outside the folder, the same one reached through "..", a wrong extension and a
    // subfolder. A cached path counts only for an .xml file directly in the user folder.
    for (fs::path const& victim : {prefs / "Thesis.xml", userFolder / ".." / "Thesis.xml", userFolder / "Thesis.txt",
                                   userFolder / "below" / "Thesis.xml"})
    {
        WriteFile(victim, "precious");
        // An equal time makes the forged entry look current, so it is the path that has to be
        // refused.
        fs::last_write_time(victim, fs::last_write_time(own));
        std::string forged = settings;
        WriteFile(settingsFile, forged.replace(forged.find(own), own.native().size(), victim));

        ReopenManager();
        // The forged entry is dropped and "Mine" is found in its real file by looking through the
        // folder.
        EXPECT_EQ(FileOf(u"Mine"), own) << victim;
    }
}

TEST_F(Settings, ADamagedFileCountsAsEmptyAndIsMadeAnew)
{
    Create(u"Mine", "[X]");
    // Cut off in the middle of a tag. The list is then rebuilt from the files and the built-ins.
    WriteFile(settingsFile, "<prop.ma");
    ReopenManager();
    EXPECT_THAT(Listed(), ElementsAre(u"Mine", u"One", u"Shipped", u"Two"));

    manager->DeleteUserWorkspace(u"Two");
    QuitAndRestart();
    // The deletion survives the restart, so a readable settings file has been written again.
    EXPECT_THAT(Listed(), ElementsAre(u"Mine", u"One", u"Shipped"));
}

TEST_F(Settings, AHostWithoutBuiltInsHasThemWrittenAtItsFirstQuit)
{
    // Without settings and providers, the manager starts with an empty list and nothing to
    // remember.
    fs::remove(settingsFile);
    withProviders = false;
    ReopenManager();
    Create(u"Mine", "[X]");
    MainWindow().UI_SetGlobalStructureRect({70, 80, 900, 600});
    QuitAndRestart();

    manager->ApplyDefaultMainWindowSize();
    // The placement comes from the settings written at the quit, since the restarted window knows
    // nothing of it.
    EXPECT_EQ(MainWindow().UI_GetGlobalStructureRect(), RectT<int>(70, 80, 900, 600));
    EXPECT_THAT(Listed(), ElementsAre(u"Mine"));
    EXPECT_THAT(ReadFile(settingsFile), testing::HasSubstr(FileOf(u"Mine").native()));

    // Built-ins that the host offers later are remembered as on a first start.
    withProviders = true;
    ReopenManager();
    EXPECT_THAT(Listed(), ElementsAre(u"Mine", u"One", u"Shipped", u"Two"));
    // Deleting a built-in that was offered late must last just as it does for one known from the
    // start.
    manager->DeleteUserWorkspace(u"One");
    QuitAndRestart();
    EXPECT_THAT(Listed(), ElementsAre(u"Mine", u"Shipped", u"Two"));
}

TEST_F(Settings, TheMainWindowOpensMaximizedAtFirstAndThenAsItWasLeft)
{
    // No placement is stored yet, so the window is maximized.
    manager->ApplyDefaultMainWindowSize();
    EXPECT_TRUE(MainWindow().UI_IsMaximized());

    Restart();
    ReopenManager();
    MainWindow().UI_SetGlobalStructureRect({70, 80, 900, 600});
    QuitAndRestart();
    manager->ApplyDefaultMainWindowSize();
    EXPECT_FALSE(MainWindow().UI_IsMaximized());
    EXPECT_EQ(MainWindow().UI_GetGlobalStructureRect(), RectT<int>(70, 80, 900, 600));
}

TEST_F(Settings, OnAFullDiskTheHostHearsOfEachWriteNotSavedAndTheSettingsBeforeStay)
{
    MainWindow().UI_SetGlobalStructureRect({70, 80, 900, 600});
    QuitAndRestart();
    std::string const settings = ReadFile(settingsFile);
    MainWindow().UI_SetGlobalStructureRect({90, 100, 700, 500});
    workspace->TakeEvents();
    {
        ScopedFileFaults const fullDisk([](FileStep step, fs::path const&) { return step == FileStep::kWrite; });
        // The deletion takes effect in the running manager, but the write of the settings fails
        // and is reported.
        manager->DeleteUserWorkspace(u"Two");
        manager->FlushManagerSettings();
    }

    auto const notSaved =
        testing::AllOf(testing::StartsWith("SettingsNotSaved: "), testing::HasSubstr("No space left on device"));
    // One event for the deletion and one for the flush: failures of the settings are not reported
    // just once, as those of a workspace are.
    EXPECT_THAT(workspace->TakeEvents(), ElementsAre(notSaved, notSaved));
    EXPECT_EQ(ReadFile(settingsFile), settings);

    // The manager is dropped without a normal quit, so the new one reads the settings from before
    // the failed writes.
    manager.reset();
    Restart();
    ReopenManager();
    manager->ApplyDefaultMainWindowSize();
    EXPECT_EQ(MainWindow().UI_GetGlobalStructureRect(), RectT<int>(70, 80, 900, 600));
    // "Two" is back because its deletion never reached the file.
    EXPECT_THAT(Listed(), ElementsAre(u"One", u"Shipped", u"Two"));
}

TEST_F(Settings, AWorkspaceWithoutAMainWindowLeavesThePlacementAlone)
{
    QuitAndRestart();
    std::string const settings = ReadFile(settingsFile);
    // The manager works on the old workspace, so it has to go before that is replaced.
    manager.reset();
    workspace = std::make_unique<TestWorkspace>();
    ReopenManager();

    manager->ApplyDefaultMainWindowSize();
    // There is no window to take a placement from. The flush keeps the stored one and does not
    // replace it with an empty value.
    manager->FlushManagerSettings();
    EXPECT_EQ(ReadFile(settingsFile), settings);
}

// Tests what the next start does with temporary files left by saves that broke off between writing
// the new file and renaming it into place.
class KilledSaves : public ManagerTest
{
protected:
    /// Runs the save as a program that is killed when its first new file is about to take the old one's place. Answers
    /// the temporary file that stays.
    fs::path KillDuring(std::function<void()> const& save)
    {
        fs::path temporary;
        fs::path const kept = scratch.filePath("kept").toStdString();
        {
            ScopedFileFaults const kill([&](FileStep step, fs::path const& target) {
                // Acts on the first rename alone; renames after it go through, as the temporary
                // file is already known.
                if (step != FileStep::kRename || !temporary.empty())
                    return false;
                for (fs::directory_entry const& entry : fs::directory_iterator(target.parent_path()))
                {
                    if (entry.path().extension() == ".tmp")
                        temporary = entry.path();
                }
                // A save that fails in the ordinary way may clean up its temporary file. The hard
                // link keeps the content, so it can be put back as a killed program would leave
                // it.
                fs::create_hard_link(temporary, kept);
                return true;
            });
            try
            {
                // Some saves raise when the rename fails and others just report it; either way the
                // file is put back below.
                save();
            }
            catch (kivcore::config::kiv_exception const&)
            {}
        }
        fs::rename(kept, temporary);
        return temporary;
    }

    /// Every file, folder and link below the scratch folder, with what it holds or points to.
    std::map<fs::path, std::string> Everything() const
    {
        std::map<fs::path, std::string> found;
        for (fs::directory_entry const& entry : fs::recursive_directory_iterator(scratch.path().toStdString()))
        {
            // Links are tested first because is_directory follows them and would record a linked
            // folder as a real one.
            if (entry.is_symlink())
                found[entry.path()] = "link to " + fs::read_symlink(entry.path()).native();
            else if (entry.is_directory())
                found[entry.path()] = "folder";
            else
                found[entry.path()] = ReadFile(entry.path());
        }
        return found;
    }
};

TEST_F(KilledSaves, TheNextStartRemovesTheirTemporariesAndNothingElse)
{
    Create(u"Mine", "[X]");
    Arrange("[Y]");
    fs::path const archives = prefs / "ArchivedWorkspaces";
    // The three saves leave their files in three different folders. KillDuring takes a .tmp file
    // it finds beside the target, so it relies on there being no other one in that folder yet.
    std::vector<fs::path> const temporaries = {
        KillDuring([&] { manager->SaveWorkspace(u"Mine"); }),
        KillDuring([&] { manager->ReplaceUserWorkspace(u"Mine"); }),
        KillDuring([&] { manager->FlushManagerSettings(); }),
    };
    ASSERT_THAT(temporaries, ElementsAre(testing::Property(&fs::path::parent_path, userFolder),
                                         testing::Property(&fs::path::parent_path, archives),
                                         testing::Property(&fs::path::parent_path, prefs)));

    // A temporary file is named with a dot, a unique id and ".tmp"; this gives further ids of that
    // form.
    auto const nameLike = [] { return kivcore::utility::Guid::CreateUnique().ToString(); };
    std::string upper = nameLike();
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return std::toupper(c); });
    std::string const id = nameLike();
    fs::path const precious = scratch.filePath("precious.txt").toStdString();
    WriteFile(precious, "precious");
    WriteFile(systemFolder / ("." + nameLike() + ".tmp"), "the host's");
    for (fs::path const& folder : {userFolder, archives, prefs})
    {
        // Near misses of that pattern: no id, upper case, a missing dot, something before or
        // behind it, an id one character short or long, a letter that is no hex digit, and a digit
        // where the id has a separator.
        for (std::string const& name : std::vector<std::string>{
                 "notes.tmp", ".notes.tmp", ".tmp", "." + upper + ".tmp", id + ".tmp", "." + id + ".TMP",
                 "." + id + ".tmp.xml", "x." + id + ".tmp", "." + id.substr(1) + ".tmp", "." + id + "0.tmp",
                 "." + std::string(id).replace(0, 1, "g") + ".tmp", "." + std::string(id).replace(8, 1, "0") + ".tmp"})
            WriteFile(folder / name, "the user's " + name);

        // This name fits the pattern, but it is a folder. The links below fit as well, and
        // following them would reach the precious file or the user folder itself.
        fs::path const subFolder = folder / ("." + nameLike() + ".tmp");
        fs::create_directory(subFolder);
        WriteFile(subFolder / "inside", "the user's");
        fs::create_symlink(precious, folder / ("." + nameLike() + ".tmp"));
        fs::create_symlink(userFolder, folder / ("." + nameLike() + ".tmp"));
        fs::create_directory(folder / "below");
        WriteFile(folder / "below" / ("." + nameLike() + ".tmp"), "not in the folder itself");
    }
    std::map<fs::path, std::string> others = Everything();
    // Removing the three from the snapshot gives the expected state, and the count proves that
    // they were there to be cleaned up.
    for (fs::path const& temporary : temporaries)
        ASSERT_EQ(others.erase(temporary), 1u);

    ReopenManager();
    EXPECT_EQ(Everything(), others);
    // The interrupted saves never replaced the old file, so "Mine" is still as it was created.
    EXPECT_EQ(Visit(u"Mine"), "[X]");
}

} // namespace
} // namespace test
