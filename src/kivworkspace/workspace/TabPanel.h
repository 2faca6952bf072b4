#pragma once

#include <kivworkspace/workspace/native/OS_TabPanel.h>
#include <kivworkspace/workspace/native/OS_Workspace.h>

#include <quelm/Color.h>

#include <vector>

namespace kivcore::proplist {
class PropList;
}

namespace kivui::utility {
class OS_Menu;
}

namespace kivworkspace::workspace {

class Workspace;
class WorkspaceFrameBase;

/// What a panel is asked about its size. A stacked group reads the heights; the widths are for the host.
enum class TabPanelDimension
{
    kPreferredHeight,
    kMinimumHeight,
    kMaximumHeight,
    kPreferredWidth,
    kMinimumWidth,
    kMaximumWidth,
    /// 1 when the user may change the height.
    kHeightIsResizable
};

/// One panel of the application: a view with a tab type, a name for its tab, and a state that it can save and load.
/// Hosts derive their panels from it and make them in a `TabCreator`.
class KIVWORKSPACE_API TabPanel : public OS_TabPanel
{
public:
    /// What a content zoom subtracts from each edge coordinate of the panel's rectangle.
    struct MegaZoomContentTrim
    {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    /// The key under which a panel's saved state holds the stacked-view state of its group.
    static constexpr char kFrameViewFlagsKey[] = "FrameViewFlags";

    /// `keptFlag` is only kept, for the host.
    TabPanel(Workspace* workspace, WorkspaceFrameBase* frame, bool wantsFocus, std::string tabType,
             std::u16string const& name, OS_EventFunction eventFunction = nullptr, bool createWindow = true,
             bool keptFlag = true);

    // Identity

    unsigned int GetID() const { return mID; }
    std::string GetTabType() const { return mTabType; }
    Workspace* GetWorkspace() const { return mWorkspace; }
    bool GetKeptFlag() const { return mKeptFlag; }

    /// Null while the panel is closed.
    WorkspaceFrameBase* GetFrame() const;
    void SetFrame(WorkspaceFrameBase* frame);

    /// Of two panels, the one with the greater stamp was used last.
    unsigned int GetTimeStamp() const { return mTimeStamp; }
    void SetTimeStamp(unsigned int timeStamp) { mTimeStamp = timeStamp; }
    virtual void Touch();

    // The tab

    std::u16string const& GetName() const { return mName; }
    void SetName(std::u16string const& name);
    std::u16string const& GetLabel() const { return mLabel; }
    void SetLabel(std::u16string const& label);
    virtual std::u16string GetDisplayName() const { return GetName(); }

    /// Turns a name into the text of a tab, which is the name as it stands.
    static void TransformDisplayName(std::u16string& /*name*/) {}

    virtual void SetTabColor(quelm::ColorRGBA const& color);
    virtual quelm::ColorRGBA GetTabColor() const { return mTabColor; }

    bool GetShowCloseControl() const { return mShowCloseControl; }
    void SetShowCloseControl() { mShowCloseControl = true; }

    virtual bool IsLockable() const { return false; }
    virtual bool GetLocked() const { return mLocked; }
    virtual void SetLocked(bool locked);
    virtual void ToggleLock() { SetLocked(!GetLocked()); }

    /// Whether the panel does without a tab when it is alone in its group.
    virtual bool AllowTabless() const { return false; }

    // Closing

    virtual bool AllowClose() const { return true; }
    virtual bool HideWhenClosed() const;
    virtual bool ObliterateWhenClosed() const;
    virtual bool SaveStateWhenObliterated() const;

    void EnableCloseOtherSimilarPanels(bool enable) { mCloseOtherSimilarPanels = enable; }
    bool IsCloseOtherSimilarPanelsEnabled() const { return mCloseOtherSimilarPanels; }
    std::u16string GetCustomCloseOtherSimilarPanelsDisplayString() const { return mCloseOtherSimilarPanelsText; }
    void SetCustomCloseOtherSimilarPanelsDisplayString(std::u16string const& text)
    {
        mCloseOtherSimilarPanelsText = text;
    }

