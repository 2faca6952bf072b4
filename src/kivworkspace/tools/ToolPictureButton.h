#pragma once

#include <kivworkspace/tools/Tool.h>

#include <kivui/controls/buttons/UI_PictureButton.h>

namespace kivworkspace::sharedui {

class ToolPopupMenu;
class ToolPopupMenuChangedMessage;
class ToolsTab;

/// A button of a `ToolsTab` that holds one or more tools and shows the selected one. The buttons of a tab are radio
/// buttons. With several tools, a held press opens a popup of them, and a click with Shift selects the next.
/// Its listeners (`NotifyWhenChanged`) hear when the user makes another tool the active one.
class KIVWORKSPACE_API ToolPictureButton : public kivui::controls::UI_PictureButton
{
public:
    /// The resources and the cache must outlive the button. `keptFlag` is only kept, for the host.
    ToolPictureButton(int id, intrusive_ptr<Tool> tool, kivui::utility::ResourceManager const& resources,
                      kivui::utility::QuelmImageResourceCache const& imageCache, bool keptFlag = false);
    ~ToolPictureButton() override;

    int GetID() const { return mID; }
    bool GetKeptFlag() const { return mKeptFlag; }

    /// Add them all before the button goes into a `ToolMap`.
    void AddSubTool(intrusive_ptr<Tool> tool);
    /// Counts the first tool too.
    std::size_t GetSubToolSize() const { return mTools.size(); }
    bool HasSubTools() const { return mTools.size() > 1; }
    intrusive_ptr<Tool> GetTool(int index) const { return mTools.at(static_cast<std::size_t>(index)); }
    intrusive_ptr<Tool> GetSelectedTool() const { return GetTool(mSelectedIndex); }
    int GetSelectedToolIndex() const { return mSelectedIndex; }

    /// An independent toggle reports every press and stays down until the host lets it up. It leaves the tab's active
    /// button and tool alone.
    void SetIndependentToggle(bool independent) { mIndependentToggle = independent; }
    bool IsIndependentToggle() const { return mIndependentToggle; }

    /// Makes this the active button, with the tool of that index if there is one. Tells no listener. Raises unless the
    /// button is in a tools tab.
    void ActivateButton(int index);
    void ActivateButton() { ActivateButton(mSelectedIndex); }
    /// Leaves the tab without an active button.
    static void DeactivateSelectedButton(ToolsTab* tab);

    void UI_Draw(quelm::Quelm* drawing) const override;
    bool UI_DoMouseEvent(UI_Node* target, kivui::ui::MouseEvent const& event) override;
    bool UI_DoTimerNotify(int id) override;
    void UI_VisibilityChanged(bool visible) override;
    void UI_NodeChanged(kivui::ui::NodeChange change) override;
    void SendButtonChangedMessage(kivui::ui::ModKeys modKeys) override;

private:
    friend class PopupToolDelayCapture;
    friend class Tool;

    ToolsTab* GetToolsTab() const;
    /// Puts the button down, and answers whether that is news.
    bool ChangeButton();
    void ToolChanged();
    void UserChangedTool();
    void SetSelectedToolIndex(int index);
    void UpdateToolTip();

    /// The end of a press on a button with several tools: it was released, or else held for long enough.
    void PopupTool(bool changed, bool released);
    void PopupToolMenu();
    void PopupToolMenuChanged(ToolPopupMenuChangedMessage* message);
    void DismissPopup();

    void GetPictureButtonImage(kivui::controls::UI_PictureSupplyMessage* message) const;
    quelm::ImageP FindBitmap(kivui::controls::ControlStateFlags state) const;

    int mID;
    std::vector<intrusive_ptr<Tool>> mTools;
    int mSelectedIndex = 0;
    kivui::utility::ResourceManager const& mResources;
    kivui::utility::QuelmImageResourceCache const& mImageCache;
    bool mKeptFlag;
    bool mIndependentToggle = false;

    /// Set while a press is being handled.
    kivui::ui::MouseEvent const* mCurrentPress = nullptr;
    /// Those of the latest change.
    kivui::ui::ModKeys mModKeys;

    intrusive_ptr<ToolPopupMenu> mPopup;
    kivcore::utility::SlotList<void(ToolPopupMenuChangedMessage*)> mPopupSlot;
    int const mReleasePopupTimerID;
};

} // namespace kivworkspace::sharedui
