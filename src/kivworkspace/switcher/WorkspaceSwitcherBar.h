#pragma once

#include <kivworkspace/switcher/WorkspaceSwitcherBarDragHandle.h>
#include <kivworkspace/switcher/WorkspaceSwitcherBarSkin.h>
#include <kivworkspace/switcher/WorkspaceSwitcherBarTabWell.h>
#include <kivworkspace/switcher/WorkspaceSwitcherManager.h>

namespace kivworkspace::sharedui {

/// A strip of tabs, one for each workspace that the `WorkspaceSwitcherManager` does not hide, with a handle that makes
/// it narrower. Give it all the room that it may take: the pointer falls through the parts that it leaves empty. It
/// builds its tabs once it is shown and has a size, and does nothing after its manager is destroyed.
class KIVWORKSPACE_API WorkspaceSwitcherBar : public kivui::controls::UI_InteractiveControlView,
                                              public workspace::MenuHelperBase,
                                              public WorkspaceSwitcherListener,
                                              public workspace::WorkspaceSwitcherBarDragTarget
{
public:
    /// Attaches the manager, which must be initialized, to the `WorkspaceSwitcherManager`.
    explicit WorkspaceSwitcherBar(workspace::ManagerBase& manager);
    ~WorkspaceSwitcherBar() override;

    /// A narrower bar shows nothing.
    float GetMinimumSize() const;
    float GetRecommendedPadding() const;

    void SetAlignment(WorkspaceSwitcherAlignment alignment);
    WorkspaceSwitcherAlignment GetAlignment() const override { return mAlignment; }

    workspace::WorkspaceSwitcherBarTabWell* GetTabWell() const { return mTabWell.get(); }
    workspace::WorkspaceSwitcherBarDragHandle* GetDragHandle() const { return mDragHandle.get(); }

    /// Makes the tabs in sight the shown workspaces and the others the overflow, and tells the other bars.
    void SyncToWorkspaceSwitcherManager();

    /// The bar takes its list from the `WorkspaceSwitcherManager`.
    void RebuildMenu() override {}
    void NewActiveWorkspace(std::u16string const& name) override;
    void WorkspacesConfigurationChanged() override;

    void DragChange(float size) override;
    void DragEnd() override;
    float GetStartDragSize() const override;
    float GetMinDragSize() const override;
    float GetMaxDragSize() const override;

    bool UI_HitTest(PointT<float> const& point) const override;
    void UI_Invalidate(RectT<int> const* rect = nullptr) override;
    void UI_SizeChanged(RectT<float> const& rect) override;
    void UI_SkinSetUpdated() override;
    /// Takes the skin of its skin set, and gives the tab well the set that the skin names.
    void UI_SkinUpdate();
    bool UI_DoTimerNotify(int id) override;

protected:
    enum class MenuForm
    {
        /// At the rectangle's top left corner.
        kContext,
        /// Hanging from the rectangle.
        kPopup
    };

    void CreateTabWell();
    void HandleTabAction(kivui::controls::TabItemAction action, unsigned int index, RectT<int> const* rect);
    /// The menu of the current workspace's tab, at a rectangle on the screen.
    void DoTabMenu(MenuForm form, RectT<int> const& rect);
    /// Opens "Edit Workspaces" once the present event is over.
    void OpenDialog();
    void UpdateLayout();
    float GetMaximumSize() const;

private:
    void RebuildTabs();

    bool IsCentered() const { return mAlignment == WorkspaceSwitcherAlignment::kCenter; }
    /// How much wider the bar gets for each unit that its handle moves.
    float GetAlignmentDependentManualResizeMultiplier() const { return IsCentered() ? 2 : 1; }
    float GetDragHandleWidth() const;
    /// The room that the handle takes beside the tab well.
    float MeasuredNonTabWellWidth() const { return IsCentered() ? 0 : GetDragHandleWidth(); }
    float ToDragSize(float width) const;
    void UpdateShrink();
    /// Writes the width and the split of the tabs into the `WorkspaceSwitcherManager`, and tells the other bars.
    void StoreWidth();

    kivcore::utility::WeakRef<workspace::ManagerBase> mManager;
    WorkspaceSwitcherBarSkin const* mSkin = nullptr;
    intrusive_ptr<workspace::WorkspaceSwitcherBarTabWell> mTabWell;
    intrusive_ptr<workspace::WorkspaceSwitcherBarDragHandle> mDragHandle;
    kivcore::utility::SlotList<void(kivui::controls::TabItemAction, unsigned int, RectT<int> const*)> mTabActionSlot;
    kivcore::utility::SlotList<void()> mThemeChangedSlot;
    int const mDialogTimerID;

    WorkspaceSwitcherAlignment mAlignment = WorkspaceSwitcherAlignment::kCenter;
    int mActiveIndex = kivui::controls::UI_TabWell::kNoTab;
    /// How far the handle is from where it would be with every tab in sight; never above 0.
    float mShrink = 0;

    bool mRegistered = false;
    bool mConfigurationPending = true;
    bool mRebuilding = false;
    bool mWidthResetPending = false;
    /// Until its own handle is dragged, the bar takes its width from the `WorkspaceSwitcherManager`.
    bool mUseStoredWidth = true;
    /// The next layout that shows the tabs stores their width: the drag of the handle has ended.
    bool mStoreWidth = false;
};

} // namespace kivworkspace::sharedui
