#pragma once

#include <kivworkspace/switcher/WorkspaceSwitcherAlignment.h>
#include <kivworkspace/tools/ToolSkins.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/WorkspaceBorderElement.h>

#include <kivui/controls/buttons/UI_PictureButton.h>
#include <kivui/controls/widgets/UI_SearchBox.h>

namespace kivui::controls {
class UI_StaticText;
}

namespace kivworkspace::workspace {
class ManagerBase;
}

namespace kivworkspace::sharedui {

class ToolPictureButton;
class ToolsContainer;
class WorkspaceSwitcherBar;

/// The host's tool bar: tool buttons, the options of the tool in hand, and the controls that choose a workspace. In a
/// window's border it is one row; as an ordinary tab it is up to three, and the workspaces popup stands in for the
/// switcher bar. All lengths are in unscaled units.
class KIVWORKSPACE_API ToolsTab : public workspace::TabPanel, public workspace::WorkspaceBorderElement
{
public:
    using UI_SubView = kivui::ui::UI_SubView;

    /// No button, or no tool.
    static constexpr int kNone = -1;

    /// The controls, in the order in which the tab's one child holds them.
    enum class ControlIndexType
    {
        kWorkspacesPopup,
        kSearchBox,
        kWorkspaceLabel,
        kVantrelButton,
        kFirstDivider,
        kSecondDivider,
        kToolsContainer,
        kSwitcherBar,
        kSeparator,
        kStatusIndicator,
        /// There only while the host has set one.
        kToolOptions,
        /// No control: the place of the label in a border, whether or not there is room for it.
        kBorderLabel = 12
    };

    /// The manager must be initialized. A `replacementPopup` takes the place of the `WorkspacesPopup`, and is owned by
    /// the tab from then on.
    ToolsTab(workspace::ManagerBase& manager, workspace::Workspace* workspace, workspace::WorkspaceFrameBase* frame,
             bool wantsFocus, std::string tabType, std::u16string const& name,
             kivui::ui::OS_EventFunction eventFunction = nullptr, bool createWindow = true,
             kivui::controls::UI_ControlView* replacementPopup = nullptr);
    ~ToolsTab() override;

    // The row of tools. These lay nothing out: a tab that is already in a border needs `RelayoutControls` after them.

    /// For the items that are added from now on.
    void SetToolWidthHeight(float width, float height) { mToolSize = {width, height}; }
    void AddItem(intrusive_ptr<kivui::controls::UI_InteractiveControlView> const& item);
    void AddSeparator();
    /// Answers where the space begins.
    float AddSpace(float amount) { return std::exchange(mCursor, mCursor + amount); }
    /// Keeps the ids of the active and the previously active tool.
    void RemoveAllItems();

    /// An index counts separators and other items too. Raises unless a tool button has it.
    ToolPictureButton* GetToolPictureButton(int index) const;
    UI_SubView* GetToolsContainer() const;
    virtual void ShowToolContainer(bool show);
    bool IsShowing_ToolContainer() const { return GetToolsContainer()->UI_IsShown(); }

    // What is active. The buttons keep these up to date; setting one changes no button.

    int GetActiveButtonIndex() const { return mActiveButtonIndex; }
    void SetActiveButtonIndex(int index) { mActiveButtonIndex = index; }
    int GetActiveToolID() const { return mActiveToolID; }
    void SetActiveToolID(int id);
    int GetPreviouslyActiveToolID() const { return mPreviousToolID; }
    void SetPreviouslyActiveToolID(int id) { mPreviousToolID = id; }

    // The choice of workspace. The default skin set says which of the two a new tab has.

    void ShowWorkspacePopup(bool show);
    bool IsShowing_WorkspacePopup() const { return mWantsPopup; }
    void SetWorkspacePopupWidth(float width) { mPopupWidth = width; }
    void ShowWorkspaceSwitcher(bool show);
    bool IsShowingWorkspaceSwitcher() const { return mWantsSwitcher; }
    void SetWorkspaceSwitcherAlignment(WorkspaceSwitcherAlignment alignment);

    // Controls that have no room until the host asks for them, and whose meaning is the host's.

    /// The box hides while the tab is too narrow for it.
    void ShowSearchBox(bool show);
    bool IsShowing_SearchBox() const { return mSearchBox->UI_IsShown(); }
    kivui::controls::UI_SearchBox* GetSearchBox() const { return mSearchBox.get(); }

