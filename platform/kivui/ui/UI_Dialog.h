#pragma once

#include <kivui/ui/OS_ScaledView.h>

class QEventLoop;

namespace kivui::controls {
class UI_Button;
}

namespace kivui::ui {

/// A modal, resizable window whose controls are nodes. Return is OK, or clicks the button that has the focus; Escape
/// and the window's close button are Cancel; Tab goes round the controls that want the focus, in the order of the tree.
class UI_Dialog : public OS_ScaledView
{
public:
    /// Sizes are in unscaled units. The dialog is centred over the window of `parent`, which may be null.
    UI_Dialog(quelm::SupplierInterface const* drawSupplier, std::u16string const& title,
              PointT<float> const& minimumSize, PointT<float> const& size, UI_Node const* parent);

    /// Fills the dialog. The controls go in here, and are placed in unscaled units.
    UI_Node& GetContentView() const { return *mContentView; }

    /// The buttons must be the dialog's own.
    void SetOKButton(controls::UI_Button& button);
    void SetCancelButton(controls::UI_Button& button);

    /// Shows the dialog and waits until it is closed. True for OK.
    bool RunModal();

    /// An override calls the base to close the dialog.
    virtual void DefaultCloseOk() { Close(/*accepted=*/true); }
    virtual void DefaultCloseCancel() { Close(/*accepted=*/false); }

    quelm::SupplierInterface const* UI_GetDrawSupplier() const override;
    bool UI_DoKeyboardEvent(UI_Node* target, KeyboardEvent const& event) override;
    bool UI_DoPreKeyboardEvent(UI_Node* target, KeyboardEvent const& event) override;
    void UI_RequestClose() override { DefaultCloseCancel(); }
    void UI_SizeChanged(RectT<float> const& rect) override;

private:
    void Close(bool accepted);
    void AdvanceFocus(bool forward);

    quelm::SupplierInterface const* mDrawSupplier;
    intrusive_ptr<UI_Node> mContentView;
    WeakRef<UI_Node> mPreviousFocus;
    QEventLoop* mLoop = nullptr;
    bool mAccepted = false;
};

} // namespace kivui::ui
