// Listing workspaces, switching between them, and telling their views.

#include <kivworkspace/savedworkspaces/ManagerBase.h>

#include <kivworkspace/savedworkspaces/LayoutData.h>
#include <kivworkspace/savedworkspaces/WorkspaceBuilder.h>
#include <kivworkspace/savedworkspaces/WorkspaceProviders.h>
#include <kivworkspace/savedworkspaces/detail/LayoutFormat.h>
#include <kivworkspace/savedworkspaces/detail/PendingEntry.h>
#include <kivworkspace/workspace/Workspace.h>

#include <kivcore/config/Error.h>
#include <kivcore/debug/Trace.h>
#include <kivcore/filesupport/File.h>
#include <kivcore/utility/FileUtils.h>
#include <kivcore/utility/ScopeExit.h>

#include <boost/numeric/conversion/cast.hpp>

#include <algorithm>

namespace kivworkspace::workspace {
namespace {

namespace FileUtils = kivcore::utility::FileUtils;
using kivcore::filesupport::File;

// Folds ASCII letters only, whatever the locale: 'B' is 66, and 66 - 65 + 97 gives 98, 'b'. Other
// characters, accented capitals among them, stay as they are.
char16_t FoldCase(char16_t unit)
{
    return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
}

} // namespace

ManagerBase::ManagerBase(Workspace& workspace, BuiltInWorkspaceProviderBase* builtIns,
                         SystemWorkspaceProviderBase* system, bool sizeMainFrame)
    : mBuiltInProvider(builtIns), mSystemProvider(system), mWorkspace(workspace), mSizeMainFrame(sizeMainFrame)
{}

ManagerBase::ManagerBase(Workspace& workspace, BuiltInWorkspaceProviderBase* builtIns, bool sizeMainFrame)
    : ManagerBase(workspace, builtIns, nullptr, sizeMainFrame)
{}

ManagerBase::~ManagerBase() = default;

// Calls virtual methods that the derived manager implements, so it cannot run from this
// constructor. The cached list comes first because the folder scans correct it, and user files
// come last so that they can fill names listed without one.
void ManagerBase::Initialize()
{
    if (mInitialized)
        ThrowWorkspaceError(WorkspaceError::kAlreadyInitialized);

    LoadCachedWorkspaceList();
    PopulateBuiltInWorkspaces();
    PopulateSystemWorkspaces(mWorkspaces, mSystemWorkspaces);
    PopulateUserWorkspaces(mWorkspaces, mArchives);
    // Set last, so that after a step that raised the manager still counts as not initialized.
    mInitialized = true;
}

void ManagerBase::CheckInitialized() const
{
    if (!mInitialized)
        ThrowWorkspaceError(WorkspaceError::kNotInitialized);
}

// The empty name is left out of the data.
void ManagerBase::GetCurrentWorkspace(PropList& data) const
{
    workspace::SaveWorkspace(mWorkspace, data, {});
}

// Appends to `names` without clearing it, and includes workspaces that have no file yet.
void ManagerBase::GetWorkspaces(std::vector<std::u16string>& names) const
{
    CheckInitialized();
    for (auto const& [name, entry] : mWorkspaces)
        names.push_back(name);
}

void ManagerBase::GetUISortedWorkspaceNames(std::vector<std::u16string>& names) const
{
    GetWorkspaces(names);
    // Ignoring case puts "edit" before "Zoom", which plain code unit order would reverse. Being
    // stable, the sort leaves names that differ only in case in the order they came.
    std::ranges::stable_sort(names, [](std::u16string const& a, std::u16string const& b) {
        return std::ranges::lexicographical_compare(a, b, {}, FoldCase, FoldCase);
    });
}

int ManagerBase::GetNumberWorkspaces() const
{
    // Raises if the count does not fit an int, where a plain cast would give a wrong number.
    return boost::numeric_cast<int>(mWorkspaces.size());
}

ManagerBase::EntryMap const* ManagerBase::FindEntries(EntryType type) const
{
    switch (type)
    {
    case EntryType::kArchive:
        return &mArchives;
    case EntryType::kWorkspace:
        return &mWorkspaces;
    case EntryType::kSystem:
        return &mSystemWorkspaces;
    }
    return nullptr;
}

// Null has two meanings: the name is not listed, or it is listed without a file. Callers that must
// tell them apart have to look in the map.
WorkspaceEntryImplData const* ManagerBase::FindEntryByType(std::u16string const& name, EntryType type) const
{
    EntryMap const* const entries = FindEntries(type);
    return entries && entries->contains(name) ? entries->at(name).get() : nullptr;
}

std::u16string ManagerBase::FindFreeDefinitionPath(std::u16string baseName) const
{
    // A listed workspace whose file was removed behind the manager's back writes it again at its next save.
    std::set<std::u16string> listedNames;
    // File names are compared without their folders, because a new name has to be free in the user
    // folder and the archive folder alike.
    for (EntryMap const* entries : {&mWorkspaces, &mArchives})
    {
        for (auto const& [name, entry] : *entries)
        {
            if (entry)
                listedNames.insert(File(entry->GetDefinitionPath()).GetName());
        }
    }

    // UniqueFileName would offer the same listed name again, so the base name has to change:
    // "UserWorkspace" is followed by "UserWorkspace_". The loop ends because the set is finite and
    // the names keep growing.
    for (;; baseName += u'_')
    {
        std::u16string path = FileUtils::UniqueFileName(GetUserWorkspaceFolder(), baseName, kWorkspaceFileExtension,
                                                        {GetArchiveFolder()});
        if (!listedNames.contains(File(path).GetName()))
            return path;
    }
}

bool ManagerBase::IsBuiltIn(std::u16string const& name) const
{
    std::vector<std::u16string> names;
    if (mBuiltInProvider)
        mBuiltInProvider->GetWorkspaces(names);
    return std::ranges::find(names, name) != names.end();
}

std::unique_ptr<WorkspaceBuilder> ManagerBase::CreateBuilder(std::u16string const& name) const
{
    return mBuiltInProvider ? mBuiltInProvider->CreateWorkspaceBuilder(name, mWorkspace) : nullptr;
}

// Needs a system provider. PopulateSystemWorkspaces returns before this call when there is none.
void ManagerBase::PublishSystemWorkspaces(EntryMap const& system)
{
    std::vector<std::u16string> names;
    for (auto const& [name, entry] : system)
        names.push_back(name);
    mSystemProvider->InitWorkspaceNameList(names);
}

// The name is a copy, so it stays valid while the switch changes the current name and the lists.
bool ManagerBase::SetCurrentWorkspace(std::u16string name)
{
    // A count rather than a flag, so that the end of a nested switch does not end the outer one's
    // busy state.
    kivcore::utility::ScopedValue const busy(mBusyCount, mBusyCount + 1);
    CheckInitialized();

    // After a restore that broke off, asking for the current workspace is the way back to it.
    if (name == mCurrentName && !mScreenDiverged)
        return true;

    // Must precede ShowWorkspace, since saving reads the arrangement that is on screen. A failed
    // save is announced but does not stop the switch.
    SaveOutgoingWorkspace();
    // On false nothing was restored, so the old workspace is still shown and stays current.
    if (!ShowWorkspace(name))
        return false;

    MakeCurrent(name);
    mWorkspace.NotifyWorkspaceSwitched();
    return true;
}

void ManagerBase::SaveOutgoingWorkspace()
{
    // A diverged screen may show a half-restored arrangement, and saving it would overwrite the
    // good file of the current workspace.
    auto const* const entry = FindEntryByType(mCurrentName, EntryType::kWorkspace);
    if (entry && !mScreenDiverged)
        SaveTellingFailure(mCurrentName, *entry);
}

bool ManagerBase::SaveTellingFailure(std::u16string const& name, WorkspaceEntryImplData const& entry)
{
    try
    {
        DoSaveWorkspace(name, entry);
        return true;
    }
    catch (kivcore::config::kiv_exception const& error)
    {
        kivcore::debug::TraceLine("WorkspaceManager", kivcore::debug::kTraceErrors, error.what());
        mWorkspace.NotifyWorkspaceNotSaved(name, error);
        return false;
    }
}

// Handles three cases in turn. A workspace with a file is restored from it, a system workspace is
// first copied to the user folder, and other names are tried as built-in workspaces. If the copy
// fails, the answer is false and the screen is untouched.
bool ManagerBase::ShowWorkspace(std::u16string const& name)
{
    WorkspaceEntryImplData const* entry = FindEntryByType(name, EntryType::kWorkspace);
    if (!entry && !FindEntryByType(name, EntryType::kSystem))
        return ShowUnusedBuiltIn(name);

    if (!entry)
        entry = CopySystemWorkspaceToUser(name);
    if (entry)
        Restore(name, *entry);
    return entry != nullptr;
}

bool ManagerBase::ShowUnusedBuiltIn(std::u16string const& name)
{
    std::unique_ptr<WorkspaceBuilder> const builder = CreateBuilder(name);
    if (!builder)
        return false;

    // The definition is committed only after a successful save. If the builder raises, the list of
    // workspaces has not been changed yet.
    PendingEntry definition(*this, name, DoCreateUserWorkspace(name));
    if (!definition)
        ThrowWorkspaceError(WorkspaceError::kCannotCreate);

    // Without a file the workspace is still usable: it is built again at the next switch to it.
    Restore(*builder);
    // The save follows the restore because it writes what is on screen. After a failed save the
    // name is listed with a null entry, which leads the next switch back to this method.
    mWorkspaces[name] = SaveTellingFailure(name, *definition) ? definition.Commit() : nullptr;
    return true;
}

// The flag is raised before the restore, which can break off halfway, and it stays up until
// MakeCurrent clears it.
void ManagerBase::Restore(PropList const& data, DataSource source)
{
    // Data that the reader refuses leaves the screen as it is.
    if (!format::FindFault(data))
        mScreenDiverged = true;

    // Only data from the host may restore a maximized window or force a new layout; a file gets
    // false for both.
    bool const fromHost = source == DataSource::kHost;
    RestoreWorkspace(mWorkspace, data, mSizeMainFrame, /*restoreMaximized=*/fromHost,
                     /*forceRelayout=*/fromHost && mForceConstraintLayout);
}

// A load that raises does so before the screen is touched.
void ManagerBase::Restore(std::u16string const& name, WorkspaceEntryImplData const& entry)
{
    PropList data;
    DoLoadWorkspace(name, entry, data);
    Restore(data, DataSource::kFile);
}

void ManagerBase::Restore(WorkspaceBuilder& builder)
{
    if (builder.UsePropList())
        return Restore(builder.GetPropList(), DataSource::kHost);

    // Set first, because a builder that raises may leave a partly built window.
    mScreenDiverged = true;
    builder.BuildWorkspace();
}

// A file that is absent or cannot be read gives an empty list, which IsCompatibleVersion then
// refuses.
ManagerBase::PropList ManagerBase::LoadOrEmpty(std::u16string const& name, WorkspaceEntryImplData const& entry)
{
    try
    {
        PropList data;
        DoLoadWorkspace(name, entry, data);
        return data;
    }
    catch (kivcore::config::kiv_exception const&)
    {
        return {};
    }
}

WorkspaceEntryImplData const* ManagerBase::CopySystemWorkspaceToUser(std::u16string const& name)
{
    auto const* const original = dynamic_cast<ManagerEntryImplData const*>(FindEntryByType(name, EntryType::kSystem));
    if (!mSystemProvider || !original)
        return nullptr;

    File const source(original->GetDefinitionPath());
    std::u16string const folder = GetUserWorkspaceFolder();
    std::u16string target = FileUtils::BuildPathSpec(folder, source.GetName());

    // A user file of that name may hold another workspace.
    PropList const occupant = LoadOrEmpty(name, ManagerEntryImplData(target, {}));
    // A compatible file that already shows this name is the user's own copy and is taken over as
    // it is, changes included. In any other case, also when no such file exists, a free path is
    // found and the system file is copied there.
    if (!IsCompatibleVersion(occupant) || GetDisplayName(GetWorkspaceUserName(occupant)) != name)
    {
        target = FindFreeDefinitionPath(kivcore::utility::UTF8to16(source.Path().stem().native()));
        if (!FileUtils::EnsureDirectoryExists(folder) || !FileUtils::Copy(source.FullPath(), target))
            return nullptr;
    }

    // The copy may inherit the attribute from the system file, and later saves could then not
    // replace it.
    FileUtils::RemoveReadOnlyAttribute(target);
    // The name key goes along, so that saves of the copy keep storing the key.
    return (mWorkspaces[name] = std::make_unique<ManagerEntryImplData>(target, original->GetNameKey())).get();
}

void ManagerBase::AddMenuHelper(MenuHelperBase* helper)
{
    mMenuHelpers.push_back(helper);
    helper->mManagers.emplace_back(this);

    // The rebuild may remove or even destroy the helper, so the next line checks the registration
    // again before it uses the pointer.
    helper->RebuildMenu();
    if (HasCurrentWorkspace() && IsRegistered(helper))
        helper->NewActiveWorkspace(GetCurrentWorkspace());
}

void ManagerBase::RemoveMenuHelper(MenuHelperBase* helper)
{
    if (!IsRegistered(helper))
        return;

    // The link has two sides, and both are cut so that neither keeps a pointer to the other.
    mMenuHelpers.erase(std::ranges::find(mMenuHelpers, helper));
    std::vector<ManagerRef>& managers = helper->mManagers;
    if (auto const found = std::ranges::find(managers, this, &ManagerRef::Get); found != managers.end())
        managers.erase(found);
}

bool ManagerBase::IsRegistered(MenuHelperBase const* helper) const
{
    return std::ranges::find(mMenuHelpers, helper) != mMenuHelpers.end();
}

void ManagerBase::ForEachMenuHelper(std::function<void(MenuHelperBase&)> const& notify)
{
    // A helper may add, remove or destroy helpers.
    for (MenuHelperBase* helper : std::vector(mMenuHelpers))
    {
        if (IsRegistered(helper))
            notify(*helper);
    }
}

void ManagerBase::NotifyRebuildMenu()
{
    ForEachMenuHelper(&MenuHelperBase::RebuildMenu);
}

void ManagerBase::DoSetCurrentWorkspaceName(std::u16string const& name)
{
    mCurrentName = name;
    // The name is asked for anew for each helper, so a change made by one of them reaches those
    // after it.
    ForEachMenuHelper([&](MenuHelperBase& helper) { helper.NewActiveWorkspace(GetCurrentWorkspace()); });
}

void ManagerBase::MakeCurrent(std::u16string const& name, ListChange change)
{
    // Set before the menus are rebuilt, so that helpers already find the new name.
    mCurrentName = name;
    mScreenDiverged = false;
    if (change == ListChange::kChanged)
        NotifyRebuildMenu();
    // Asks again instead of passing `name`, because a helper may have changed the current
    // workspace during the rebuild.
    DoSetCurrentWorkspaceName(GetCurrentWorkspace());
}

} // namespace kivworkspace::workspace
