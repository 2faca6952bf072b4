#pragma once

#include <kivui/ui/OS_ScaledView.h>
#include <kivui/ui/UI_NodeManager.h>

namespace kivui::controls {

/// The view that fills a touch popup and holds its content, in unscaled units.
class UI_TouchPopupContainerView : public ui::OS_ViewContainer
{};

/// A frameless window in front of its owner that is clear wherever its content paints nothing. Unless it is persistent,
/// a press outside it, Escape or leaving the application commits it.
class UI_TouchPopupContainer : public ui::OS_PopupWindow
{
public:
    /// `parent` is any node of the owning window, or null.
    UI_TouchPopupContainer(quelm::SupplierInterface const* drawSupplier, ui::UI_Node const* parent, bool persistent,
                           ui::DPISelectionType scaling = ui::DPISelectionType::kFollowUIScale);

    UI_TouchPopupContainerView* GetContainer() const { return mContainer.get(); }

    /// Places the window on the screen.
    void SetContentSize(RectT<float> const& globalRect);
    /// Gives the popup the window of that node as its owner.
    void UI_ReparentTo(ui::UI_Node const* parent);

    bool IsPersistent() const { return mPersistent; }
    void SetPersistent(bool persistent) { mPersistent = persistent; }

    void StartPopup();
    /// Closes an open popup and tells the commit functions.
    void CommitPopup();
    /// A press on the control that opened the popup is left to that control.
    void SetPopupLauncherNode(ui::UI_Node* launcher) { mLauncher = launcher; }

    /// Each function is called until it is emptied. A press in a popup that this one owns is not outside it.
    void InstallNotifyOnCommit(SharedFunction<void()> function) { mCommitFunctions.Insert(std::move(function)); }
    void InstallOnMouseDownOutsideRect(SharedFunction<void(ui::UI_Node*)> function)
    {
        mOutsidePressFunctions.Insert(std::move(function));
    }

    void UI_SizeChanged(RectT<float> const& rect) override;
    void UI_ActivationChanged(ui::WindowActivation activation) override;
    bool UI_DoPreMouseEvent(ui::UI_Node* target, ui::MouseEvent const& event) override;
    bool UI_DoKeyboardEvent(ui::UI_Node* target, ui::KeyboardEvent const& event) override;

private:
    bool IsInside(ui::UI_Node const& node) const;

    intrusive_ptr<UI_TouchPopupContainerView> mContainer = MakeRef<UI_TouchPopupContainerView>();
    ui::UI_NodeManager::AddAndRemoveMouseEventFilterNode mMouseFilter{this};
    kivcore::utility::SlotList<void()> mCommitFunctions{/*clearOnDestruction=*/false};
    kivcore::utility::SlotList<void(ui::UI_Node*)> mOutsidePressFunctions{/*clearOnDestruction=*/false};
    WeakRef<ui::UI_Node> mLauncher;
    bool mPersistent;
};

} // namespace kivui::controls
