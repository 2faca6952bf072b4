#pragma once

#include <kivworkspace/layout/LayoutManager.h>
#include <kivworkspace/panelgroups/StackedViewState.h>
#include <kivworkspace/savedworkspaces/TabPanelPool.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/native/OS_Workspace.h>

#include <kivcore/utility/SlotList.h>
#include <kivui/resources/FileImageP.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace kivcore::config {
class kiv_exception;
}

namespace kivcore::proplist {
class PropList;
}

namespace kivui::controls {
enum class TabWellPanValue;
}

namespace kivui::utility {
class MonitorInfo;
class ResourceManager;
} // namespace kivui::utility

namespace kivworkspace::workspace {

class TabCreator;
class TabPanel;
class WorkspaceFrame;

enum class WorkspaceImage
{
    kCloseBox,
    kGripper,
    kDownArrow
};

/// The root of the docking arrangement: it holds the windows, knows the tab types and runs the drags. A host makes one,
/// usually of its own subclass to receive the hooks, attaches it to its application window and registers a `TabCreator`
/// for each kind of panel. For use on the UI thread.
class KIVWORKSPACE_API Workspace : public OS_Workspace
{
public:
    class WindowReanimateData;
    class NotifySplitterDragBeginAndEnd;

    /// Holds back the layout of every window, and lays them all out when the outermost suspension ends.
    class KIVWORKSPACE_API ScopedLayoutSuspension
    {
    public:
        explicit ScopedLayoutSuspension(Workspace& workspace);
        ~ScopedLayoutSuspension();

        ScopedLayoutSuspension(ScopedLayoutSuspension const&) = delete;
        ScopedLayoutSuspension& operator=(ScopedLayoutSuspension const&) = delete;

    private:
        Workspace& mWorkspace;
    };

    /// Without a supplier the workspace draws with the system's.
    explicit Workspace(quelm::SupplierInterface* drawSupplier = nullptr);
    ~Workspace() override;

    // Tab types

    /// Takes the creator, unless its type has one already: then it stays the caller's.
    void RegisterTabCreator(TabCreator* creator);

    /// Gives the type's creator back to the caller.
    void UnregisterTabCreator(std::string const& tabType);
    TabCreator const* FindCreator(std::string const& tabType) const;

    bool TabTypeHidesWhenClosed(std::string const& tabType) const;
    bool TabTypeObliteratesWhenClosed(std::string const& tabType) const;
    bool TabTypeSavesStateWhenObliterated(std::string const& tabType) const;

    // Windows

    void CreateMainTopLevelWindow(OS_EventFunction eventFunction) override;

    /// Makes the windows that `AddTopLevelWindow` adds. `rect` is for overrides: this one does not use it.
    virtual intrusive_ptr<TopLevelWindow> CreateTopLevelWindow(bool interim, RectT<int> const* rect);

    /// Adds an empty, hidden floating window. An interim one stands for a drag in progress.
    virtual intrusive_ptr<TopLevelWindow> AddTopLevelWindow(bool interim, RectT<int> const* rect);

    /// Adds a floating window with a new panel of the type, and answers its group. When no panel can be made the answer
    /// is null and no window is left.
    intrusive_ptr<WorkspaceFrame> NewTabInNewWindow(std::string const& tabType, bool interim = false);

    /// An interim window for a dragged group or dragged tabs. Its panel has the size of `rect`, and its grip is at
    /// `point`; both are in screen coordinates.
    virtual intrusive_ptr<TopLevelWindow> CreateDragSrcWindow(RectT<int> const& rect, PointT<int> const& point,
                                                              intrusive_ptr<WorkspaceFrame> frame);
    virtual intrusive_ptr<TopLevelWindow> CreateDragSrcWindow(RectT<int> const& rect, PointT<int> const& point,
                                                              std::vector<intrusive_ptr<TabPanel>> const& tabs,
                                                              StackedViewState flags);
    virtual void MakeWindowPermanent(intrusive_ptr<TopLevelWindow> window);

    /// Closes a floating window. With `keepData` it leaves a record from which it can be brought back.
    virtual void RemoveWindow(TopLevelWindow* window, bool keepData);

    /// Answers false, and changes nothing, when a panel refuses to close. The main window is never removed.
    bool ChildRequestRemove(intrusive_ptr<kivui::ui::UI_Node> child) override;

    /// A copy of the list, so that windows may come and go while the caller walks it.
    std::vector<intrusive_ptr<TopLevelWindow>> GetTopLevelWindows() const;
    TopLevelWindow* GetMainTopLevelWindow() const;
    TopLevelWindow* GetMainTouchCandidateWindow() const;
    TopLevelWindow* GetMainTouchTopLevelWindow() const;

    void ReLayoutTopLevelWindows();
    void InvalidateTopLevelWindows();
    void UpdateNowTopLevelWindows();
    void BringAppToFront();

    // Opening and closing tabs

    /// Opens a panel in the focused panel's group, or else in the main window.
    virtual void NewTabInFocused(std::string const& tabType);

