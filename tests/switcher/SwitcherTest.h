#pragma once

#include "support/Menus.h"
#include "support/ScratchFolder.h"
#include "support/docking/DockingTest.h"
#include "support/docking/SwitcherProbe.h"

#include <kivworkspace/savedworkspaces/Manager.h>

#include <kivcore/config/Error.h>
#include <kivcore/filesupport/FileFaults.h>
#include <kivui/ui/UI_NodeManager.h>

namespace test {

using kivcore::utility::UTF16to8;
using kivcore::utility::UTF8to16;
using kivworkspace::sharedui::WorkspaceSwitcherManager;
using switcher::Lists;
using testing::ElementsAre;

/// Logs the command hooks too.
class CommandLoggingWorkspace : public TestWorkspace
{
public:
    void DoWorkspaceCmdNew() override { Log("New"); }
    void DoWorkspaceCmdSave() override { Log("Save"); }
    void DoWorkspaceCmdDelete() override { Log("Delete"); }
    void DoWorkspaceCmdReset() override { Log("Reset"); }
};

/// A manager with the workspaces "A" to "D", each of which shows the panel of its name, attached to a fresh switcher
/// manager. "A" is current. Errors that reach the event loop are collected in `errors`; a test must take them.
class SwitcherTest : public DockingTest
{
protected:
    SwitcherTest()
    {
        switcher::ResetModel();
        Restart(std::make_unique<CommandLoggingWorkspace>());
        for (char const* folder : {"user", "archive"})
            std::filesystem::create_directory(scratch / folder);
        manager =
            std::make_unique<Manager>(*workspace, (scratch / "user").u16string(), (scratch / "archive").u16string(),
                                      (scratch / "settings").u16string(), nullptr, /*sizeMainFrame=*/false);
        manager->Initialize();
        for (std::string const name : {"D", "C", "B", "A"})
        {
            manager->DefaultingToProjectWorkspace();
            Arrange("[" + name + "]");
            manager->CreateUserWorkspace(UTF8to16(name));
        }
        model.AttachWorkspaceManager(manager.get());
        workspace->TakeEvents();
        kivui::ui::UI_NodeManager::Get().SetErrorHandler([this](std::string const& text) { errors.push_back(text); });
    }

    ~SwitcherTest() override
    {
        EXPECT_THAT(errors, testing::IsEmpty());
        kivui::ui::UI_NodeManager::Get().SetErrorHandler([](std::string const& text) { ADD_FAILURE() << text; });
    }

    void Arrange(std::string const& arrangement)
    {
        for (auto const& window : workspace->GetTopLevelWindows())
            workspace->RemoveWindow(window.get(), /*keepData=*/false);
        Build(arrangement);
    }

    std::string Current() const { return UTF16to8(manager->GetCurrentWorkspace()); }

    /// Every workspace with what it shows: "A=[A] B=[B]".
    std::string VisitAll()
    {
        std::vector<std::u16string> names;
        manager->GetWorkspaces(names);
        std::string result;
        for (std::u16string const& name : names)
        {
            manager->SetCurrentWorkspace(name);
            result += (result.empty() ? "" : " ") + UTF16to8(name) + "=" + Arrangement();
        }
        return result;
    }

    /// A switch to the workspace, and its renaming, raise from now on.
    void Damage(std::u16string const& name)
    {
        auto const* const entry = manager->FindEntryByType(name, ManagerBase::EntryType::kWorkspace);
        std::ofstream(std::filesystem::path(entry->GetDefinitionPath())) << "damaged";
    }

    ScratchFolder scratch;
    std::unique_ptr<Manager> manager;
    WorkspaceSwitcherManager& model = *WorkspaceSwitcherManager::Get();
    std::vector<std::string> errors;
};

} // namespace test
