#include <kivui/controls/UI_TouchPopupContainer.h>

namespace kivui::controls {

namespace {

ui::OS_Window* GetTopLevelWindowOf(ui::UI_Node const* node)
{
    for (; node; node = node->UI_GetParentNode())
    {
        if (auto* const window = dynamic_cast<ui::OS_Window*>(node->AsNode()); window && window->UI_IsTopLevel())
            return window;
    }
    return nullptr;
}

} // namespace

UI_TouchPopupContainer::UI_TouchPopupContainer(quelm::SupplierInterface const* drawSupplier, ui::UI_Node const* parent,
                                               bool persistent, ui::DPISelectionType scaling)
    : OS_PopupWindow(drawSupplier, GetTopLevelWindowOf(parent), ui::WindowStyle::kShapedPopup), mPersistent(persistent)
{
    ConstructionGuard const guard(*this);
    UI_SetDPISelectionType(scaling);
    mContainer->UI_SetDPISelectionType(scaling);
    ChildPushBack(mContainer);
    mContainer->UI_Show(true);
}

void UI_TouchPopupContainer::SetContentSize(RectT<float> const& globalRect)
{
    PointT<float> const size(std::ceil(globalRect.width), std::ceil(globalRect.height));
    UI_SetGlobalStructureRect({ToIntPoint(globalRect.Origin()), ToIntPoint(size)});
}

void UI_TouchPopupContainer::UI_SizeChanged(RectT<float> const& rect)
{
    mContainer->UI_SetLocalRectF(rect);
}

void UI_TouchPopupContainer::UI_ActivationChanged(ui::WindowActivation activation)
{
    OS_PopupWindow::UI_ActivationChanged(activation);
    if (activation == ui::WindowActivation::kDeactivated && !mPersistent)
        UI_Show(false);
}

} // namespace kivui::controls
