#pragma once

#include "support/Menus.h"
#include "support/ScratchFolder.h"
#include "support/docking/DockingTest.h"
#include "support/docking/SwitcherProbe.h"

#include <kivworkspace/savedworkspaces/LayoutData.h>
#include <kivworkspace/savedworkspaces/Manager.h>
#include <kivworkspace/savedworkspaces/WorkspaceBuilder.h>
#include <kivworkspace/savedworkspaces/WorkspaceProviders.h>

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

/// "Code" is built in code as [K], and "Data" is layout data.
class CodeAndDataBuiltIns : public BuiltInWorkspaceProviderBase
{
public:
    kivcore::proplist::PropList data;

    void GetWorkspaces(std::vector<std::u16string>& names) override { names = {u"Code", u"Data"}; }
    std::unique_ptr<WorkspaceBuilder> CreateWorkspaceBuilder(std::u16string const& name, Workspace& workspace) override
    {
        if (name != u"Code" && name != u"Data")
            return nullptr;

        auto builder = std::make_unique<WorkspaceBuilder>(workspace, false, /*usePropList=*/name == u"Data");
        if (builder->UsePropList())
            builder->GetPropList() = data;
        else
            builder->AddWindow(std::make_unique<FrameBuilder>("K"), RectT<int>(800, 100, 1200, 800), {});
        return builder;
    }
};

class ShippedFolder : public SystemWorkspaceProviderBase
{
public:
    std::u16string folder;

    std::u16string GetSystemWorkspaceFolder() override { return folder; }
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

    /// Starts another manager on the files, which also offers the built-ins "Code" and "Data", and "Shipped", [S] in
    /// a file that the host ships. None of them has been opened. "A" is current again.
    void OfferUnopenedWorkspaces()
    {
        Arrange("[S]");
        kivcore::proplist::PropList shipped;
        SaveWorkspace(*workspace, shipped, u"Shipped");
        std::filesystem::create_directory(scratch / "system");
        kivcore::proplist::utils::SavePropList((scratch / "system" / "Shipped.xml").u16string(), shipped);
        shippedFolder.folder = (scratch / "system").u16string();
        Arrange("[L]");
        SaveWorkspace(*workspace, builtIns.data, u"Data");

        auto next = std::make_unique<Manager>(*workspace, (scratch / "user").u16string(),
                                              (scratch / "archive").u16string(), (scratch / "settings").u16string(),
                                              &builtIns, &shippedFolder, /*sizeMainFrame=*/false);
        next->Initialize();
        model.AttachWorkspaceManager(next.get());
        manager = std::move(next);
        manager->SetCurrentWorkspace(u"A");
        workspace->TakeEvents();
    }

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
    CodeAndDataBuiltIns builtIns;
    ShippedFolder shippedFolder;
    std::unique_ptr<Manager> manager;
    WorkspaceSwitcherManager& model = *WorkspaceSwitcherManager::Get();
    std::vector<std::string> errors;
};

} // namespace test
