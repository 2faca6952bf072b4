#pragma once

#include "support/docking/DockingTest.h"

#include <kivworkspace/savedworkspaces/LayoutData.h>
#include <kivworkspace/savedworkspaces/Manager.h>
#include <kivworkspace/savedworkspaces/WorkspaceBuilder.h>
#include <kivworkspace/savedworkspaces/WorkspaceError.h>
#include <kivworkspace/savedworkspaces/WorkspaceProviders.h>

#include <kivcore/config/Error.h>
#include <kivcore/debug/Trace.h>

#include <QTemporaryDir>

#include <filesystem>

namespace test {

using kivcore::proplist::PropList;
using Names = std::vector<std::u16string>;

/// Matches a function that raises the error.
inline auto Raises(WorkspaceError error)
{
    using kivcore::config::kiv_exception;
    return testing::Throws<kiv_exception>(
        testing::AllOf(testing::Property(&kiv_exception::GetNumber1, kWorkspaceErrorDomain),
                       testing::Property(&kiv_exception::GetNumber2, static_cast<int>(error))));
}

/// The sub-list at a path such as "Splitter/Sub1/Frame". Raises when there is none.
PropList& At(PropList& list, std::string const& path);

/// The types "Hides" and "Hides2" hide when closed, and "Bar" is a border element that can be minimized.
class LayoutTest : public DockingTest
{
protected:
    LayoutTest();

    /// Three windows, a stack, border bars, hidden and removed tabs, a hidden group, and a closed window.
    void BuildRichArrangement();

    PropList Save() const;
    void Restore(PropList const& data, bool restoreMaximized = false);

    /// The closed panel that a group keeps alive; null when there is none.
    TabPanel* FindHiddenPanel(std::string const& tabType) const;

    /// Every group has a front tab and lies in a shown window on a monitor, and no panel is in two places.
    void ExpectSoundArrangement() const;
};

/// "One" is built in code as [A], "Two" as V([B] [C]). Further names are given as layout data.
class TestBuiltIns : public BuiltInWorkspaceProviderBase
{
public:
    std::map<std::u16string, PropList> layouts;
    /// When set, these give the names.
    std::vector<std::string> keys;

    void GetWorkspaces(Names& names) override;
    bool SupportsLocalizedWorkspaceNames() override { return !keys.empty(); }
    void GetWorkspaceStringKeys(std::vector<std::string>& result) override { result = keys; }
    std::unique_ptr<WorkspaceBuilder> CreateWorkspaceBuilder(std::u16string const& name, Workspace& workspace) override;
};

class TestSystemFolder : public SystemWorkspaceProviderBase
{
public:
    std::u16string folder;

    std::u16string GetSystemWorkspaceFolder() override { return folder; }
};

/// An initialized manager on empty folders, with the built-ins "One" and "Two" and the system workspace "Shipped",
/// which is H([S] [T]) in "Shipped.xml". No workspace is current.
class ManagerTest : public LayoutTest
{
protected:
    ManagerTest();

    /// A new manager on the same files, not yet initialized.
    std::unique_ptr<Manager> MakeManager();
    /// Starts another manager, as after a crash: nothing is saved first.
    void ReopenManager();
    /// Quits as a host does, and starts again in a new window.
    void QuitAndRestart();

    /// Puts the arrangement on screen in place of whatever is there.
    void Arrange(std::string_view arrangement);
    /// Leaves the current workspace, and creates one with the arrangement.
    void Create(std::u16string const& name, std::string_view arrangement);
    /// Switches to the workspace, and answers its arrangement.
    std::string Visit(std::u16string const& name);

    Names Listed() const;
    std::filesystem::path FileOf(std::u16string const& name,
                                 ManagerBase::EntryType type = ManagerBase::EntryType::kWorkspace) const;
    /// Every file under the preferences folder, with its content.
    std::map<std::string, std::string> Files() const;
    void EditFile(std::filesystem::path const& path, std::function<void(PropList&)> const& edit) const;

    QTemporaryDir const scratch;
    std::filesystem::path const prefs = scratch.filePath("prefs").toStdString();
    std::filesystem::path const systemFolder = scratch.filePath("system").toStdString();
    std::filesystem::path const userFolder = prefs / "SavedWorkspaces";
    std::filesystem::path const settingsFile = prefs / "WSMgrCfg";

    std::string traced;
    kivcore::debug::TraceListener const tracing{[this](std::string_view text) { traced += text; }};

    TestBuiltIns builtIns;
    TestSystemFolder system;
    /// Whether the next manager has the providers.
    bool withProviders = true;
    std::unique_ptr<Manager> manager;
};

std::string ReadFile(std::filesystem::path const& path);
void WriteFile(std::filesystem::path const& path, std::string_view content);

} // namespace test
