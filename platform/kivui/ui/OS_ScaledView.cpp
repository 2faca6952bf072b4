#include <kivui/ui/OS_ScaledView.h>

namespace kivui::ui {

ScaleMatrixT<float> OS_ScaledView::UI_GetScaleMatrix() const
{
    float const scale = mIgnoreScale ? 1 : GetRecommendedScaleFactor();
    return {{}, {scale, scale}};
}

ScaleMatrixT<float> OS_ScaledView::UI_GetInverseScaleMatrix() const
{
    ScaleMatrixT<float> matrix = UI_GetScaleMatrix();
    matrix.Invert();
    return matrix;
}

RectT<float> OS_ScaledView::UI_GetUnscaledRect() const
{
    RectT<float> rect = UI_GetLocalRectF();
    UI_GetInverseScaleMatrix().TransformRect(rect);
    return rect;
}

void OS_ScaledView::SetIgnoreScale(bool ignore)
{
    if (std::exchange(mIgnoreScale, ignore) == ignore)
        return;
    for (auto const& child : GetChildren())
        Scale(*child);
}

void OS_ScaledView::UI_ScaleChanged(float newScale, float oldScale, RectT<int> const& rect)
{
    OS_Window::UI_ScaleChanged(newScale, oldScale, rect);
    if (!mIgnoreScale)
    {
        for (auto const& child : GetChildren())
            Scale(*child);
    }
    UI_SizeChanged(UI_GetLocalRectF());
}

void OS_ScaledView::ChildAdded(UI_Node& child)
{
    if (!mIgnoreScale)
        Scale(child);
}

void OS_ScaledView::Scale(UI_Node& child) const
{
    if (!dynamic_cast<OS_Window*>(&child))
        child.UI_SetMatrix(UI_GetScaleMatrix());
}

OS_ViewContainer::OS_ViewContainer(bool clipsChildWindows)
{
    if (clipsChildWindows)
        UI_CreateWindow({}, nullptr, {}, WindowStyle::kChild);
}

OS_PopupWindow::OS_PopupWindow(quelm::SupplierInterface const* drawSupplier, OS_Window* owner, WindowStyle style)
    : mDrawSupplier(drawSupplier)
{
    UI_CreateWindow({}, owner, {0, 0, 1, 1}, style);
}

quelm::SupplierInterface const* OS_PopupWindow::UI_GetDrawSupplier() const
{
    return mDrawSupplier ? mDrawSupplier : OS_Window::UI_GetDrawSupplier();
}

} // namespace kivui::ui
