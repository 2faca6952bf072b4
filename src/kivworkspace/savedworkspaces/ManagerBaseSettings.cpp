// The manager's settings: the main window's placement, the built-ins still on offer, and a cache of the list of
// workspaces that spares reading every file at start-up.

#include <kivworkspace/savedworkspaces/ManagerBase.h>

#include <kivworkspace/savedworkspaces/WorkspaceProviders.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>

#include <kivcore/config/Error.h>
#include <kivcore/config/Localizer.h>
#include <kivcore/debug/Trace.h>
#include <kivcore/filesupport/File.h>
#include <kivcore/proplist/PropList.h>
#include <kivcore/utility/FileUtils.h>

#include <boost/date_time/posix_time/time_formatters.hpp>

#include <algorithm>
#include <optional>

namespace kivworkspace::workspace {
namespace {

namespace FileUtils = kivcore::utility::FileUtils;
using kivcore::filesupport::File;
using kivcore::proplist::PropList;
using Names = std::vector<std::u16string>;
using Keys = std::vector<std::string>;

// A cached list stored under another version is ignored. The window placement and the remembered
// built-ins are read whatever the version.
constexpr std::string_view kCurrentSettingsVersion = "1.1";

constexpr std::string_view kSettingsVersion = "WorkspaceConfigVersion";
constexpr std::string_view kMainWindowPlacement = "MainWndPos";
// This list and the next three run in parallel: index i describes the same file in all of them.
constexpr std::string_view kModifiedTimes = "ModifiedTimes";
constexpr std::string_view kFilePaths = "FilePaths";
constexpr std::string_view kUserNames = "UserNames";
constexpr std::string_view kEntryTypes = "WorkspaceTypes";
constexpr std::string_view kBuiltInNames = "BuiltIns";
constexpr std::string_view kBuiltInKeys = "BuiltInKeys";

std::u16string Localize(std::string const& key)
{
    return kivcore::config::Localizer::Get().GetLocalizedString(key);
}

bool IsLocalizationKey(std::u16string const& storedName)
{
    // The prefix plus at least two more characters: `$$$/a` has five and is a key, `$$$a` has four
    // and is an ordinary name.
    constexpr std::size_t kShortestKey = 5;
    return storedName.size() >= kShortestKey && storedName.starts_with(u"$$$");
}

/// Nothing when there is no such file.
std::optional<std::string> GetModifiedTime(std::u16string const& path)
{
    try
    {
        return boost::posix_time::to_iso_extended_string(File(path).Modified());
    }
    catch (kivcore::filesupport::file_exception const&)
    {
        return std::nullopt;
    }
}

/// Whether a scan of the folder could come up with exactly this path.
bool IsWorkspaceFileIn(std::u16string const& folder, std::u16string const& path)
{
    // Rebuilding the path from the folder and the file name keeps out anything deeper or
    // elsewhere: for the folder `ws`, the path `ws/sub/a` is rebuilt as `ws/a` and does not match.
    // An empty folder accepts nothing, so archive copies are not reused while `GetArchiveFolder`
    // is not overridden. An embedded NUL would end the path early in a NUL-terminated file call.
    File const file(path);
    return !folder.empty() && path.find(u'\0') == path.npos && file.GetExtension() == kWorkspaceFileExtension &&
           FileUtils::BuildPathSpec(folder, file.GetName()) == path && file.Exists();
}

/// Removes the first element of the list under `key` whose name is `name`, and answers whether there was one.
template <typename List, typename GetName>
bool RemoveFromList(PropList& settings, std::string_view key, std::u16string const& name, GetName const& getName)
{
    // Works on a copy and puts it back, in memory only; the caller has to save the settings.
    // `getName` turns an element into the name to compare, which is `Localize` for keys.
    List list = settings.GetValueOr(key, List());
    auto const found = std::ranges::find(list, name, getName);
    if (found == list.end())
        return false;

    list.erase(found);
    settings.SetValue(key, list);
    return true;
}

} // namespace

std::u16string ManagerBase::GetDisplayName(std::u16string const& storedName)
{
    return IsLocalizationKey(storedName) ? Localize(kivcore::utility::UTF16to8(storedName)) : storedName;
}

void ManagerBase::AddWorkspaceEntry(EntryMap& entries, std::u16string const& path, std::u16string const& storedName)
{
    // Entries are filed under the display name, and a later file with the same one replaces the
    // earlier. The stored name is kept in the entry only when it is a key.
    if (std::u16string const name = GetDisplayName(storedName); !name.empty())
        entries[name] = std::make_unique<ManagerEntryImplData>(path, IsLocalizationKey(storedName) ? storedName : u"");
}

void ManagerBase::LoadCachedWorkspaceList()
{
    PropList settings;
    if (!LoadManagerSettings(settings) ||
        settings.GetValueOr(kSettingsVersion, std::string()) != kCurrentSettingsVersion)
        return;

    auto const times = settings.GetValueOr(kModifiedTimes, std::vector<std::string>());
    auto const paths = settings.GetValueOr(kFilePaths, std::vector<std::u16string>());
    auto const names = settings.GetValueOr(kUserNames, Names());
    auto const types = settings.GetValueOr(kEntryTypes, std::vector<int>());
    // With unequal lengths an index no longer describes one file, so the whole cache is dropped
    // and the folder scans do the work.
    if (times.size() != paths.size() || names.size() != paths.size() || types.size() != paths.size())
        return;

    for (std::size_t i = 0; i < paths.size(); ++i)
    {
        // A missing file gives no time, which equals no stored string, so it is skipped like a
        // changed one.
        if (GetModifiedTime(paths[i]) == times[i])
            ReuseCachedEntry(static_cast<EntryType>(types[i]), paths[i], names[i]);
    }
}

void ManagerBase::ReuseCachedEntry(EntryType type, std::u16string const& path, std::u16string const& storedName)
{
    // What the manager lists it also overwrites and deletes. A file that is not taken here is left to the scans.
    auto const reuse = [&](EntryMap& entries, std::u16string const& folder) {
        std::u16string const name = GetDisplayName(storedName);
        // Inserting into `mReusedPaths` comes last, because a scan may skip whatever is in it: a
        // path that failed a check after being inserted could end up listed nowhere. It also turns
        // away a file that the cache names twice.
        if (!name.empty() && !entries.contains(name) && IsWorkspaceFileIn(folder, path) &&
            mReusedPaths.insert(path).second)
            AddWorkspaceEntry(entries, path, storedName);
    };

    // A stored number outside the enumeration matches no branch and is ignored, as is a system
    // file when there is no provider.
    if (type == EntryType::kArchive)
        reuse(mArchives, GetArchiveFolder());
    else if (type == EntryType::kWorkspace)
        reuse(mWorkspaces, GetUserWorkspaceFolder());
    else if (type == EntryType::kSystem && mSystemProvider)
        reuse(mSystemWorkspaces, mSystemProvider->GetSystemWorkspaceFolder());
}

void ManagerBase::StoreCachedWorkspaceList(PropList& settings) const
{
    std::vector<std::string> times;
    std::vector<std::u16string> paths;
    Names names;
    std::vector<int> types;
    for (EntryType const type : {EntryType::kArchive, EntryType::kWorkspace, EntryType::kSystem})
    {
        for (auto const& [name, entry] : *FindEntries(type))
        {
            // Leaves out names that have no file, such as a built-in not opened yet. Skipping
            // before the first `push_back` keeps the four lists equally long.
            std::optional<std::string> const time = entry ? GetModifiedTime(entry->GetDefinitionPath()) : std::nullopt;
            if (!time)
                continue;

            // A built-in with a key is stored under it, so that its name is localized afresh on
            // the next load.
            std::u16string const key = type == EntryType::kSystem ? u"" : FindBuiltInKeyForName(name);
            times.push_back(*time);
            paths.push_back(entry->GetDefinitionPath());
            names.push_back(key.empty() ? name : key);
            types.push_back(static_cast<int>(type));
        }
    }

    settings.SetValue(kModifiedTimes, times);
    settings.SetValue(kFilePaths, paths);
    settings.SetValue(kUserNames, names);
    settings.SetValue(kEntryTypes, types);
}

void ManagerBase::FlushManagerSettings()
{
    // Without built-ins to remember at the first start, there are no settings until now.
    PropList settings;
    // Read first, because the settings are saved as a whole: starting empty would lose the
    // remembered built-ins.
    LoadManagerSettings(settings);

    settings.SetValue(kSettingsVersion, std::string(kCurrentSettingsVersion));
    if (TopLevelWindow const* const main = mWorkspace.GetMainTopLevelWindow())
    {
        PropList* const placement = settings.GetSubList(kMainWindowPlacement);
        main->SaveWindowStateData(placement ? *placement : settings.NewSubList(kMainWindowPlacement));
    }
    StoreCachedWorkspaceList(settings);
    SaveSettingsTellingFailure(settings);
}

void ManagerBase::ApplyDefaultMainWindowSize()
{
    TopLevelWindow* const main = mWorkspace.GetMainTopLevelWindow();
    if (!main)
        return;

    PropList settings;
    // Points into `settings`, which therefore has to outlive it. A placement that is missing or
    // cannot be restored leads to the default state.
    PropList const* const placement =
        LoadManagerSettings(settings) ? settings.GetSubList(kMainWindowPlacement) : nullptr;
    if (!placement || !main->RestoreWindowStateData(*placement))
        main->ApplyDefaultWindowState();
}

bool ManagerBase::HasLocalizedBuiltIns() const
{
    return mBuiltInProvider && mBuiltInProvider->SupportsLocalizedWorkspaceNames();
}

void ManagerBase::PopulateBuiltInWorkspaces()
{
    PropList settings;
    LoadManagerSettings(settings);

    // Once a list is remembered it decides what is on offer, so that a deleted built-in stays away.
    Names names;
    // Keys win over names, and are localized at every load. A provider that localizes but has no
    // keys stored yet is asked anew, even if a list of names exists.
    if (auto const* const keys = settings.Find<Keys>(kBuiltInKeys))
        std::ranges::transform(*keys, std::back_inserter(names), Localize);
    else if (HasLocalizedBuiltIns() || !settings.GetValue(kBuiltInNames, names))
        return RememberBuiltIns(settings);

    for (std::u16string const& name : names)
    {
        if (!name.empty())
            mWorkspaces.try_emplace(name);
    }
}

void ManagerBase::RememberBuiltIns(PropList& settings)
{
    if (!mBuiltInProvider)
        return;

    Names offered;
    Names added;
    mBuiltInProvider->GetWorkspaces(offered);
    for (std::u16string const& name : offered)
    {
        // With A and B offered and A already listed, only B goes into the remembered names, unless
        // keys are stored instead.
        if (mWorkspaces.try_emplace(name).second)
            added.push_back(name);
    }

    if (HasLocalizedBuiltIns())
    {
        Keys keys;
        mBuiltInProvider->GetWorkspaceStringKeys(keys);
        settings.SetValue(kBuiltInKeys, keys);
        added.clear();
    }
    settings.SetValue(kBuiltInNames, added);
    SaveSettingsTellingFailure(settings);
}

void ManagerBase::ForgetBuiltIn(std::u16string const& name)
{
    PropList settings;
    if (!LoadManagerSettings(settings))
        return;

    // Has to edit the list that `PopulateBuiltInWorkspaces` goes by, or the name would be back at
    // the next start. Nothing is saved when the name was not in it.
    if (settings.Find<Keys>(kBuiltInKeys) ? RemoveFromList<Keys>(settings, kBuiltInKeys, name, Localize)
                                          : RemoveFromList<Names>(settings, kBuiltInNames, name, std::identity()))
        SaveSettingsTellingFailure(settings);
}

void ManagerBase::SaveSettingsTellingFailure(PropList const& settings)
{
    // Only a `kiv_exception` is caught here; anything else reaches the caller.
    try
    {
        SaveManagerSettings(settings);
    }
    catch (kivcore::config::kiv_exception const& error)
    {
        kivcore::debug::TraceLine("WorkspaceManager", kivcore::debug::kTraceErrors, error.what());
        mWorkspace.NotifyManagerSettingsNotSaved(error);
    }
}

std::u16string ManagerBase::FindBuiltInKeyForName(std::u16string const& name) const
{
    // The keys stay empty when there is no provider, or one without localized names, and the
    // search then answers with an empty string.
    Keys keys;
    if (HasLocalizedBuiltIns())
        mBuiltInProvider->GetWorkspaceStringKeys(keys);

    auto const found = std::ranges::find(keys, name, Localize);
    return found == keys.end() ? u"" : kivcore::utility::UTF8to16(*found);
}

} // namespace kivworkspace::workspace
