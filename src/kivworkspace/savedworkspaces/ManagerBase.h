#pragma once

#include <kivworkspace/savedworkspaces/MenuHelperBase.h>
#include <kivworkspace/savedworkspaces/WorkspaceEntry.h>

#include <kivcore/utility/WeakRef.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace kivcore::proplist {
class PropList;
}

namespace kivworkspace::workspace {

class BuiltInWorkspaceProviderBase;
class SystemWorkspaceProviderBase;
class Workspace;
class WorkspaceBuilder;

/// Keeps the named workspaces of one `Workspace` and switches between them. `Manager` stores them in files.
///
/// A user workspace has a definition, which follows the arrangement, and an archive copy to revert to. Built-in and
/// system workspaces get their definition when they are first used, and revert to what the host ships. Failures are
/// raised as `WorkspaceError`s. Names are taken by value: a notification may destroy the view that they came from.
class KIVWORKSPACE_API ManagerBase : public kivcore::utility::WeakTarget
{
public:
    /// The values are stored in the settings.
    enum class EntryType
    {
        kArchive = 0,
        kWorkspace = 1,
        kSystem = 2
    };

    /// Either provider may be null. `sizeMainFrame`: whether a switch also places the main window.
    ManagerBase(Workspace& workspace, BuiltInWorkspaceProviderBase* builtIns, SystemWorkspaceProviderBase* system,
                bool sizeMainFrame);
    ManagerBase(Workspace& workspace, BuiltInWorkspaceProviderBase* builtIns, bool sizeMainFrame);
    virtual ~ManagerBase();

    /// Finds the workspaces. Call it once, before anything that lists or changes them.
    void Initialize();
    bool IsInitialized() const { return mInitialized; }

    /// Saves the outgoing workspace and restores the named one. False when there is none of that name.
    bool SetCurrentWorkspace(std::u16string name);
    /// Whether a switch is under way.
    bool CheckWorkspaceLoading() const { return mBusyCount > 0; }

    std::u16string GetCurrentWorkspace() const { return mCurrentName; }
    /// The arrangement on screen, as layout data without a name.
    void GetCurrentWorkspace(kivcore::proplist::PropList& data) const;
    bool HasCurrentWorkspace() const { return !mCurrentName.empty(); }

    bool HasNamedWorkspace(std::u16string const& name) const { return mWorkspaces.contains(name); }
    /// Appends the names, ordered by code unit.
    void GetWorkspaces(std::vector<std::u16string>& names) const;
    /// Appends the names, and sorts without regard to the case of ASCII letters.
    void GetUISortedWorkspaceNames(std::vector<std::u16string>& names) const;
    int GetNumberWorkspaces() const;
    /// Null for an unknown name, and in the workspace list for a built-in or system workspace not used yet.
    WorkspaceEntryImplData const* FindEntryByType(std::u16string const& name, EntryType type) const;

    /// Stores the arrangement on screen under a new name, which becomes current.
    void CreateUserWorkspace(std::u16string name);
    /// The same for a name that may be taken. The old definition and archive copy go only once the new ones are
    /// written, and a built-in of that name is a user workspace from then on.
    void ReplaceUserWorkspace(std::u16string name);
    /// Restores layout data and makes it the current workspace of that name. False when the name is empty, or is taken
    /// and may not be overwritten.
    bool AddWorkspace(std::u16string name, kivcore::proplist::PropList const& data, bool overwrite);
    /// Writes the arrangement on screen into the workspace's definition, if it has one. A write that fails, here or
    /// when a switch or command saves the workspace that it leaves, raises nothing: the manager goes on, and tells
    /// `Workspace::NotifyWorkspaceNotSaved`.
    void SaveWorkspace(std::u16string name);
    void RenameWorkspace(std::u16string oldName, std::u16string newName);
    /// A deleted built-in stays away until `ResetWorkspaceMgr`.
    void DeleteUserWorkspace(std::u16string name);
    /// Whether the workspace can be deleted, or renamed, so that a dialog offers only that. A system workspace that the
    /// user has never opened can be neither: it has no file of theirs, and comes back from the host's folder. Nor can
    /// a built-in that is made in code be renamed before it has been opened, for it has no layout data to take.
    bool CanDeleteWorkspace(std::u16string const& name) const;
    bool CanRenameWorkspace(std::u16string const& name) const;
    /// Goes back to the workspace as it was shipped or created, and makes it current.
    void RevertWorkspace(std::u16string name);
    /// Deletes every user file and the settings, and starts afresh.
    void ResetWorkspaceMgr();
    /// Saves the current workspace and leaves it, for a project that brings its own layout.
    void DefaultingToProjectWorkspace();

