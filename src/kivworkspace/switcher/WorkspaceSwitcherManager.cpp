/*
 * Keeps the three name lists in step with the attached workspace manager and passes switching,
 * deletions and renames on to it. `RebuildMenu` is the hub: it asks the manager for its names,
 * finds places for the new ones, cleans the lists and tells the listeners. A batch of renames ends
 * in it, as does loading data once an initialized manager is attached. The remembered orders
 * outlive a rebuild but are not part of the JSON data.
 */
#include <kivworkspace/switcher/WorkspaceSwitcherManager.h>

#include <kivworkspace/savedworkspaces/ManagerBase.h>
#include <kivworkspace/savedworkspaces/WorkspaceError.h>

#include <kivcore/serialization/JSON.h>
#include <kivcore/utility/ScopeExit.h>
#include <kivcore/utility/Strings.h>
#include <kivui/skins/core/SkinManager.h>

#include <algorithm>

namespace kivworkspace::sharedui {

namespace {

namespace json = kivcore::serialization;
using Names = WorkspaceSwitcherManager::Names;

// `GetData` and `SetData` share these keys, so they are a storage format. Under a changed list
// key, data saved earlier reads as an empty list; under a changed version key it is ignored
// altogether.
constexpr char const* kVersionKey = "version";
constexpr char const* kWidthKey = "switcherwidth";
constexpr char const* kShownListKey = "shown";
constexpr char const* kOverflowListKey = "overflow";
constexpr char const* kHiddenListKey = "hidden";

template <typename Range, typename Value>
bool Contains(Range const& range, Value const& value)
{
    return std::ranges::find(range, value) != range.end();
}

json::Variant ToArray(Names const& names)
{
    json::Array array;
    for (std::u16string const& name : names)
        array.push_back(json::ToVariant(kivcore::utility::UTF16to8(name)));
    return array;
}

Names ReadNames(json::Variant const& object, char const* key)
{
    Names names;
    if (json::Variant const* const member = json::GetVariantInObject(object, key))
    {
        for (json::Variant const& element : json::FromVariant<json::Array>(*member))
            names.push_back(kivcore::utility::UTF8to16(json::FromVariant<std::string>(element)));
    }
    return names;
}

} // namespace

WorkspaceSwitcherManager* WorkspaceSwitcherManager::Get()
{
    static WorkspaceSwitcherManager instance;
    return &instance;
}

void WorkspaceSwitcherManager::AttachWorkspaceManager(workspace::ManagerBase* manager)
{
    if (manager == mManager.Get())
        return;

    // Attached now, the manager would never be asked for its names: it tells nobody when it is initialized.
    if (manager && !manager->IsInitialized())
        ThrowWorkspaceError(workspace::WorkspaceError::kNotInitialized);

    // Reached only after the check above, so a refused manager leaves the earlier one attached.
    // The weak reference is null once that one is destroyed, and then there is nothing to leave.
    if (mManager)
        mManager->RemoveMenuHelper(this);
    mManager = manager;
    if (manager)
        manager->AddMenuHelper(this);
}

// Listeners

void WorkspaceSwitcherManager::AddListener(WorkspaceSwitcherListener* listener)
{
    if (!Contains(mListeners, listener))
        mListeners.push_back(listener);
}

void WorkspaceSwitcherManager::RemoveListener(WorkspaceSwitcherListener* listener)
{
    std::erase(mListeners, listener);
}

void WorkspaceSwitcherManager::NotifyListeners(WorkspaceSwitcherListener const* except)
{
    // Runs after the last listener, so each can still read the flag, and also when one of them
    // throws.
    kivcore::utility::ScopeExit const endReset([this] { mShownListReset = false; });
    // The copy lets a listener add or remove listeners while it is told. The second look at
    // `mListeners` skips one that was removed in this round; one that was added waits for the
    // next.
    for (WorkspaceSwitcherListener* const listener : std::vector(mListeners))
    {
        if (listener != except && Contains(mListeners, listener))
            listener->WorkspacesConfigurationChanged();
    }
}

// The lists

void WorkspaceSwitcherManager::RebuildMenu()
{
    if (!mManager)
        return;

    Names names;
    mManager->GetWorkspaces(names);

    bool added = false;
    // `|=` places every name, where `||` would stop at the first addition.
    for (std::u16string const& name : names)
        added |= PlaceWorkspace(name);

    // Remembered before they are cleaned, so that they keep the places of the workspaces that have just gone.
    if (added || mLists.overflow.size() >= mRememberedOverflow.size())
        mRememberedOverflow = mLists.overflow;
    // A shorter list replaces the memory only if something was added. With A B C remembered and B
    // gone, later rebuilds see A C, and 2 < 3 keeps the memory; when B returns it goes behind A
    // again.
    if (added || mLists.shown.size() >= mRememberedShown.size())
        mRememberedShown = mLists.shown;

    // Each name goes to the first list that claims it. `PlaceWorkspace` can put a tab into the
    // overflow as well, from the remembered order; cleaning the shown list first keeps the tab and
    // drops the second entry.
    for (Names* const list : {&mLists.shown, &mLists.overflow, &mLists.hidden})
        CleanWorkspaceList(*list, names);
    NotifyListeners();
}

bool WorkspaceSwitcherManager::PlaceWorkspace(std::u16string const& name)
{
    if (Contains(mLists.hidden, name) || Contains(mLists.overflow, name))
        return false;
    if (RestoreWorkspace(mRememberedOverflow, mLists.overflow, name))
        return true;
    if (Contains(mLists.shown, name))
        return false;
    // The end of the tabs is the last resort, for a name in neither memory or one whose
    // predecessor is gone. No order is remembered for hidden workspaces.
    if (!RestoreWorkspace(mRememberedShown, mLists.shown, name))
        mLists.shown.push_back(name);
    return true;
}

/// A name goes back to the front, or after the name that it followed. False when neither is possible.
bool WorkspaceSwitcherManager::RestoreWorkspace(Names const& rememberedOrder, Names& list, std::u16string const& name)
{
    auto const remembered = std::ranges::find(rememberedOrder, name);
    if (remembered == rememberedOrder.end())
        return false;

    auto place = list.begin();
    if (remembered != rememberedOrder.begin())
    {
        // Only the direct predecessor counts: with A B C remembered and just C left, B is refused.
        place = std::ranges::find(list, *std::prev(remembered));
        if (place == list.end())
            return false;
        ++place;
    }
    list.insert(place, name);
    return true;
}

/// Keeps the names that are still without a place, and takes them out of `unplaced`.
void WorkspaceSwitcherManager::CleanWorkspaceList(Names& list, Names& unplaced)
{
    for (std::u16string& name : std::exchange(list, {}))
    {
        // Erasing the name from `unplaced` also makes a later duplicate fail here, in this list or
        // the next.
        if (std::erase(unplaced, name) > 0)
            list.push_back(std::move(name));
    }
}

// Switching, deleting and renaming

void WorkspaceSwitcherManager::SetCurrentWorkspace(std::u16string name)
{
    if (mManager)
        mManager->SetCurrentWorkspace(std::move(name));
}

void WorkspaceSwitcherManager::DeleteWorkspaces(Names names)
{
    if (!mManager)
        return;

    std::u16string const current = mManager->GetCurrentWorkspace();
    for (std::u16string const& name : names)
    {
        if (name != current)
            mManager->DeleteUserWorkspace(name);
    }
    // If no other workspace can take over, the current one is not deleted.
    if (Contains(names, current) && LeaveCurrentWorkspace(names))
        mManager->DeleteUserWorkspace(current);
}

bool WorkspaceSwitcherManager::LeaveCurrentWorkspace(Names const& doomed)
{
    // The braces copy the lists, so a rebuild during the switch cannot disturb the loops.
    for (Names const& list : {mLists.shown, mLists.overflow, mLists.hidden})
    {
        for (std::u16string const& name : list)
        {
            if (!Contains(doomed, name) && mManager->HasNamedWorkspace(name) && mManager->SetCurrentWorkspace(name))
                return true;
        }
    }
    return false;
}

void WorkspaceSwitcherManager::RenameWorkspaces(Renames const& renames)
{
    if (!mManager || renames.empty())
        return;

    Renames pending = renames;
    // A rename to itself would wait for its own name in `RenameNext` and never be ready.
    std::erase_if(pending, [](auto const& rename) { return rename.first == rename.second; });

    // Each rename rebuilds the lists, which drops the new names of those that are still to come.
    auto const putListsBack = [&, wanted = mLists] {
        mLists = wanted;
        for (Names* const list : {&mLists.shown, &mLists.overflow, &mLists.hidden})
        {
            for (std::u16string& name : *list)
            {
                // `pending` holds just what was not carried out. If A to B succeeds and C to D
                // fails, the wanted B D becomes B C.
                auto const undone = std::ranges::find(pending, name, &Renames::value_type::second);
                if (undone != pending.end())
                    name = undone->first;
            }
        }
        RebuildMenu();
    };

    try
    {
        while (!pending.empty())
            RenameNext(pending);
    }
    catch (...)
    {
        putListsBack();
        throw;
    }
    putListsBack();
}

/// Carries out a rename whose new name nobody has yet to give up.
void WorkspaceSwitcherManager::RenameNext(Renames& pending)
{
    // With A to B and B to C, A has to wait, so B moves first.
    auto const ready =
        std::ranges::find_if(pending, [&](auto const& rename) { return !pending.contains(rename.second); });
    if (ready == pending.end())
        return BreakCircle(pending);

    mManager->RenameWorkspace(ready->first, ready->second);
    // Erased only after success, so a failed rename is still pending when the lists are put back.
    pending.erase(ready);
}

/// One workspace steps aside for the one that wants its name, and steps back if that one cannot take it.
void WorkspaceSwitcherManager::BreakCircle(Renames& pending)
{
    auto const move = [&](std::u16string const& from, std::u16string const& to) {
        mManager->RenameWorkspace(from, to);
        // The goal moves to the new key, so `pending` keeps naming workspaces as the manager knows
        // them.
        pending.emplace(to, pending.extract(from).mapped());
    };

    std::u16string const name = pending.begin()->first;
    std::u16string aside = name;
    // `name` itself is pending, so at least one `~` is added; if A~ exists, A becomes A~~.
    while (mManager->HasNamedWorkspace(aside) || pending.contains(aside))
        aside += u'~';

    move(name, aside);
    try
    {
        // For a swap of A and B, A is now A~, so B can become A; the caller's loop later turns A~
        // into B.
        RenameNext(pending);
    }
    catch (...)
    {
        if (!mManager->HasNamedWorkspace(name))
            move(aside, name);
        throw;
    }
}

// The switcher data

std::string WorkspaceSwitcherManager::GetVersion()
{
    return kivui::skins::core::SkinManager::GetDefaultSet()->GetName();
}

std::string WorkspaceSwitcherManager::GetData() const
{
    json::Object const data{{kVersionKey, json::ToVariant(GetVersion())},
                            {kWidthKey, json::ToVariant(mWidth)},
                            {kShownListKey, ToArray(mLists.shown)},
                            {kOverflowListKey, ToArray(mLists.overflow)},
                            {kHiddenListKey, ToArray(mLists.hidden)}};
    return json::GetJSONUTF8String(data, /*indent=*/false);
}

void WorkspaceSwitcherManager::SetData(std::string const& data)
{
    json::Variant const object = json::JSONParse(data);
    // Only the presence of the version matters; its value is not compared.
    if (!json::GetVariantInObject(object, kVersionKey))
        return;

    // All is read before anything is taken, so that data that is damaged halfway changes nothing.
    json::Variant const* const width = json::GetVariantInObject(object, kWidthKey);
    // A missing width gives 0, not the -1 that a new manager starts with.
    float const readWidth = width ? json::FromVariant<float>(*width) : kNaturalWidth;
    Lists lists{ReadNames(object, kShownListKey), ReadNames(object, kOverflowListKey),
                ReadNames(object, kHiddenListKey)};
    mWidth = readWidth;
    mLists = std::move(lists);

    // Otherwise the lists stay as read, unchecked, and no listener is told.
    if (mManager && mManager->IsInitialized())
        RebuildMenu();
}

} // namespace kivworkspace::sharedui