    /// Opens a panel in a new group beside the focused panel's, or else in the main window. Null when no panel of the
    /// type can be made.
    virtual intrusive_ptr<WorkspaceFrame> NewFrameInFocused(std::string const& tabType, InsertionType insertion);

    /// Closes a tab as its creator says; a group left empty goes, and so does a floating window left empty.
    /// `cacheData` keeps what is needed to bring the tab back. Answers false when there is no such tab.
    virtual bool RemoveTab(WorkspaceFrame* frame, int index, bool cacheData, bool allowObliterate);
    virtual bool RemoveTab(WorkspaceFrame* frame, TabPanel* panel, bool cacheData, bool allowObliterate);

    /// Closes every tab, and hides every floating window that is left.
    void RemoveTabPanels();

    /// Lets go of every panel, the hidden ones too.
    void DestroyTabPanels();

    // Closed windows

    bool CanReanimateWindow(std::string const& tabType) const;
    bool CanReanimateWindow(intrusive_ptr<TabPanel> const& panel) const;
    bool ReanimateWindow(std::string const& tabType);
    bool ReanimateWindow(intrusive_ptr<TabPanel> const& panel);

    void ClearRemovedWindowData();
    void SaveWorkspaceData(kivcore::proplist::PropList& list) const;
    void ReadWorkspaceData(kivcore::proplist::PropList const& list, TabPanelPool& pool);

    /// Takes the hidden panels out of their groups and into the pool. The records offer theirs too, and keep them.
    void FindAllHiddenTabs(TabPanelPool& pool);

    /// Settles that offer: the records give up the panels that have left the pool, and take the others back.
    void ReclaimRemovedWindowTabs(TabPanelPool& pool);

    // Focus

    TabPanel* GetFocusedTabPanel() const;

    /// Brings the panel to the front of its group and gives it the keyboard focus. Null does nothing.
    void SetFocusedTabPanel(TabPanel* panel);
    void TabPanelGainedFocus(TabPanel* panel);

    /// Of the panels in front of their groups, the one used last.
    TabPanel* GetLastTouchedTabPanel() const;
    TabPanel* GetTabPanelFromPos(PointT<int> const& screenPoint) const;

    // Drags. One runs at a time: acquiring a tracker ends the one before. `BeginTracker` then starts it.

    virtual bool AcquireTabDragger(WorkspaceFrame* frame, bool wholeFrame, unsigned int tabIndex);
    virtual bool AcquireSplitterDragger(TopLevelWindow* window, PointT<int> const& point);
    virtual bool AcquireSplitterDragger(TopLevelWindow* window, RectT<int> const& rect);
    OS_Tracker* GetTracker() const override;

    /// Starts the acquired tracker, and answers whether a drag is under way; a tracker that declines is released.
    bool BeginTracker(PointT<int> const& screenPoint);

    /// A tracker that is released while it handles an event ends when it has returned.
    void ReleaseTracker(bool cancel) override;
    void ContinueTracker(PointT<int> const& screenPoint) override;

    /// Answers whether a drag under way took the key.
    bool SendKeyToTracker(kivui::ui::KeyboardEvent const& event);

    /// Cancels the drag under way before the arrangement changes beneath it. The drag's own changes do not count.
    void CancelDrag();

    // Switches and counters

    bool GetSplitterSnappingEnabled() const { return mSplitterSnappingEnabled; }
    void SetSplitterSnappingEnabled(bool enabled) { mSplitterSnappingEnabled = enabled; }

    /// Calls nest, and must be paired. Enabling lays nothing out by itself.
    void SetLayoutEnabled(bool enable) { mLayoutSuspensions += enable ? -1 : 1; }
    bool GetLayoutEnabled() const { return mLayoutSuspensions == 0; }

    /// On while an operation runs that should create no panel, for the host to assert on. Calls nest.
    void SetCreateTabPanelAssertionMode(bool on) { mCreateTabPanelAssertions += on ? 1 : -1; }
    bool GetCreateTabPanelAssertionMode() const { return mCreateTabPanelAssertions != 0; }

    unsigned int NewUniqueID() { return mNextUniqueID++; }
    unsigned int FreshTabTimeStamp() { return ++mTabTimeStamp; }
    void SetFreshTabTimeStamp(unsigned int timeStamp) { mTabTimeStamp = timeStamp; }

    virtual std::int16_t GetTabMinWidth() const;

    static bool GetStackedTabPanelsEnabled();
    static void SetStackedTabPanelsEnabled(bool enabled);
    static bool GetDragTabSoundFeedbackEnabled();
    static void SetDragTabSoundFeedbackEnabled(bool enabled);
    static kivui::controls::TabWellPanValue GetTabWellPanningState();
    static void SetTabWellPanningState(kivui::controls::TabWellPanValue state);

    // Drawing, resources and screens

    virtual quelm::SupplierInterface* GetDrawSupplier() { return mDrawSupplier; }
    virtual quelm::SupplierInterface const* GetDrawSupplier() const { return mDrawSupplier; }
    void SetDrawSupplier(quelm::SupplierInterface* drawSupplier) { mDrawSupplier = drawSupplier; }
    quelm::SupplierInterface* GetOSDrawSupplier() const;

