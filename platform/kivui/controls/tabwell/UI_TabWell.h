#pragma once

#include <kivui/controls/tabwell/UI_TabItem.h>
#include <kivui/controls/tabwell/UI_TabWellFlyout.h>

#include <functional>

namespace kivui::controls {

class UI_TabWellOverflowPopup;
enum class TabWellForm;
struct TabDrawParameters;

/// What the wheel does over a tab well.
enum class TabWellPanValue
{
    /// It asks for the tab before or after the front one.
    kPanningOff,
    /// It scrolls through the tabs when they do not all fit.
    kPanningOn
};

/// The least height, unscaled, that a group with a tab well can have.
int GetTabWellMinHeight();

/// A row of tabs. It only reports what the user does, synchronously, and leaves the choice of the front tab to its
/// owner; there may be none. Tabs that do not fit are offered by an overflow popup. Sizes are in the well's own,
/// unscaled units. An index that no tab has raises `std::out_of_range`.
class UI_TabWell : public ui::UI_SubView
{
public:
    static constexpr int kNoTab = -1;

    /// A draggable well keeps room for a grip after its tabs.
    UI_TabWell(TabItemActionCallback actionCallback, bool draggable);
    ~UI_TabWell() override;

    // Tabs. The front tab stays the front one, whatever its index becomes; removing it leaves none, silently.

    void AddTab(unsigned int index, std::u16string const& name, bool canClose, bool hasMenu, bool allowTabless,
                std::u16string const& label = {});
    void RemoveTab(unsigned int index);
    /// Does not call the tab-moved callback, which is for moves that the user makes.
    void MoveTab(unsigned int from, unsigned int to, bool scrollFrontToView = true);
    unsigned int GetTabCount() const { return static_cast<unsigned int>(mTabs.size()); }
    /// Null for an index that no tab has.
    UI_TabItem* GetTabItem(unsigned int index) const;

    void UpdateTabName(unsigned int index, std::u16string const& name);
    void UpdateTabLabel(unsigned int index, std::u16string const& label);
    /// A transparent colour means none.
    void UpdateTabColor(unsigned int index, quelm::ColorRGBA const& color);
    /// The close mark shows when the tab can close and is to show the control.
    void SetCanClose(unsigned int index, bool canClose);
    void SetShowCloseControl(unsigned int index, bool show);
    void SetLockable(unsigned int index, bool lockable);
    void SetLocked(unsigned int index, bool locked);
    void SetMultitab(unsigned int index, bool multiPane);
    /// Otherwise the menu button also shows while the pointer is over the tab.
    void SetShowTabMenuOnActiveOnly(unsigned int index, bool activeOnly);

    int GetFrontmost() const { return mFront; }
    bool FrontmostIsValid() const { return mFront != kNoTab; }
    /// Reports `kLeftFront` and then `kBecameFront`, unless the tab is in front already. Takes `kNoTab` too.
    void SetFrontmost(int index) { SetFrontmostAndBroadcast(index, /*broadcast=*/true, /*scrollToView=*/true); }
    void SetFrontmostAndBroadcast(int index, bool broadcast, bool scrollToView);

    // Reordering

    void SetIsReorderable(bool reorderable) { mReorderable = reorderable; }
    bool GetIsReorderable() const { return mReorderable; }
    /// The callback is told after the well has moved the tab.
    void SetTabMovedCallbackHandler(TabMovedCallback callback) { mMovedCallback = std::move(callback); }
    /// Answers, for a global point over the well, that the point belongs to something else that lies there.
    using ClaimTest = std::function<bool(PointT<int> const&)>;
    /// Takes over a drag that is still held: the tab follows the pointer until the release, or until the pointer
    /// leaves the well or comes to a point that `claimed` answers for. Then the well reports `kDragTab` from
    /// `dragStart`, where the drag began, so that the drag goes on at once rather than after a new start threshold.
    void TriggerReordering(unsigned int index, PointT<int> const& globalPoint, PointT<int> const& dragStart,
                           ClaimTest claimed = {});

    // Forms

    /// True when the only tab allows it: the well is then a thin strip with a grip.
    bool ShouldDisplayTabless() const;
    /// For a tabless well along a group's left side. Answers whether the orientation changed.
    bool SetTabWellIsVertical(bool vertical);
    bool GetTabWellIsVertical() const { return mVertical; }
    void SetSingleWideTab(bool singleWide);
    void SetIsDraggable(bool draggable);
    bool GetIsDraggable() const { return mDraggable; }
    /// A cropping well shows whole tabs only, save the first; any other narrows a last tab that nearly fits.
    void SetCropTabs(bool crop, bool updateNow);
    /// Leaves a front tab that does not fit in the overflow popup, which lights up, instead of scrolling to it.
    void SetOverflowFrontmostIfClipped(bool overflow);
    /// The well's rectangle is then given in its parent's units; its matrix scales only what it shows.
    void SetDisableScaling(bool disable) { UI_SetScalesContentOnly(disable); }

