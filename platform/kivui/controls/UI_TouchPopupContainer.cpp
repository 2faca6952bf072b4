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
    // A size that went through the UI scale and back must not grow by a pixel each time.
    constexpr float kRoundingNoise = 0.01F;
    PointT<float> const size(std::ceil(globalRect.width - kRoundingNoise),
                             std::ceil(globalRect.height - kRoundingNoise));
    UI_SetGlobalStructureRect({ToIntPoint(globalRect.Origin()), ToIntPoint(size)});
}

void UI_TouchPopupContainer::UI_SizeChanged(RectT<float> const& rect)
{
    mContainer->UI_SetLocalRectF(rect);
}

void UI_TouchPopupContainer::UI_ReparentTo(ui::UI_Node const* parent)
{
    SetOwner(GetTopLevelWindowOf(parent));
}

void UI_TouchPopupContainer::StartPopup()
{
    UI_Show(true);
    if (!mPersistent)
        UI_Activate();
}

void UI_TouchPopupContainer::CommitPopup()
{
    if (!UI_IsShown())
        return;

    auto const self = ui::HoldNode(this);
    UI_Show(false);
    mCommitFunctions.Call();
}

void UI_TouchPopupContainer::UI_ActivationChanged(ui::WindowActivation activation)
{
    OS_PopupWindow::UI_ActivationChanged(activation);
    if (activation == ui::WindowActivation::kDeactivated && !mPersistent &&
        !ui::UI_NodeManager::Get().IsApplicationFrontmost())
        CommitPopup();
}

bool UI_TouchPopupContainer::UI_DoPreMouseEvent(ui::UI_Node* target, ui::MouseEvent const& event)
{
    if (!UI_IsShown() || !event.IsAction(ui::PointerEvent::Action::kPress) || IsInside(*target))
        return false;

    bool const onLauncher = mLauncher && mLauncher->UI_IsOrContains(target);
    mOutsidePressFunctions.Call(target);
    if (!mPersistent && !onLauncher)
        CommitPopup();
    return false;
}

bool UI_TouchPopupContainer::UI_DoKeyboardEvent(ui::UI_Node* /*target*/, ui::KeyboardEvent const& event)
{
    if (mPersistent || !event.IsPress(ui::KeyCode::kEscape))
        return false;

    CommitPopup();
    return true;
}

bool UI_TouchPopupContainer::IsInside(ui::UI_Node const& node) const
{
    ui::OS_Window const* window = GetTopLevelWindowOf(&node);
    while (window && window != this)
        window = window->GetOwner();
    return window != nullptr;
}

} // namespace kivui::controls