    /// The helper is brought up to date at once. The manager does not own it.
    void AddMenuHelper(MenuHelperBase* helper);
    void RemoveMenuHelper(MenuHelperBase* helper);

    /// Stores the main window's placement and the list of workspaces in the settings. For the host's shutdown. A write
    /// of the settings that fails, here or when a built-in is deleted, raises nothing: the manager tells
    /// `Workspace::NotifyManagerSettingsNotSaved`.
    virtual void FlushManagerSettings();
    /// Places the main window as `FlushManagerSettings` last saw it, or else maximized.
    void ApplyDefaultMainWindowSize();

    void SetSizeMainFrame(bool sizeMainFrame) { mSizeMainFrame = sizeMainFrame; }
    /// `RestoreWorkspace`'s `forceRelayout`, for the layout data of builders and of `AddWorkspace`.
    void ForceConstraintLayoutForBuilder(bool force) { mForceConstraintLayout = force; }

    Workspace& GetWorkspace() const { return mWorkspace; }

protected:
    using PropList = kivcore::proplist::PropList;
    using EntryPtr = std::unique_ptr<WorkspaceEntryImplData>;
    using EntryMap = std::map<std::u16string, EntryPtr>;

    virtual void PopulateSystemWorkspaces(EntryMap& workspaces, EntryMap& system) = 0;
    virtual void PopulateUserWorkspaces(EntryMap& workspaces, EntryMap& archives) = 0;
    /// Reserves storage for a new definition; null on failure.
    virtual EntryPtr DoCreateUserWorkspace(std::u16string const& name) = 0;
    /// Stores the arrangement on screen. On failure it raises the storage's `kiv_exception`, and leaves what the entry
    /// held.
    virtual void DoSaveWorkspace(std::u16string const& name, WorkspaceEntryImplData const& entry) = 0;
    /// The same for given layout data, which takes the name. Renaming needs it: the base answers false.
    virtual bool DoRenameWorkspace(std::u16string const& newName, WorkspaceEntryImplData const& entry, PropList& data);
    virtual bool DoDeleteWorkspace(std::u16string const& name, WorkspaceEntryImplData const& entry) = 0;
    virtual void DoLoadWorkspace(std::u16string const& name, WorkspaceEntryImplData const& entry, PropList& data) = 0;
    /// Whether there are settings.
    virtual bool LoadManagerSettings(PropList& settings) = 0;
    /// On failure it raises the storage's `kiv_exception`, and leaves the settings that were there.
    virtual void SaveManagerSettings(PropList const& settings) = 0;
    virtual void ClearManagerSettings() = 0;
    virtual std::u16string GetUserWorkspaceFolder() const = 0;
    /// Reserves storage for the archive copy of the definition with that file name.
    virtual EntryPtr DoArchiveWorkspace(std::u16string const& fileName) = 0;
    /// Archive copies that the settings list are believed only when they lie here.
    virtual std::u16string GetArchiveFolder() const { return {}; }

    void CheckInitialized() const;

    /// Lists a file under the name that it stores, which may be a localization key. An empty name adds nothing.
    static void AddWorkspaceEntry(EntryMap& entries, std::u16string const& path, std::u16string const& storedName);
    /// Empty unless the name is a built-in's localized name.
    std::u16string FindBuiltInKeyForName(std::u16string const& name) const;
    /// Whether the settings already listed the file, so that a folder scan need not read it.
    bool IsReusedPath(std::u16string const& path) const { return mReusedPaths.contains(path); }

