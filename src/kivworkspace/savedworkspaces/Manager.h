#pragma once

#include <kivworkspace/savedworkspaces/ManagerBase.h>

namespace kivworkspace::workspace {

/// The workspace manager that keeps each workspace, each archive copy and its settings in an XML file. A file is
/// replaced in one step, so a failed write leaves the old one.
class KIVWORKSPACE_API Manager : public ManagerBase
{
public:
    /// `workspaceutils::GetWorkspaceDirs` gives the usual paths.
    Manager(Workspace& workspace, std::u16string userFolder, std::u16string archiveFolder, std::u16string settingsFile,
            BuiltInWorkspaceProviderBase* builtIns, SystemWorkspaceProviderBase* system, bool sizeMainFrame);
    Manager(Workspace& workspace, std::u16string userFolder, std::u16string archiveFolder, std::u16string settingsFile,
            BuiltInWorkspaceProviderBase* builtIns, bool sizeMainFrame);

protected:
    void PopulateSystemWorkspaces(EntryMap& workspaces, EntryMap& system) override;
    void PopulateUserWorkspaces(EntryMap& workspaces, EntryMap& archives) override;
    EntryPtr DoCreateUserWorkspace(std::u16string const& name) override;
    void DoSaveWorkspace(std::u16string const& name, WorkspaceEntryImplData const& entry) override;
    bool DoRenameWorkspace(std::u16string const& newName, WorkspaceEntryImplData const& entry, PropList& data) override;
    bool DoDeleteWorkspace(std::u16string const& name, WorkspaceEntryImplData const& entry) override;
    void DoLoadWorkspace(std::u16string const& name, WorkspaceEntryImplData const& entry, PropList& data) override;
    bool LoadManagerSettings(PropList& settings) override;
    void SaveManagerSettings(PropList const& settings) override;
    void ClearManagerSettings() override;
    std::u16string GetUserWorkspaceFolder() const override { return mUserFolder; }
    EntryPtr DoArchiveWorkspace(std::u16string const& fileName) override;
    std::u16string GetArchiveFolder() const override { return mArchiveFolder; }

private:
    void ScanWorkspaceFolder(std::u16string const& folder, EntryMap& entries) const;
    /// In each folder that the manager writes to.
    void RemoveWriteTemporaries() const;

    std::u16string const mUserFolder;
    std::u16string const mArchiveFolder;
    std::u16string const mSettingsFile;
};

} // namespace kivworkspace::workspace

namespace kivworkspace::workspaceutils {

/// The paths that `Manager` takes, in the preferences folder or, unless `subFolder` is empty, in that folder of it.
/// The folders are created.
KIVWORKSPACE_API void GetWorkspaceDirs(std::u16string const& subFolder, std::u16string& userFolder,
                                       std::u16string& archiveFolder, std::u16string& settingsFile);

} // namespace kivworkspace::workspaceutils
