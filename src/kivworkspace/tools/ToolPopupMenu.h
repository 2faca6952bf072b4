#pragma once

#include <kivworkspace/tools/Tool.h>
#include <kivworkspace/tools/ToolSkins.h>

#include <kivui/controls/UI_StaticImage.h>
#include <kivui/controls/UI_StaticText.h>
#include <kivui/ui/OS_ScaledView.h>
#include <kivui/ui/UI_NodeManager.h>

namespace kivworkspace::sharedui {

/// How a `ToolPopupMenu` ended.
class KIVWORKSPACE_API ToolPopupMenuChangedMessage : public kivui::ui::Message
{
public:
    static constexpr int kNothingChosen = -1;

    ToolPopupMenuChangedMessage(kivui::ui::UI_Node* sender, int index) : Message(sender), mIndex(index) {}

    /// The chosen row, or `kNothingChosen`.
    int GetIndex() const { return mIndex; }

private:
    int mIndex;
};

/// A row of a `ToolPopupMenu`: a mark if the tool is the selected one, and its icon, name and shortcut. A press chooses
/// it, and so does the release of the press that opened the popup.
class KIVWORKSPACE_API ToolPopupMenuButton : public kivui::ui::UI_SubView
{
public:
    ToolPopupMenuButton(intrusive_ptr<Tool> tool, bool selected, kivui::utility::ResourceManager const* resources,
                        kivui::utility::QuelmImageResourceCache const* imageCache);

    int GetPreferredWidth() const;

    kivui::controls::UI_StaticImage* GetSelectionMark() const { return mMark.get(); }
    kivui::controls::UI_StaticImage* GetIcon() const { return mIcon.get(); }
    kivui::controls::UI_StaticText* GetNameText() const { return mName.get(); }
    kivui::controls::UI_StaticText* GetShortcutText() const { return mShortcut.get(); }

    void UI_Draw(quelm::Quelm* drawing) const override;
    bool UI_DoMouseEvent(UI_Node* target, kivui::ui::MouseEvent const& event) override;
    bool UI_InvalidateOnMouseOverChange() const override { return !UI_IsDisabled(); }
    void UI_SizeChanged(RectT<float> const& rect) override;

private:
    void GetSelectionMarkImage(kivui::controls::UI_PictureSupplyMessage* message) const;
    void GetToolImage(kivui::controls::UI_PictureSupplyMessage* message) const;

    intrusive_ptr<Tool> mTool;
    kivui::utility::ResourceManager const* mResources;
    kivui::utility::QuelmImageResourceCache const* mImageCache;
    intrusive_ptr<kivui::controls::UI_StaticImage> mMark;
    intrusive_ptr<kivui::controls::UI_StaticImage> mIcon;
    intrusive_ptr<kivui::controls::UI_StaticText> mName;
    intrusive_ptr<kivui::controls::UI_StaticText> mShortcut;
};

/// Fills a `ToolPopupMenu`, scales its rows and draws its outline.
class KIVWORKSPACE_API ToolPopupMenuContainer : public kivui::ui::OS_ViewContainer
{
public:
    ToolPopupMenuContainer();

    void UI_Draw(quelm::Quelm* drawing) const override;
};

/// The small window in which a `ToolPictureButton` offers its tools. It reports once and hides: when a row is chosen,
/// when the user presses anywhere else (that press still takes effect), or when the application is left.
class KIVWORKSPACE_API ToolPopupMenu : public kivui::ui::OS_PopupWindow
{
public:
    using ChangedFunction = void(ToolPopupMenuChangedMessage*);

    ToolPopupMenu(kivui::SharedFunction<ChangedFunction> listener, quelm::SupplierInterface const* drawSupplier);

    /// Also gives the popup its size.
    void AddButtons(std::vector<intrusive_ptr<ToolPopupMenuButton>> const& rows);
    /// Shows the popup next to a rectangle on the screen, on a side where it fits on the monitor.
    void DisplayAtRect(RectT<float> const& buttonRect);
    void NotifyChanged(int index);

    kivui::ui::OS_ScaledView* GetContainer() const;

    bool UI_DoPreMouseEvent(UI_Node* target, kivui::ui::MouseEvent const& event) override;
    /// Any key closes the popup, as a press outside does, so that a menu opened from the keyboard is not covered.
    /// Escape goes no further; other keys reach their view.
    bool UI_DoPreKeyboardEvent(UI_Node* target, kivui::ui::KeyboardEvent const& event) override;
    void UI_ActivationChanged(kivui::ui::WindowActivation activation) override;
    void UI_SizeChanged(RectT<float> const& rect) override;

private:
    kivcore::utility::SlotList<ChangedFunction> mListeners{/*clearOnDestruction=*/false};
    kivui::ui::UI_NodeManager::AddAndRemoveMouseEventFilterNode mMouseFilter{this};
    kivui::ui::UI_NodeManager::AddAndRemoveKeyboardEventFilterNode mKeyboardFilter{this};
    bool mNotified = false;
};

} // namespace kivworkspace::sharedui
