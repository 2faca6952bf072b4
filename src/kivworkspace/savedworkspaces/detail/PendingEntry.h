#pragma once

#include <kivworkspace/savedworkspaces/ManagerBase.h>

namespace kivworkspace::workspace {

/// Storage that was reserved for an operation that may still fail. It is deleted again unless it is committed.
class ManagerBase::PendingEntry
{
public:
    /// `entry` may be null.
    PendingEntry(ManagerBase& manager, std::u16string name, EntryPtr entry);
    ~PendingEntry();

    PendingEntry(PendingEntry const&) = delete;
    PendingEntry& operator=(PendingEntry const&) = delete;

    explicit operator bool() const { return mEntry != nullptr; }
    WorkspaceEntryImplData const& operator*() const { return *mEntry; }

    /// Both answer false when the write fails or there is no storage.
    bool WriteArrangement() const;
    bool Write(PropList& data) const;
    /// Stores data that is about to be restored. A manager that can store only what is on screen proves with that
    /// that the storage works.
    bool WriteAhead(PropList data) const;

    PendingEntry ReserveArchive() const;
    EntryPtr Commit() { return std::move(mEntry); }

private:
    ManagerBase& mManager;
    std::u16string mName;
    EntryPtr mEntry;
};

} // namespace kivworkspace::workspace