    void SetHandleScrollWheel(bool handle) { mHandleScrollWheel = handle; }
    /// For every well of the process; on at first.
    static TabWellPanValue GetTabWellPanningState();
    static void SetTabWellPanningState(TabWellPanValue state);

    // Sizes

    /// The tabs lie in one row and overflow into a popup, so neither height depends on the well's length.
    int GetTabWellHeight(int length = 0) const;
    int GetTabScrollbarHeight(int /*length*/ = 0) const { return 0; }
    /// The width of the line around a group that has the focus.
    static float GetFrontmostFocusedStrokeSize() { return 1; }

    void SetTabMargin(float margin);
    void RestoreDefaultMargin();
    float GetMargin() const { return mMargin.value_or(mMetrics.margin); }
    float GetTabSpacing() const { return mMetrics.spacing; }
    float GetOverflowWidth() const { return mMetrics.overflowWidth; }
    /// 0 unless the well is draggable.
    float GetFrameDragMinWidth() const { return mDraggable ? mMetrics.gripWidth : 0; }
    /// The width at which every tab fits.
    float GetMeasuredSize() const;
    /// The width at which a narrowed tab and the overflow popup fit.
    float GetMinimumSize() const;

    UI_TabWellFlyout* GetFlyout() const { return mFlyout.get(); }
    UI_TabWellOverflowPopup* GetOverflowPopup() const { return mOverflowPopup.get(); }

    void InvalidateDueToFocusChange() { UI_Invalidate(); }

    void UI_Draw(quelm::Quelm* drawing) const override;
    bool UI_DoMouseEvent(UI_Node* target, ui::MouseEvent const& event) override;
    void UI_SizeChanged(RectT<float> const& rect) override;
    void UI_SkinSetUpdated() override;

protected:
    /// Called before the popup opens. The default lists every tab, with the front one checked.
    virtual void PopulateOverflowPopup();
    /// The room at the well's end that tabs may not take.
    virtual float GetCropWidth() const;
    virtual bool IsOverflowPopupShown() const;
    virtual bool IsPanDisabled() const;
    /// Runs after every change of the tabs or of the size, and ends in `UpdateTabView`.
    virtual void ScrollFrontmostToView();
    /// Makes the tab the first visible one, as far as tabs are left to fill the well.
    virtual void ScrollTabWell(int firstTab);
    /// Places the tabs, the grip and the overflow popup.
    void UpdateTabView();

private:
    friend class UI_TabItem;
    friend class UI_TabWellFlyout;
    class ReorderCapture;

    struct Metrics
    {
        float margin = 0;
        float spacing = 0;
        float overflowWidth = 0;
        float gripWidth = 0;
    };

    template <typename Field>
    void Edit(unsigned int index, Field UI_TabItem::Content::*field, Field const& value);
    int IndexOf(UI_TabItem const* tab) const;
    void Measure();

    TabWellForm GetForm() const;
    TabDrawParameters GetDrawParameters(quelm::Quelm* drawing, UI_Node const& part) const;
    float GetRoomForTabs() const;
    /// The earliest tab from which all tabs up to `last` fit.
    int FindFirstTabBefore(int last, float room) const;
    float PlaceTabs();

    void DoWheel(ui::MouseEvent const& event);
    void DragTabTo(UI_TabItem& tab, float left);
    void Report(TabItemAction action, int index, std::optional<RectT<int>> const& rect = std::nullopt);

    TabItemActionCallback mActionCallback;
    TabMovedCallback mMovedCallback;
    std::vector<intrusive_ptr<UI_TabItem>> mTabs;
    intrusive_ptr<UI_TabWellFlyout> mFlyout;
    intrusive_ptr<UI_TabWellOverflowPopup> mOverflowPopup;
    kivcore::utility::SlotList<void()> mThemeChangedSlot;

    skins::core::SkinSet const* mMeasuredSkinSet = nullptr;
    Metrics mMetrics;
    std::optional<float> mMargin;
    int mFront = kNoTab;
    int mFirstVisible = 0;
    int mLastVisible = kNoTab;
    float mWheelRemainder = 0;

    bool mDraggable;
    bool mReorderable = false;
    bool mVertical = false;
    bool mSingleWideTab = false;
    bool mCropTabs = false;
    bool mOverflowFrontmostIfClipped = false;
    bool mHandleScrollWheel = true;
};

} // namespace kivui::controls
