/*
 * Keeps a block of workspace items above a host's own menu items and turns a picked item into a
 * switch of workspace. The base class holds the logic and the state, chiefly a pool of command ids
 * and a map from id to full name, while the derived class carries out the menu operations on an
 * OS_Menu. The factories construct a helper and then call Init, which has to run before the first
 * RebuildMenu. RebuildMenu fills the menu and the map together, and HandleCommand and the two
 * lookups read that map.
 */
#include <kivworkspace/savedworkspaces/PlatformMenuHelper.h>

#include <kivworkspace/savedworkspaces/ManagerBase.h>
#include <kivworkspace/savedworkspaces/WorkspaceLabel.h>

#include <boost/numeric/conversion/cast.hpp>

#include <algorithm>

namespace kivworkspace::workspace {

using kivui::utility::CreateOSMenu;
using kivui::utility::OS_Menu;
using kivui::utility::OS_MenuP;

namespace {

std::map<unsigned int, bool>& RadioStyles()
{
    static std::map<unsigned int, bool> styles;
    return styles;
}

// Init calls the virtual GetNumberMenuItems, which the base constructor could not dispatch to the
// derived class, so it waits until the object is complete. Without it the initial count would stay
// 0 and ClearWorkspaceMenu would delete the host's items too.
std::unique_ptr<PlatformMenuHelperBase> Initialized(std::unique_ptr<PlatformMenuHelperBase> helper)
{
    helper->Init();
    return helper;
}

} // namespace

void SetCommandCheckStyle(unsigned int command, bool radio)
{
    RadioStyles()[command] = radio;
}

bool IsCommandCheckStyleRadio(unsigned int command)
{
    // Looks before reading, because operator[] would add an entry for each command asked about.
    return RadioStyles().contains(command) && RadioStyles().at(command);
}

std::unique_ptr<PlatformMenuHelperBase>
PlatformMenuHelperBase::NewPlatformMenuHelper(OS_MenuP const& menu, ManagerBase& manager, CommandRange range, bool flag)
{
    return Initialized(std::make_unique<PlatformMenuHelper>(menu, manager, range, flag));
}

std::unique_ptr<PlatformMenuHelperBase> PlatformMenuHelperBase::NewPlatformMenuHelper(OS_MenuP const& menu,
                                                                                      ManagerBase& manager,
                                                                                      AcquireCmdRangeFxn acquire,
                                                                                      bool flag)
{
    return Initialized(std::make_unique<PlatformMenuHelper>(menu, manager, std::move(acquire), flag));
}

PlatformMenuHelperBase::PlatformMenuHelperBase(OS_MenuP menu, ManagerBase& manager, CommandRange range, bool flag)
    : mMenu(std::move(menu)), mManager(&manager), mFlag(flag), mSizeMainFrame(true)
{
    AddCommands(range);
}

PlatformMenuHelperBase::PlatformMenuHelperBase(OS_MenuP menu, ManagerBase& manager, AcquireCmdRangeFxn acquire,
                                               bool flag)
    : mMenu(std::move(menu)), mManager(&manager), mAcquire(std::move(acquire)), mFlag(flag)
{}

void PlatformMenuHelperBase::AddCommands(CommandRange range)
{
    auto const [first, count] = range;
    for (unsigned int i = 0; i < count; ++i)
        mCommandPool.push_back(first + i);
}

// Tells the two kinds of item apart by number alone: with 4 host items and 3 workspaces plus the
// separator, it deletes 4 of 8 from the top. The number of host items must therefore not change
// after Init.
void PlatformMenuHelperBase::ClearWorkspaceMenu()
{
    while (GetNumberMenuItems() > mInitialItemCount)
        DeleteFirstItem();
}

bool PlatformMenuHelperBase::HandleCommand(unsigned int command)
{
    if (!IsWorkspaceCommand(command))
        return false;
    // A workspace's command counts as handled even when the manager is gone and nothing is
    // switched.
    if (mManager)
        mManager->SetCurrentWorkspace(mItems.at(command));
    return true;
}

bool PlatformMenuHelperBase::WorkspaceCmdForName(std::u16string const& name, unsigned int& command) const
{
    auto const found = std::ranges::find_if(mItems, [&](auto const& item) { return item.second == name; });
    command = found == mItems.end() ? OS_Menu::kNoCommand : found->first;
    return command != OS_Menu::kNoCommand;
}

bool PlatformMenuHelperBase::WorkspaceNameForCmd(unsigned int command, std::u16string& name) const
{
    if (!IsWorkspaceCommand(command))
        return false;
    name = mItems.at(command);
    return true;
}

void PlatformMenuHelperBase::RebuildMenu()
{
    ClearWorkspaceMenu();
    mItems.clear();
    // The marked item has just been deleted, so NewActiveWorkspace must not try to uncheck it.
    mMarkedCommand = OS_Menu::kNoCommand;

    std::vector<std::u16string> names;
    if (mManager)
        mManager->GetUISortedWorkspaceNames(names);
    // This also covers a manager that is gone, since the names come from it.
    if (names.empty())
        return;

    // Asks for the shortfall alone: with 5 names and 3 ids it acquires 2, and an answer of 200
    // adds 200 and 201.
    if (names.size() > mCommandPool.size() && mAcquire && !mAcquire->empty())
    {
        auto const missing = boost::numeric_cast<unsigned int>(names.size() - mCommandPool.size());
        AddCommands({(*mAcquire)(missing), missing});
    }

    InsertSeparator();
    std::size_t const count = std::min(names.size(), mCommandPool.size());
    for (std::size_t i = 0; i < count; ++i)
    {
        // Each item goes in at the top, so the ids are dealt out backwards to ascend down the
        // menu. Names A, B, C with ids 100 to 102 give A 102, B 101 and C 100, and the menu reads
        // C, B, A, separator.
        unsigned int const command = mCommandPool[count - 1 - i];
        InsertMenuW(GetWorkspaceLabel(names[i]), command);
        mItems[command] = names[i];
    }

    if (count == names.size())
        NewActiveWorkspace(mManager->GetCurrentWorkspace());
}

void PlatformMenuHelperBase::NewActiveWorkspace(std::u16string const& name)
{
    if (mMarkedCommand != OS_Menu::kNoCommand)
        SetMenuCheck(mMarkedCommand, /*checked=*/false);
    // The lookup writes mMarkedCommand even when it fails, so a name without an item leaves
    // nothing marked.
    if (WorkspaceCmdForName(name, mMarkedCommand))
        SetMenuCheck(mMarkedCommand, /*checked=*/true);
}

PlatformMenuHelper::PlatformMenuHelper(OS_MenuP const& menu, ManagerBase& manager, CommandRange range, bool flag)
    : PlatformMenuHelperBase(menu ? menu : CreateOSMenu(), manager, range, flag)
{}

PlatformMenuHelper::PlatformMenuHelper(OS_MenuP const& menu, ManagerBase& manager, AcquireCmdRangeFxn acquire,
                                       bool flag)
    : PlatformMenuHelperBase(menu ? menu : CreateOSMenu(), manager, std::move(acquire), flag)
{}

unsigned int PlatformMenuHelper::GetNumberMenuItems() const
{
    return static_cast<unsigned int>(GetMenu()->GetItemCount());
}

void PlatformMenuHelper::InsertMenuW(std::u16string const& label, unsigned int command)
{
    GetMenu()->InsertItem(0, label, command);
    // The id may have had the radio style in an earlier use, so it is reset on each insertion.
    SetCommandCheckStyle(command, /*radio=*/false);
}

void PlatformMenuHelper::InsertSeparator()
{
    GetMenu()->InsertSeparator(0);
}

void PlatformMenuHelper::DeleteFirstItem()
{
    GetMenu()->DeleteItem(0);
}

void PlatformMenuHelper::SetMenuCheck(unsigned int command, bool checked)
{
    GetMenu()->CheckCommand(command, checked);
}

} // namespace kivworkspace::workspace
