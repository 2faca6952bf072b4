/*
 * Ties reserved workspace storage to a scope: the writes go through the manager, and whatever was
 * not committed is deleted on destruction.
 */
#include <kivworkspace/savedworkspaces/detail/PendingEntry.h>

#include <kivcore/filesupport/File.h>
#include <kivcore/proplist/PropList.h>

namespace kivworkspace::workspace {

ManagerBase::PendingEntry::PendingEntry(ManagerBase& manager, std::u16string name, EntryPtr entry)
    : mManager(manager), mName(std::move(name)), mEntry(std::move(entry))
{}

// Commit moves the entry out, which leaves mEntry null and nothing to delete.
ManagerBase::PendingEntry::~PendingEntry()
{
    if (mEntry)
        mManager.DoDeleteWorkspace(mName, *mEntry);
}

bool ManagerBase::PendingEntry::WriteArrangement() const
{
    // Only kiv_exception becomes a false result; other exceptions pass through.
    try
    {
        if (!mEntry)
            return false;
        mManager.DoSaveWorkspace(mName, *mEntry);
        return true;
    }
    catch (kivcore::config::kiv_exception const&)
    {
        // Whoever reserved the storage tells of the failure.
        return false;
    }
}

bool ManagerBase::PendingEntry::Write(PropList& data) const
{
    return mEntry && mManager.DoRenameWorkspace(mName, *mEntry, data);
}

bool ManagerBase::PendingEntry::WriteAhead(PropList data) const
{
    // The arrangement is written only when the data could not be.
    return Write(data) || WriteArrangement();
}

ManagerBase::PendingEntry ManagerBase::PendingEntry::ReserveArchive() const
{
    // Without storage there is no definition path to name an archive after, so the result is empty
    // too.
    if (!mEntry)
        return {mManager, mName, nullptr};

    kivcore::filesupport::File const definition(mEntry->GetDefinitionPath());
    return {mManager, mName, mManager.DoArchiveWorkspace(definition.GetName())};
}

} // namespace kivworkspace::workspace