    // Notices from the panel's group and window

    virtual void NotifyTopLevelWindowIsClosing() {}
    virtual void NotifyFrameIsClosing() {}
    virtual void NotifyOrientationChanged(bool /*vertical*/) {}
    virtual void NotifyStackedStateChanged(bool /*stacked*/) {}

    // The panel's own entries in its tab's menu. A command function answers whether the command was its own.

    virtual void PopulateFlyoutMenu(kivui::utility::OS_Menu& /*menu*/) {}
    virtual bool DoFlyoutMenuCommand(unsigned int /*command*/) { return false; }
    virtual bool IsMultiPaned() const { return false; }
    virtual void HandleMultiPaneClick(RectT<int> const& /*globalTabRect*/) {}
    virtual void AddMultipaneMenuItemsToTabMenu(kivui::utility::OS_Menu& /*menu*/) {}
    virtual bool DoMultiPaneMenuCommand(unsigned int /*command*/) { return false; }

    // Saved state

    void SaveStateData(kivcore::proplist::PropList* list);
    void LoadStateData(kivcore::proplist::PropList* list);

    // Size

    /// Appends the sizes that splitters snap to, scaled. A component of zero does not snap.
    void GetSnapSizes(std::vector<PointT<int>>& sizes) const;
    virtual int GetDimension(TabPanelDimension dimension) const;

    /// Has a stacked group ask for the panel's dimensions again.
    void InvalidateDimensions();

    /// The panel's rectangle in the unscaled units of its content.
    virtual RectT<float> GetContentRect();
    virtual MegaZoomContentTrim GetMegaZoomContentTrim() { return {}; }

    // Place and visibility

    /// Leaves `index` alone, and answers false, when the panel is in no group.
    bool GetTabIndex(unsigned int* index) const;
    bool InStackedFrame() const;
    bool InStackedFrameOpenAndVisible() const;
    bool IsContentVisible() const;
    bool IsFrontmost() const;
    bool IsFocused() const;
    bool WantsFocus() const { return UI_WantsKeyboardFocus(); }

    void UI_Show(bool show) override;
    bool UI_AreAllParentsVisible() const override;
    quelm::SupplierInterface const* UI_GetDrawSupplier() const override;
    bool UI_DoMouseEvent(kivui::ui::UI_Node* target, kivui::ui::MouseEvent const& event) override;
    bool UI_DoMouseActivate() override;
    bool UI_WantsKeyboardFocus() const override { return mWantsFocus; }

protected:
    void UI_FocusChanged(kivui::ui::FocusChangeReason reason) override;
    virtual RectT<float> GetInverseScaledRect(RectT<float> const& rect) const;

private:
    /// In the unscaled units of the panel's content.
    virtual void DoGetSnapSizes(std::vector<PointT<int>>& /*sizes*/) const {}
    virtual void DoSaveStateData(kivcore::proplist::PropList* /*list*/) {}
    virtual void DoLoadStateData(kivcore::proplist::PropList* /*list*/) {}

    WorkspaceFrameBase* GetFrameShowingTab() const;

    Workspace* mWorkspace;
    kivcore::utility::WeakRef<WorkspaceFrameBase> mFrame;
    unsigned int mID;
    unsigned int mTimeStamp = 0;
    std::string mTabType;
    std::u16string mName;
    std::u16string mLabel;
    std::u16string mCloseOtherSimilarPanelsText;
    quelm::ColorRGBA mTabColor;
    bool mWantsFocus;
    bool mKeptFlag;
    bool mLocked = false;
    bool mCloseOtherSimilarPanels = false;
    bool mShowCloseControl = false;
};

} // namespace kivworkspace::workspace