    /// Null when the image cannot be had.
    kivui::utility::FileImageP const& GetImage(WorkspaceImage which) const;

    /// The resources of this library.
    kivui::utility::ResourceManager const* GetResourceManager() const;
    kivui::utility::MonitorInfo* KIV_GetMonitorInfo() const { return mMonitorInfo.get(); }
    virtual void ResetDisplaySettings();

    /// Shows progress on the application's launcher icon while 0 < done < total, and clears it otherwise.
    void DrawDockProgress(int done, int total);

    // The host's workspace commands, for its own menus to call

    virtual void DoWorkspaceCmdNew() {}
    virtual void DoWorkspaceCmdSave() {}
    virtual void DoWorkspaceCmdDelete() {}
    virtual void DoWorkspaceCmdReset() {}
    virtual void DoWorkspaceCmdEdit() {}

    // Hooks for the host

    /// The panel is about to be closed for good.
    virtual void NotifyObliterating(TabPanel* /*panel*/) {}

    /// A restored workspace has no place for the panel. Every such panel is announced before the first is dropped.
    virtual void NotifyPreOrphaning(TabPanel* /*panel*/) {}
    virtual void NotifyOrphaning(TabPanel* /*panel*/) {}

    virtual void NotifyRestoreWorkspaceBegin() {}
    virtual void NotifyRestoreWorkspaceEnd() {}
    virtual void NotifyWorkspaceReverted() {}
    virtual void NotifyWorkspaceSwitched() {}
    /// The workspace manager could not write the named workspace, and goes on with the switch or command that saved
    /// it: what was saved of it before stays, and what has changed since is lost. Called once for each failed write,
    /// in the middle of the manager's work, so a host that tells the user does so once the manager is done.
    virtual void NotifyWorkspaceNotSaved(std::u16string const& /*name*/,
                                         kivcore::config::kiv_exception const& /*error*/)
    {}
    /// The same for the workspace manager's settings: the main window's placement, and which built-ins were deleted.
    /// The settings written before stay.
    virtual void NotifyManagerSettingsNotSaved(kivcore::config::kiv_exception const& /*error*/) {}

protected:
    virtual void NotifyTabDragBegin(TabPanel* /*panel*/) {}
    virtual void NotifyTabDragEnd(TabPanel* /*panel*/) {}
    virtual void NotifySplitterDragBegin(TopLevelWindow* /*window*/) {}
    virtual void NotifySplitterDragEnd(TopLevelWindow* /*window*/) {}
    virtual void NotifyTopLevelUserResizeBegin(TopLevelWindow* /*window*/, bool /*isSplitterDrag*/) {}
    virtual void NotifyTopLevelUserResizeEnd(TopLevelWindow* /*window*/, bool /*isSplitterDrag*/) {}

    /// A drag window has become an ordinary floating window.
    virtual void OnTopLevelWindowActivated(TopLevelWindow* /*window*/) {}

    void HandleUserResize(bool begin, kivui::ui::UI_Node* node, bool isSplitterDrag);

private:
    friend class TabDragger;

    virtual void OnTabPanelGainedFocus(TabPanel* /*panel*/) {}

    TopLevelWindow* FindWindow(bool (TopLevelWindow::*test)() const) const;
    void RemoveEmptyFrame(WorkspaceFrame& frame, bool hadFocus);
    void DropRecordsSupersededBy(TopLevelWindow const& window);

    template <typename Key>
    bool ReanimateWindowWith(Key const& key);

    bool VacateTrackerSlot();
    template <typename Place>
    bool AcquireSplitterDraggerAt(TopLevelWindow* window, Place const& place);
    template <typename Call>
    void CallTracker(Call const& call);

    std::map<std::string, std::unique_ptr<TabCreator>> mCreators;
    std::vector<intrusive_ptr<WindowReanimateData>> mRemovedWindows;
    std::vector<TopLevelWindow const*> mClosingWindows;
    bool mKeepRemovedWindowData = true;

    std::unique_ptr<OS_Tracker> mTracker;
    OS_Tracker* mBusyTracker = nullptr;
    std::unique_ptr<OS_Tracker> mReleasedBusyTracker;

    unsigned int mTabTimeStamp = 0;
    unsigned int mNextUniqueID = 0;
    int mCreateTabPanelAssertions = 0;
    int mLayoutSuspensions = 0;
    bool mSplitterSnappingEnabled = true;
    bool mSettingFocus = false;

    quelm::SupplierInterface* mDrawSupplier;
    std::unique_ptr<kivui::utility::MonitorInfo> mMonitorInfo;
    std::unique_ptr<kivui::utility::ResourceManager> mResourceManager;
    mutable std::array<kivui::utility::FileImageP, 3> mImages;
    kivcore::utility::SlotList<void()> mThemeChangedSlots;
    kivcore::utility::SlotList<void(bool, kivui::ui::UI_Node*, bool)> mUserResizeSlots;
};

} // namespace kivworkspace::workspace
