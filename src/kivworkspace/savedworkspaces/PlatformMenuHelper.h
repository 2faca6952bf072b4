#pragma once

#include <kivworkspace/savedworkspaces/MenuHelperBase.h>

#include <kivui/utility/OS_Menu.h>

#include <map>
#include <memory>
#include <utility>

namespace kivworkspace::workspace {

/// Lists the workspaces at the top of a host's menu, in descending order, with a check mark on the current one. The
/// host registers it with `ManagerBase::AddMenuHelper`, and passes the commands that the user picks to `HandleCommand`.
class KIVWORKSPACE_API PlatformMenuHelperBase : public MenuHelperBase
{
public:
    /// The first command id, and how many there are. Workspaces for which none is left get no item.
    using CommandRange = std::pair<unsigned int, unsigned int>;
    /// Answers the first of so many consecutive free command ids.
    using AcquireCmdRangeFxn = kivcore::utility::SharedFunction<unsigned int(unsigned int count)>;

    /// The items that the menu has stay below the workspaces. Without a menu the helper makes its own. `flag` is the
    /// host's: it is only kept.
    static std::unique_ptr<PlatformMenuHelperBase> NewPlatformMenuHelper(kivui::utility::OS_MenuP const& menu,
                                                                         ManagerBase& manager, CommandRange range,
                                                                         bool flag = false);
    static std::unique_ptr<PlatformMenuHelperBase> NewPlatformMenuHelper(kivui::utility::OS_MenuP const& menu,
                                                                         ManagerBase& manager,
                                                                         AcquireCmdRangeFxn acquire, bool flag = false);

    /// Takes the items that the menu has now for the host's.
    void Init() { mInitialItemCount = GetNumberMenuItems(); }
    unsigned int GetInitialMenuItemCount() const { return mInitialItemCount; }
    kivui::utility::OS_MenuP const& GetMenu() const { return mMenu; }
    /// Leaves the host's items.
    void ClearWorkspaceMenu();

    /// Switches, if the command is a workspace's; answers whether it is.
    bool HandleCommand(unsigned int command);
    bool IsWorkspaceCommand(unsigned int command) const { return mItems.contains(command); }
    /// False, with the command 0, when the name has no item.
    bool WorkspaceCmdForName(std::u16string const& name, unsigned int& command) const;
    /// False, with the name untouched, for a command that is not a workspace's.
    bool WorkspaceNameForCmd(unsigned int command, std::u16string& name) const;

    void SetAcquireCmdRangeFxn(AcquireCmdRangeFxn acquire) { mAcquire = std::move(acquire); }
    /// Kept for subclasses; `ManagerBase::SetSizeMainFrame` decides what a switch does.
    void SetSizeMainFrame(bool sizeMainFrame) { mSizeMainFrame = sizeMainFrame; }

    void RebuildMenu() override;
    void NewActiveWorkspace(std::u16string const& name) override;

protected:
    PlatformMenuHelperBase(kivui::utility::OS_MenuP menu, ManagerBase& manager, CommandRange range, bool flag);
    PlatformMenuHelperBase(kivui::utility::OS_MenuP menu, ManagerBase& manager, AcquireCmdRangeFxn acquire, bool flag);

    bool GetFlag() const { return mFlag; }
    bool GetSizeMainFrame() const { return mSizeMainFrame; }

    virtual unsigned int GetNumberMenuItems() const = 0;
    /// These three work at the top of the menu.
    virtual void InsertMenuW(std::u16string const& label, unsigned int command) = 0;
    virtual void InsertSeparator() = 0;
    virtual void DeleteFirstItem() = 0;
    virtual void SetMenuCheck(unsigned int command, bool checked) = 0;

private:
    void AddCommands(CommandRange range);

    kivui::utility::OS_MenuP mMenu;
    kivcore::utility::WeakRef<ManagerBase> mManager;
    AcquireCmdRangeFxn mAcquire;
    /// Only grows: ids are never given back.
    std::vector<unsigned int> mCommandPool;
    /// The full name behind each item.
    std::map<unsigned int, std::u16string> mItems;
    unsigned int mInitialItemCount = 0;
    unsigned int mMarkedCommand = kivui::utility::OS_Menu::kNoCommand;
    bool mFlag;
    bool mSizeMainFrame = false;
};

/// The workspace menu in an `OS_Menu`, which `kivui::qt::MenuBinding` puts into a host's menu bar.
class KIVWORKSPACE_API PlatformMenuHelper : public PlatformMenuHelperBase
{
public:
    /// Without a menu it makes an empty one.
    PlatformMenuHelper(kivui::utility::OS_MenuP const& menu, ManagerBase& manager, CommandRange range, bool flag);
    PlatformMenuHelper(kivui::utility::OS_MenuP const& menu, ManagerBase& manager, AcquireCmdRangeFxn acquire,
                       bool flag);

protected:
    unsigned int GetNumberMenuItems() const override;
    void InsertMenuW(std::u16string const& label, unsigned int command) override;
    void InsertSeparator() override;
    void DeleteFirstItem() override;
    void SetMenuCheck(unsigned int command, bool checked) override;
};

/// For a host that draws the check marks of its menus: whether a command's is a radio button's. Those of the workspaces
/// are not, nor are those of commands that nobody has set.
KIVWORKSPACE_API void SetCommandCheckStyle(unsigned int command, bool radio);
KIVWORKSPACE_API bool IsCommandCheckStyleRadio(unsigned int command);

} // namespace kivworkspace::workspace
