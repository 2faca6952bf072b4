#pragma once

#include <kivui/ui/OS_ScaledView.h>

namespace kivui::controls {

/// The view that fills a touch popup and holds its content, in unscaled units.
class UI_TouchPopupContainerView : public ui::OS_ViewContainer
{};

/// A frameless window in front of its owner that is clear wherever its content paints nothing.
class UI_TouchPopupContainer : public ui::OS_PopupWindow
{
public:
    /// `parent` is any node of the owning window, or null. A popup that is not persistent hides when it is deactivated.
    UI_TouchPopupContainer(quelm::SupplierInterface const* drawSupplier, ui::UI_Node const* parent, bool persistent,
                           ui::DPISelectionType scaling = ui::DPISelectionType::kFollowUIScale);

    UI_TouchPopupContainerView* GetContainer() const { return mContainer.get(); }

    /// Places the window on the screen.
    void SetContentSize(RectT<float> const& globalRect);

    bool IsPersistent() const { return mPersistent; }
    void SetPersistent(bool persistent) { mPersistent = persistent; }

    void UI_SizeChanged(RectT<float> const& rect) override;
    void UI_ActivationChanged(ui::WindowActivation activation) override;

private:
    intrusive_ptr<UI_TouchPopupContainerView> mContainer = MakeRef<UI_TouchPopupContainerView>();
    bool mPersistent;
};

} // namespace kivui::controls
