/*
 * Keeps workspaces, archive copies and the manager's settings in files, on behalf of the base
 * class. At the start it removes leftovers of broken writes, then scans the folders and maps the
 * name inside each usable file to its path. A new workspace first gets an empty file that reserves
 * its path, and a later save fills it. Scans only trace a file they cannot read, whereas loading
 * or saving a workspace raises, so that the caller learns of it.
 */
#include <kivworkspace/savedworkspaces/Manager.h>

#include <kivworkspace/savedworkspaces/LayoutData.h>
#include <kivworkspace/savedworkspaces/WorkspaceProviders.h>

#include <kivcore/debug/Trace.h>
#include <kivcore/filesupport/File.h>
#include <kivcore/proplist/PropList.h>
#include <kivcore/utility/FileUtils.h>

namespace kivworkspace::workspace {
namespace {

namespace FileUtils = kivcore::utility::FileUtils;
using kivcore::proplist::PropList;

void TraceFailure(std::string_view message)
{
    kivcore::debug::TraceLine("WorkspaceManager", kivcore::debug::kTraceErrors, message);
}

/// Takes the name with an empty file. Whatever prevents that will also fail the write that follows.
void PrepareWorkspaceFile(std::u16string const& path)
{
    if (FileUtils::EnsureDirectoryExists(FileUtils::GetParentPath(path)))
        FileUtils::CreateNewFile(path);
}

void WriteFileOrRaise(std::u16string const& path, PropList const& list)
{
    // Done at each write, so a folder that was removed while the program runs is made again.
    FileUtils::EnsureDirectoryExists(FileUtils::GetParentPath(path));
    kivcore::proplist::utils::SavePropList(path, list);
}

// Only file errors become false; another exception passes through to the caller.
bool WriteFile(std::u16string const& path, PropList const& list)
{
    try
    {
        WriteFileOrRaise(path, list);
        return true;
    }
    catch (kivcore::filesupport::file_exception const& error)
    {
        TraceFailure(error.what());
        return false;
    }
}

// Catches more than WriteFile does, because content that cannot be parsed must not stop a scan or
// the start either. The failure is only traced.
PropList ReadFileOrEmpty(std::u16string const& path)
{
    PropList list;
    try
    {
        kivcore::proplist::utils::LoadPropList(path, list);
    }
    catch (std::exception const& error)
    {
        TraceFailure(kivcore::utility::UTF16to8(path) + ": " + error.what());
    }
    return list;
}

} // namespace

Manager::Manager(Workspace& workspace, std::u16string userFolder, std::u16string archiveFolder,
                 std::u16string settingsFile, BuiltInWorkspaceProviderBase* builtIns,
                 SystemWorkspaceProviderBase* system, bool sizeMainFrame)
    : ManagerBase(workspace, builtIns, system, sizeMainFrame),
      mUserFolder(std::move(userFolder)),
      mArchiveFolder(std::move(archiveFolder)),
      mSettingsFile(std::move(settingsFile))
{}

Manager::Manager(Workspace& workspace, std::u16string userFolder, std::u16string archiveFolder,
                 std::u16string settingsFile, BuiltInWorkspaceProviderBase* builtIns, bool sizeMainFrame)
    : Manager(workspace, std::move(userFolder), std::move(archiveFolder), std::move(settingsFile), builtIns, nullptr,
              sizeMainFrame)
{}

// On entry `entries` may hold names from the settings. Say they list "A" for file 1, and the scan
// finds file 2 with the name "A" inside. File 2 takes the entry, and file 1 is read again. If it
// says "B", it is listed as "B" provided that name has no file yet; if it says "A" too, it drops
// out.
void Manager::ScanWorkspaceFolder(std::u16string const& folder, EntryMap& entries) const
{
    auto const read = [](std::u16string const& path, EntryMap& into) {
        if (PropList const data = ReadFileOrEmpty(path); IsCompatibleVersion(data))
            AddWorkspaceEntry(into, path, GetWorkspaceUserName(data));
    };

    // Collected apart, so that files found in this scan can be told from entries that were there
    // before.
    EntryMap found;
    for (std::u16string const& path : FileUtils::ContainedFiles(folder))
    {
        if (!IsReusedPath(path) && kivcore::filesupport::File(path).GetExtension() == kWorkspaceFileExtension)
            read(path, found);
    }

    // A file that loses its name to another had that name from the settings, which may be wrong about it.
    EntryMap displaced;
    for (auto& [name, entry] : found)
    {
        // The old pointer is null for a name that was new or listed without a file, and then
        // nothing was displaced.
        if (EntryPtr const old = std::exchange(entries[name], std::move(entry)))
            read(old->GetDefinitionPath(), displaced);
    }
    for (auto& [name, entry] : displaced)
    {
        // Runs after the loop above, so a displaced file never pushes out one that was found under
        // its real name.
        if (!entries[name])
            entries[name] = std::move(entry);
    }
}

void Manager::PopulateSystemWorkspaces(EntryMap& workspaces, EntryMap& system)
{
    // Without a provider, system entries that came from the settings are dropped as well.
    if (!GetSystemProvider())
        return system.clear();

    EntryMap found;
    if (std::u16string const folder = GetSystemProvider()->GetSystemWorkspaceFolder(); !folder.empty())
        ScanWorkspaceFolder(folder, found);
    // Merging moves only names that `system` lacks; for a name in both maps the existing entry
    // stays.
    system.merge(found);

    // Adds the name with a null entry, meaning listed but without a user file; ShowWorkspace makes
    // the copy at the first switch. A name that is already listed keeps its entry.
    for (auto const& [name, entry] : system)
        workspaces.try_emplace(name);
    PublishSystemWorkspaces(system);
}

void Manager::PopulateUserWorkspaces(EntryMap& workspaces, EntryMap& archives)
{
    // Comes before the scans, so that they do not meet the leftovers.
    RemoveWriteTemporaries();
    ScanWorkspaceFolder(mUserFolder, workspaces);
    ScanWorkspaceFolder(mArchiveFolder, archives);
}

void Manager::RemoveWriteTemporaries() const
{
    // Left by a write that was cut off. While the manager starts, no write of this program is under way.
    for (std::u16string const& folder : {mUserFolder, mArchiveFolder, FileUtils::GetParentPath(mSettingsFile)})
    {
        if (!folder.empty())
            kivcore::filesupport::Dir(folder).RemoveWriteTemporaries();
    }
}

Manager::EntryPtr Manager::DoCreateUserWorkspace(std::u16string const& name)
{
    // The file name does not depend on the workspace's name, which is stored inside the file.
    // Renaming therefore rewrites the content and leaves the path alone. Creating the empty file
    // at once keeps the next search from choosing the same path.
    std::u16string const path = FindFreeDefinitionPath(u"UserWorkspace");
    PrepareWorkspaceFile(path);
    return std::make_unique<ManagerEntryImplData>(path, FindBuiltInKeyForName(name));
}

// The file name is used as given, without a search for a free one. The empty key makes a save
// store the plain name.
Manager::EntryPtr Manager::DoArchiveWorkspace(std::u16string const& fileName)
{
    std::u16string const path = FileUtils::BuildPathSpec(mArchiveFolder, fileName);
    PrepareWorkspaceFile(path);
    return std::make_unique<ManagerEntryImplData>(path, u"");
}

void Manager::DoSaveWorkspace(std::u16string const& name, WorkspaceEntryImplData const& entry)
{
    // An entry with a name key stores that key instead of the shown name, and GetDisplayName turns
    // it back after reading. The entry must be a ManagerEntryImplData, or the cast throws.
    std::u16string const& key = dynamic_cast<ManagerEntryImplData const&>(entry).GetNameKey();
    PropList data;
    workspace::SaveWorkspace(GetWorkspace(), data, key.empty() ? name : key);
    WriteFileOrRaise(entry.GetDefinitionPath(), data);
}

// `data` must already hold the whole workspace, since all of it is written back. It keeps the new
// name even when the write fails and the answer is false.
bool Manager::DoRenameWorkspace(std::u16string const& newName, WorkspaceEntryImplData const& entry, PropList& data)
{
    ChangeWorkspaceUserName(data, newName);
    return WriteFile(entry.GetDefinitionPath(), data);
}

bool Manager::DoDeleteWorkspace(std::u16string const&, WorkspaceEntryImplData const& entry)
{
    return FileUtils::RemoveFile(entry.GetDefinitionPath());
}

void Manager::DoLoadWorkspace(std::u16string const&, WorkspaceEntryImplData const& entry, PropList& data)
{
    kivcore::proplist::utils::LoadPropList(entry.GetDefinitionPath(), data);
}

// False means that there is no settings file. One that exists but cannot be read still gives true,
// with the failure only traced.
bool Manager::LoadManagerSettings(PropList& settings)
{
    if (!FileUtils::FileExists(mSettingsFile))
        return false;

    settings = ReadFileOrEmpty(mSettingsFile);
    return true;
}

void Manager::SaveManagerSettings(PropList const& settings)
{
    WriteFileOrRaise(mSettingsFile, settings);
}

void Manager::ClearManagerSettings()
{
    FileUtils::RemoveFile(mSettingsFile);
}

} // namespace kivworkspace::workspace

namespace kivworkspace::workspaceutils {

// A subfolder "X" puts both folders and the settings file under "X" in the preferences folder. The
// settings file itself is not created, so LoadManagerSettings answers false until the first save.
void GetWorkspaceDirs(std::u16string const& subFolder, std::u16string& userFolder, std::u16string& archiveFolder,
                      std::u16string& settingsFile)
{
    namespace FileUtils = kivcore::utility::FileUtils;

    std::u16string base = kivcore::filesupport::Dir::PrefDir().FullPath();
    if (!subFolder.empty())
        base = FileUtils::BuildPathSpec(base, subFolder);

    userFolder = FileUtils::BuildPathSpec(base, u"SavedWorkspaces");
    archiveFolder = FileUtils::BuildPathSpec(base, u"ArchivedWorkspaces");
    settingsFile = FileUtils::BuildPathSpec(base, u"WSMgrCfg");
    FileUtils::EnsureDirectoryExists(userFolder);
    FileUtils::EnsureDirectoryExists(archiveFolder);
}

} // namespace kivworkspace::workspaceutils