    /// The button for a cloud service. The host supplies its picture.
    void ShowVantrelButton(bool show);
    bool IsShowing_VantrelButton() const { return mCloudButton->UI_IsShown(); }
    kivui::controls::UI_PictureButton* GetVantrelButton() const { return mCloudButton.get(); }

    /// A small view that tells the state of a collaboration. Null stands for an empty one.
    void SetSarnelStatusIndicator(intrusive_ptr<UI_SubView> indicator);
    void ShowSarnelStatusIndicator(bool show);
    bool IsShowing_SarnelStatusIndicator() const { return mIndicator->UI_IsShown(); }
    UI_SubView* GetSarnelStatusIndicator() const { return mIndicator.get(); }

    /// Null removes the view. In a border it keeps `width` before the optional controls get any room, and the switcher
    /// bar begins after its last child.
    void SetToolOptionsView(intrusive_ptr<UI_SubView> const& view, float width);
    bool IsShowing_ToolOptions() const;
    /// Raises when there is none.
    UI_SubView* GetToolsOptionsContainer() const;

    // Layout

    /// Takes the tab's `GetContentRect`.
    virtual void RelayoutControls(RectT<float> const& bounds);
    /// Places the switcher bar again, for a host whose tool options have changed.
    virtual void RefreshDynamicLayout();
    /// May change the room that the switcher bar gets. True has the tool options end where that room begins.
    virtual bool CustomizeWorkspaceSwitcherLayout(RectT<float>& /*area*/) { return true; }

    /// Against its name, true while the tab is in a border.
    bool IsRegularTab() const { return mInBorder; }
    void ConvertToBorderElement() override;
    void ConvertToRegularTab() override;
    std::unique_ptr<workspace::DrawGripperFace> GetGripperFaceDrawer() const override;
    bool IsRippable() const override { return true; }
    bool IsResizeable() const override { return mWantsSwitcher; }

    void UI_Draw(quelm::Quelm* drawing) const override;
    bool UI_WantsKeyboardFocus() const override { return !mInBorder; }
    void UI_SizeChanged(RectT<float> const& rect) override;

protected:
    /// Empty for a control that has no room, and for the two that `RefreshDynamicLayout` places.
    virtual RectT<float> GetControlRect(ControlIndexType control, RectT<float> const& bounds) const;
    float GetWorkSpacePopupWidth() const { return mPopupWidth; }
    /// The width of the label's text.
    float GetWSPopupStaticSize() const;

private:
    class Placement;

    static constexpr float kFirstCursor = 3;

    void DoGetSnapSizes(std::vector<PointT<int>>& sizes) const override;

    /// Null for the tool options, which are the host's to make.
    intrusive_ptr<UI_Node> CreateControl(ControlIndexType control, workspace::ManagerBase& manager,
                                         kivui::controls::UI_ControlView* replacementPopup);
    UI_Node& GetControl(ControlIndexType control) const;
    void ShowOptionalControl(UI_Node& control, bool& wanted, bool show);
    void SetInBorder(bool inBorder);
    void Relayout();

    /// Answers whether there is room for it.
    bool PlaceSwitcherBar();
    RectT<float> GetSwitcherArea(RectT<float> const& content, RectT<float> const& optionsRect) const;
    void PlaceSeparator(RectT<float> const& content, RectT<float> const& bar, float padding);
    /// Null unless there are tool options, with children.
    UI_Node const* GetLastToolOption() const;

    void DrawBackground(quelm::Quelm* drawing, RectT<float> const& rect) const;

    intrusive_ptr<UI_SubView> mHolder;
    intrusive_ptr<ToolsContainer> mContainer;
    intrusive_ptr<kivui::controls::UI_SearchBox> mSearchBox;
    intrusive_ptr<kivui::controls::UI_StaticText> mLabel;
    intrusive_ptr<kivui::controls::UI_PictureButton> mCloudButton;
    intrusive_ptr<WorkspaceSwitcherBar> mSwitcherBar;
    intrusive_ptr<UI_SubView> mIndicator;

    bool mInBorder = false;
    bool mWantsPopup = true;
    bool mWantsSwitcher = false;
    bool mWantsSearch = false;
    bool mWantsCloudButton = false;
    bool mWantsIndicator = false;

    /// Where the row of tools ends.
    float mCursor = kFirstCursor;
    PointT<float> mToolSize{24, 23};
    float mPopupWidth = 140;
    float mToolOptionsWidth = -1;

    int mActiveButtonIndex = kNone;
    int mActiveToolID = kNone;
    int mPreviousToolID = kNone;
};

} // namespace kivworkspace::sharedui
