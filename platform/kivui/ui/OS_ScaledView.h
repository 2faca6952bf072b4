#pragma once

#include <kivui/ui/OS_Window.h>

namespace kivui::ui {

/// A window whose children are placed and painted in unscaled units: it gives the UI scale to each as its matrix. Child
/// windows are left in pixels.
class OS_ScaledView : public OS_Window
{
public:
    ScaleMatrixT<float> UI_GetScaleMatrix() const;
    ScaleMatrixT<float> UI_GetInverseScaleMatrix() const;
    /// The view's rectangle in its children's units.
    RectT<float> UI_GetUnscaledRect() const;

    /// When set, the view leaves its children's matrices alone and its own scale is 1.
    void SetIgnoreScale(bool ignore);

    /// Rescales the children, and calls `UI_SizeChanged` so that they are placed again.
    void UI_ScaleChanged(float newScale, float oldScale, RectT<int> const& rect) override;

protected:
    void ChildAdded(UI_Node& child) override;

private:
    void Scale(UI_Node& child) const;

    bool mIgnoreScale = false;
};

/// A scaled view that only holds other nodes.
class OS_ViewContainer : public OS_ScaledView
{
public:
    /// A container with a widget of its own clips the windows inside it, as one that scrolls must. One without is
    /// cheaper.
    explicit OS_ViewContainer(bool clipsChildWindows = false);
};

/// A top-level window without a frame that lies in front of the others and leaves the activation where it is. It is
/// told `WindowActivation::kDeactivated` when the application goes to the background.
class OS_PopupWindow : public OS_Window
{
public:
    explicit OS_PopupWindow(quelm::SupplierInterface const* drawSupplier = nullptr, OS_Window* owner = nullptr,
                            WindowStyle style = WindowStyle::kPopup);

    quelm::SupplierInterface const* UI_GetDrawSupplier() const override;

private:
    quelm::SupplierInterface const* mDrawSupplier;
};

} // namespace kivui::ui