    /// A path in the user folder whose file name no definition or archive copy has, on disk or in the lists.
    std::u16string FindFreeDefinitionPath(std::u16string baseName) const;

    SystemWorkspaceProviderBase* GetSystemProvider() const { return mSystemProvider; }
    /// Tells the system provider which names its folder holds.
    void PublishSystemWorkspaces(EntryMap const& system);

private:
    class PendingEntry;

    /// A workspace's own file is restored unmaximized; what the host supplies is taken as it is.
    enum class DataSource
    {
        kFile,
        kHost
    };

    enum class ListChange
    {
        kNone,
        kChanged
    };

    static std::u16string GetDisplayName(std::u16string const& storedName);

    bool IsRegistered(MenuHelperBase const* helper) const;
    void ForEachMenuHelper(std::function<void(MenuHelperBase&)> const& notify);
    void NotifyRebuildMenu();
    void DoSetCurrentWorkspaceName(std::u16string const& name);
    /// Declares that the arrangement on screen is the named workspace.
    void MakeCurrent(std::u16string const& name, ListChange change = ListChange::kNone);

    void SaveOutgoingWorkspace();
    /// Whether the write worked. A failure is told to the host, and stops nothing.
    bool SaveTellingFailure(std::u16string const& name, WorkspaceEntryImplData const& entry);
    bool ShowWorkspace(std::u16string const& name);
    bool ShowUnusedBuiltIn(std::u16string const& name);
    void Restore(PropList const& data, DataSource source);
    void Restore(std::u16string const& name, WorkspaceEntryImplData const& entry);
    void Restore(WorkspaceBuilder& builder);
    PropList LoadOrEmpty(std::u16string const& name, WorkspaceEntryImplData const& entry);
    WorkspaceEntryImplData const* CopySystemWorkspaceToUser(std::u16string const& name);

    bool IsBuiltIn(std::u16string const& name) const;
    std::unique_ptr<WorkspaceBuilder> CreateBuilder(std::u16string const& name) const;

    void AddUnstoredWorkspace(std::u16string const& name, PropList const& data, bool withArchive);
    PropList LoadForRename(std::u16string const& name);
    void StoreUnderNewName(std::u16string const& oldName, std::u16string const& newName, PropList& data);
    /// Lists the entry, which may be null, as the name's archive copy, and deletes the one that it replaces.
    void ReplaceArchive(std::u16string const& name, EntryPtr archive);

    EntryMap const* FindEntries(EntryType type) const;
    void LoadCachedWorkspaceList();
    void ReuseCachedEntry(EntryType type, std::u16string const& path, std::u16string const& storedName);
    void StoreCachedWorkspaceList(PropList& settings) const;
    void PopulateBuiltInWorkspaces();
    bool HasLocalizedBuiltIns() const;
    void RememberBuiltIns(PropList& settings);
    void ForgetBuiltIn(std::u16string const& name);
    /// A failure is told to the host, and stops nothing.
    void SaveSettingsTellingFailure(PropList const& settings);

    BuiltInWorkspaceProviderBase* mBuiltInProvider;
    SystemWorkspaceProviderBase* mSystemProvider;
    std::set<std::u16string> mReusedPaths;
    Workspace& mWorkspace;
    std::u16string mCurrentName;
    /// Every name on offer. The entry is null for a built-in or system workspace that has no definition yet.
    EntryMap mWorkspaces;
    EntryMap mArchives;
    EntryMap mSystemWorkspaces;
    bool mInitialized = false;
    bool mSizeMainFrame;
    std::vector<MenuHelperBase*> mMenuHelpers;
    int mBusyCount = 0;
    bool mForceConstraintLayout = false;
    /// A restore has begun and not ended well: what is on screen must not be saved as the current workspace.
    bool mScreenDiverged = false;
};

/// How a view holds its manager: null once the manager is destroyed.
using ManagerRef = kivcore::utility::WeakRef<ManagerBase>;

} // namespace kivworkspace::workspace
