// Creating, saving, renaming, deleting and reverting workspaces. Whatever is new is written before anything old goes.

#include <kivworkspace/savedworkspaces/ManagerBase.h>

#include <kivworkspace/savedworkspaces/WorkspaceBuilder.h>
#include <kivworkspace/savedworkspaces/WorkspaceError.h>
#include <kivworkspace/savedworkspaces/detail/PendingEntry.h>
#include <kivworkspace/workspace/Workspace.h>

namespace kivworkspace::workspace {

void ManagerBase::CreateUserWorkspace(std::u16string name)
{
    CheckInitialized();
    if (HasNamedWorkspace(name))
        ThrowWorkspaceError(WorkspaceError::kAlreadyExists);

    ReplaceUserWorkspace(std::move(name));
}

void ManagerBase::ReplaceUserWorkspace(std::u16string name)
{
    CheckInitialized();
    if (GetDisplayName(name).empty())
        ThrowWorkspaceError(WorkspaceError::kCannotCreate);

    // When the current workspace replaces itself, its definition is about to be written from the
    // same screen, so there is nothing to save first.
    if (name != mCurrentName)
        SaveOutgoingWorkspace();

    PendingEntry definition(*this, name, DoCreateUserWorkspace(name));
    PendingEntry archive = definition.ReserveArchive();
    // A throw up to here leaves both lists as they were, since the entries join them only through
    // `Commit` further down. The archive copy goes first, so that no definition is written without
    // one to revert to.
    if (!archive.WriteArrangement() || !definition.WriteArrangement())
        ThrowWorkspaceError(WorkspaceError::kCannotCreate);

    // An old definition that stayed would compete with the new one after a restart.
    auto const* const replaced = FindEntryByType(name, EntryType::kWorkspace);
    // An old file that cannot be deleted is tolerated if it loads as empty, for then it has no
    // layout to compete with. This runs before the assignment to `mWorkspaces[name]`, which
    // destroys the entry that `replaced` points to.
    if (replaced && !DoDeleteWorkspace(name, *replaced) && !LoadOrEmpty(name, *replaced).IsEmpty())
        ThrowWorkspaceError(WorkspaceError::kCannotCreate);

    if (HasNamedWorkspace(name))
        ForgetBuiltIn(name);
    mWorkspaces[name] = definition.Commit();
    ReplaceArchive(name, archive.Commit());

    MakeCurrent(name, ListChange::kChanged);
    mWorkspace.NotifyWorkspaceSwitched();
}

bool ManagerBase::AddWorkspace(std::u16string name, PropList const& data, bool overwrite)
{
    bool const isNew = !HasNamedWorkspace(name);
    if (GetDisplayName(name).empty() || (!isNew && !overwrite))
        return false;

    if (!isNew)
        SaveOutgoingWorkspace();

    // A name with a definition keeps its entry, and the save below refills it. A new name, or a
    // built-in not opened yet, needs storage first. A listed name with neither entry nor builder,
    // such as an unused system workspace, is refused.
    if (FindEntryByType(name, EntryType::kWorkspace))
        Restore(data, DataSource::kHost);
    else if (isNew || CreateBuilder(name))
        AddUnstoredWorkspace(name, data, /*withArchive=*/isNew);
    else
        return false;

    if (auto const* const entry = FindEntryByType(name, EntryType::kWorkspace))
        SaveTellingFailure(name, *entry);
    MakeCurrent(name, isNew ? ListChange::kChanged : ListChange::kNone);
    return true;
}

void ManagerBase::AddUnstoredWorkspace(std::u16string const& name, PropList const& data, bool withArchive)
{
    PendingEntry definition(*this, name, DoCreateUserWorkspace(name));
    // A built-in gets no archive copy here: `RevertWorkspace` then finds none and goes to the
    // builder, so the shipped layout stays the one to revert to.
    PendingEntry archive = withArchive ? definition.ReserveArchive() : PendingEntry(*this, name, nullptr);

    // Written before it is restored, so that the screen does not change for a workspace that cannot be stored.
    if ((withArchive && !archive.WriteAhead(data)) || !definition.WriteAhead(data))
        ThrowWorkspaceError(WorkspaceError::kCannotCreate);

    Restore(data, DataSource::kHost);
    mWorkspaces[name] = definition.Commit();
    if (withArchive)
    {
        // Replaces the layout data by the arrangement that came of restoring it. The result can be
        // ignored, because `WriteAhead` has already filled the copy.
        archive.WriteArrangement();
        ReplaceArchive(name, archive.Commit());
    }
}

void ManagerBase::SaveWorkspace(std::u16string name)
{
    CheckInitialized();
    if (name == mCurrentName)
        SaveOutgoingWorkspace();
    else if (auto const* const entry = FindEntryByType(name, EntryType::kWorkspace))
        SaveTellingFailure(name, *entry);
}

bool ManagerBase::DoRenameWorkspace(std::u16string const&, WorkspaceEntryImplData const&, PropList&)
{
    return false;
}

// Stores under the new name first and deletes the old one last, so that a failure to store leaves
// the old workspace listed.
void ManagerBase::RenameWorkspace(std::u16string oldName, std::u16string newName)
{
    CheckInitialized();
    PropList data = LoadForRename(oldName);
    if (data.IsEmpty() || newName == oldName || GetDisplayName(newName).empty() ||
        FindEntryByType(newName, EntryType::kWorkspace))
        ThrowWorkspaceError(WorkspaceError::kCannotRename);

    StoreUnderNewName(oldName, newName, data);
    // Has to come before the deletion, which clears `mCurrentName` when it still holds the deleted
    // name.
    if (oldName == mCurrentName)
        DoSetCurrentWorkspaceName(newName);

    try
    {
        DeleteUserWorkspace(oldName);
    }
    catch (...)
    {
        // A system workspace that was never used cannot be deleted, but its copy is in the list by now.
        NotifyRebuildMenu();
        throw;
    }
    NotifyRebuildMenu();
}

// The first source that exists is taken: the user's definition, then the host's system copy, then
// the builder's layout data. An empty result, as for a built-in made in code, is what makes
// `RenameWorkspace` refuse.
ManagerBase::PropList ManagerBase::LoadForRename(std::u16string const& name)
{
    for (EntryType const type : {EntryType::kWorkspace, EntryType::kSystem})
    {
        if (auto const* const entry = FindEntryByType(name, type))
            return LoadOrEmpty(name, *entry);
    }

    std::unique_ptr<WorkspaceBuilder> const builder = CreateBuilder(name);
    return builder && builder->UsePropList() ? builder->GetPropList() : PropList();
}

void ManagerBase::StoreUnderNewName(std::u16string const& oldName, std::u16string const& newName, PropList& data)
{
    PendingEntry definition(*this, newName, DoCreateUserWorkspace(newName));
    if (!definition.Write(data))
        ThrowWorkspaceError(WorkspaceError::kCannotRename);

    // The archive copy moves with the name. Renaming A to B rewrites A's copy to carry the name B
    // and takes it out of `mArchives` under A, so the later deletion of A finds no copy there to
    // delete. If the copy loads as empty, the definition's data fills it.
    if (auto const* const oldArchive = FindEntryByType(oldName, EntryType::kArchive))
    {
        PropList archived = LoadOrEmpty(oldName, *oldArchive);
        if (!DoRenameWorkspace(newName, *oldArchive, archived.IsEmpty() ? data : archived))
            ThrowWorkspaceError(WorkspaceError::kCannotRename);
        ReplaceArchive(newName, std::move(mArchives.extract(oldName).mapped()));
    }
    else
    {
        // What the host ships stays under the old name, so the new one needs its own copy to
        // revert to.
        PendingEntry archive = definition.ReserveArchive();
        if (!archive.Write(data))
            ThrowWorkspaceError(WorkspaceError::kCannotRename);
        ReplaceArchive(newName, archive.Commit());
    }
    mWorkspaces[newName] = definition.Commit();
}

bool ManagerBase::CanDeleteWorkspace(std::u16string const& name) const
{
    return FindEntryByType(name, EntryType::kWorkspace) || IsBuiltIn(name);
}

bool ManagerBase::CanRenameWorkspace(std::u16string const& name) const
{
    if (FindEntryByType(name, EntryType::kWorkspace))
        return true;

    std::unique_ptr<WorkspaceBuilder> const builder = CanDeleteWorkspace(name) ? CreateBuilder(name) : nullptr;
    return builder && builder->UsePropList();
}

void ManagerBase::DeleteUserWorkspace(std::u16string name)
{
    CheckInitialized();
    if (!CanDeleteWorkspace(name))
        ThrowWorkspaceError(WorkspaceError::kUnknownWorkspace);

    auto const* const entry = FindEntryByType(name, EntryType::kWorkspace);
    // A built-in not opened yet has no file, so dropping its name is enough. When a file cannot be
    // deleted, the name stays listed.
    if (!entry || DoDeleteWorkspace(name, *entry))
    {
        mWorkspaces.erase(name);
        if (name == mCurrentName)
            mCurrentName.clear();
    }
    ReplaceArchive(name, nullptr);
    ForgetBuiltIn(name);
    NotifyRebuildMenu();
}

void ManagerBase::ReplaceArchive(std::u16string const& name, EntryPtr archive)
{
    if (auto const old = mArchives.extract(name); old && old.mapped())
        DoDeleteWorkspace(name, *old.mapped());
    if (archive)
        mArchives[name] = std::move(archive);
}

void ManagerBase::RevertWorkspace(std::u16string name)
{
    CheckInitialized();
    // The host's copy comes before the user's archive copy, and the builder is used only when
    // neither exists.
    auto const* source = mSystemProvider ? FindEntryByType(name, EntryType::kSystem) : nullptr;
    if (!source)
        source = FindEntryByType(name, EntryType::kArchive);
    if (!source && !IsBuiltIn(name))
        ThrowWorkspaceError(WorkspaceError::kUnknownWorkspace);

    bool const wasCurrent = name == mCurrentName;
    if (!wasCurrent)
        SaveOutgoingWorkspace();

    if (source)
        Restore(name, *source);
    else if (std::unique_ptr<WorkspaceBuilder> const builder = CreateBuilder(name))
        Restore(*builder);
    else
        return;

    mScreenDiverged = false;
    if (!wasCurrent)
        DoSetCurrentWorkspaceName(name);
    mWorkspace.NotifyWorkspaceReverted();
}

void ManagerBase::ResetWorkspaceMgr()
{
    // `std::exchange` empties each list before its files go, so a lookup cannot find an entry that
    // is being deleted. System entries are left out, for their files are the host's.
    for (EntryMap* entries : {&mWorkspaces, &mArchives})
    {
        for (auto const& [name, entry] : std::exchange(*entries, {}))
        {
            if (entry)
                DoDeleteWorkspace(name, *entry);
        }
    }
    mCurrentName.clear();

    mInitialized = false;
    // With the remembered built-ins gone, `PopulateBuiltInWorkspaces` asks the provider again,
    // which brings deleted ones back.
    ClearManagerSettings();
    Initialize();
    NotifyRebuildMenu();
}

void ManagerBase::DefaultingToProjectWorkspace()
{
    CheckInitialized();
    SaveOutgoingWorkspace();
    MakeCurrent({});
}

} // namespace kivworkspace::workspace
