#include <kivui/controls/UI_ControlView.h>

namespace kivui::controls {

UI_ControlMessage::UI_ControlMessage(UI_ControlView* control) : Message(control) {}

void UI_ControlView::NotifyWhenChanged(SharedFunction<ChangedFunction> const& function)
{
    mListeners.Insert(function);
}

auto UI_ControlView::NotifyWhenChanged(boost::function<ChangedFunction> function) -> SharedFunction<ChangedFunction>
{
    return ConnectSlot(mListeners, std::move(function));
}

ControlStateFlags UI_ControlView::GetControlState() const
{
    if (UI_IsDisabled())
        return ControlState::kDisabled;

    ControlStateFlags state;
    state.Set(ControlState::kHot, UI_IsMouseOver());
    state.Set(ControlState::kFocused, UI_HasKeyboardFocus());
    return state;
}

void UI_ControlView::FinishedUserChange(ui::ModKeys modKeys)
{
    auto const held = ui::HoldNode(this);
    UI_ControlChangedMessage message(this, modKeys);
    mListeners.Call(&message);
}

void UI_InteractiveControlView::NotifyWhenChangedInteractively(SharedFunction<InteractiveFunction> const& function)
{
    mListeners.Insert(function);
}

auto UI_InteractiveControlView::NotifyWhenChangedInteractively(boost::function<InteractiveFunction> function)
    -> SharedFunction<InteractiveFunction>
{
    return ConnectSlot(mListeners, std::move(function));
}

void UI_InteractiveControlView::BeginInteractiveChange()
{
    mChanging = true;
    Report(ChangeMessage::kBegin);
}

void UI_InteractiveControlView::ContinueInteractiveChange()
{
    Report(ChangeMessage::kChange);
}

void UI_InteractiveControlView::FinishInteractiveChange()
{
    if (std::exchange(mChanging, false))
        Report(ChangeMessage::kFinish);
}

void UI_InteractiveControlView::CancelInteractiveChange()
{
    if (std::exchange(mChanging, false))
        Report(ChangeMessage::kCancel);
}

void UI_InteractiveControlView::Report(ChangeMessage change)
{
    auto const held = ui::HoldNode(this);
    UI_InteractiveControlChangedMessage message(this, change);
    mListeners.Call(&message);
}

} // namespace kivui::controls
