#pragma once

#include <kivworkspace/savedworkspaces/MenuHelperBase.h>

#include <map>
#include <string>
#include <vector>

namespace kivworkspace::sharedui {

/// Whatever shows the lists of the `WorkspaceSwitcherManager`.
class KIVWORKSPACE_API WorkspaceSwitcherListener
{
public:
    virtual void WorkspacesConfigurationChanged() = 0;

protected:
    ~WorkspaceSwitcherListener() = default;
};

/// The one model behind every switcher bar and the "Edit Workspaces" dialog. It divides the workspaces of a manager
/// into those shown as tabs, those in the overflow menu and the hidden ones, and keeps the width that the user gave the
/// bar. It stores nothing: the host keeps `GetData` from one run to the next.
///
/// Without a workspace manager, before one is attached or after it is destroyed, it leaves workspaces and lists alone.
class KIVWORKSPACE_API WorkspaceSwitcherManager : public workspace::MenuHelperBase
{
public:
    using Names = std::vector<std::u16string>;
    /// From old names to new ones.
    using Renames = std::map<std::u16string, std::u16string>;

    /// The bar is as wide as its shown tabs.
    static constexpr float kUnsetWidth = -1;
    /// The bar is as wide as all its tabs.
    static constexpr float kNaturalWidth = 0;

    static WorkspaceSwitcherManager* Get();

    /// Leaves the manager that was attached. The new one must be initialized, or null.
    void AttachWorkspaceManager(workspace::ManagerBase* manager);
    workspace::ManagerBase* GetWorkspaceManager() const { return mManager.Get(); }

    /// Listeners are not owned, and are told in the order in which they were added.
    void AddListener(WorkspaceSwitcherListener* listener);
    void RemoveListener(WorkspaceSwitcherListener* listener);
    void NotifyListeners(WorkspaceSwitcherListener const* except = nullptr);

    /// The live lists. Whoever edits them calls `NotifyListeners` afterwards.
    Names* GetShownWorkspaceList() { return &mLists.shown; }
    Names* GetOverflowWorkspaceList() { return &mLists.overflow; }
    Names* GetHiddenWorkspaceList() { return &mLists.hidden; }

    /// Set until the end of the next notification: the bars are to forget their width and fit the shown list.
    bool GetShownWorkspaceListReset() const { return mShownListReset; }
    void SetShownWorkspaceListReset(bool reset) { mShownListReset = reset; }

    /// In the bar's unscaled units.
    float GetWorkspaceSwitcherWidth() const { return mWidth; }
    void SetWorkspaceSwitcherWidth(float width) { mWidth = width; }
    bool HasWorkspaceSwitcherWidth() const { return mWidth >= 1; }
    bool IsWorkspaceSwitcherUnset() const { return mWidth < 0; }

    void SetCurrentWorkspace(std::u16string name);
    /// The current workspace goes last, and only once the first listed workspace that stays has taken its place.
    void DeleteWorkspaces(Names names);
    /// Names may be passed on and swapped. Put the new names into the lists first: each workspace then keeps that
    /// place, also when an error leaves it under its old name.
    void RenameWorkspaces(Renames const& renames);

    /// The lists and the width, as JSON text.
    std::string GetData() const;
    /// An object without a "version" changes nothing. Text that is not JSON, and a member of the wrong type, raise.
    void SetData(std::string const& data);

    /// Gives each of the manager's workspaces one place in the lists, drops every other name, and tells the listeners.
    void RebuildMenu() override;
    void NewActiveWorkspace(std::u16string const& /*name*/) override {}

private:
    struct Lists
    {
        Names shown;
        Names overflow;
        Names hidden;
    };

    WorkspaceSwitcherManager() = default;

    static std::string GetVersion();
    static bool RestoreWorkspace(Names const& rememberedOrder, Names& list, std::u16string const& name);
    static void CleanWorkspaceList(Names& list, Names& unplaced);

    /// Answers whether a list grew.
    bool PlaceWorkspace(std::u16string const& name);
    bool LeaveCurrentWorkspace(Names const& doomed);
    void RenameNext(Renames& pending);
    void BreakCircle(Renames& pending);

    std::vector<WorkspaceSwitcherListener*> mListeners;
    kivcore::utility::WeakRef<workspace::ManagerBase> mManager;
    Lists mLists;
    /// Earlier states of two lists, by which a workspace that comes back finds its old place.
    Names mRememberedShown;
    Names mRememberedOverflow;
    bool mShownListReset = false;
    float mWidth = kUnsetWidth;
};

} // namespace kivworkspace::sharedui
