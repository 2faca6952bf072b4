/*
 * Runs a window as a modal dialog: it opens over its owner, keeps the Tab key circling among its
 * own controls, and reports whether it was accepted. RunModal blocks in an event loop of its own,
 * while the OK and Cancel buttons and the Return, Enter and Escape keys lead to the default close
 * handlers. Close stores the answer, hides the window, gives the focus back and ends that loop;
 * the two methods share mLoop, mAccepted and mPreviousFocus.
 */
#include <kivui/ui/UI_Dialog.h>

#include <kivui/controls/buttons/UI_Button.h>
#include <kivui/ui/UI_NodeManager.h>
#include <kivui/ui/UI_WidgetView.h>
#include <kivui/utility/MonitorInfo.h>

#include <kivcore/utility/ScopeExit.h>

#include <QApplication>
#include <QEventLoop>
#include <QWidget>

namespace kivui::ui {

namespace {

/// Over the middle of the owner, as far as its monitor allows.
RectT<int> PlaceOver(OS_Window const* owner, PointT<int> size)
{
    utility::MonitorInfo const monitors(/*workAreas=*/true);
    RectT<int> const over = owner ? owner->UI_GetGlobalRect() : monitors.GetMonitorRectFromPoint({});
    RectT<int> const monitor = monitors.GetMonitorRectFromRect(over);

    // Shrinking comes first because std::clamp needs a lower bound that does not exceed the upper
    // one. On a monitor from 0 to 1920, a dialog 400 wide over an owner centred at 100 would start
    // at -100, and is moved to 0.
    size = {std::min(size.x, monitor.width), std::min(size.y, monitor.height)};
    return {{std::clamp(over.Center().x - size.x / 2, monitor.x, monitor.Right() - size.x),
             std::clamp(over.Center().y - size.y / 2, monitor.y, monitor.Bottom() - size.y)},
            size};
}

void CollectTabStops(UI_Node const& parent, std::vector<UI_Node*>& stops)
{
    for (auto const& child : parent.GetChildren())
    {
        // A hidden or disabled node takes its whole subtree out of the tab order. The rest are
        // listed parent before child, in child order.
        if (!child->UI_IsShown() || child->UI_IsDisabled())
            continue;
        if (child->UI_WantsKeyboardFocus())
            stops.push_back(child.get());
        CollectTabStops(*child, stops);
    }
}

} // namespace

UI_Dialog::UI_Dialog(quelm::SupplierInterface const* drawSupplier, std::u16string const& title,
                     PointT<float> const& minimumSize, PointT<float> const& size, UI_Node const* parent)
    : mDrawSupplier(drawSupplier), mContentView(MakeRef<UI_SubView>())
{
    ConstructionGuard const guard(*this);
    ChildPushBack(mContentView);
    mContentView->UI_Show(true);

    auto const toPixels = [this](PointT<float> units) {
        UI_GetScaleMatrix().TransformPoint(units);
        return ToIntPoint(units);
    };
    auto* const owner = parent ? dynamic_cast<OS_Window*>(parent->UI_GetRootNode()) : nullptr;
    UI_CreateWindow(title, owner, PlaceOver(owner, toPixels(size)), WindowStyle::kDialog);
    // Must follow UI_CreateWindow, since GetWidgetOf returns null for a node without a peer.
    GetWidgetOf(*this)->setMinimumSize(toPixels(minimumSize).x, toPixels(minimumSize).y);
}

void UI_Dialog::SetOKButton(controls::UI_Button& button)
{
    button.NotifyWhenChanged([this](controls::UI_ControlChangedMessage*) { DefaultCloseOk(); });
}

void UI_Dialog::SetCancelButton(controls::UI_Button& button)
{
    button.NotifyWhenChanged([this](controls::UI_ControlChangedMessage*) { DefaultCloseCancel(); });
}

bool UI_Dialog::RunModal()
{
    auto const held = HoldNode(this);
    QEventLoop loop;
    kivcore::utility::ScopedValue const running(mLoop, &loop);
    // A toolkit widget would hand the Tab key's focus to the next widget, and pass over the light controls.
    UI_NodeManager::AddAndRemoveKeyboardEventFilterNode const tabFilter(this);

    mAccepted = false;
    // Read before AdvanceFocus moves the focus into the dialog, or Close could not return it to
    // where it was.
    mPreviousFocus = UI_GetKeyboardFocusLeafNode();
    UI_Show(true);
    AdvanceFocus(/*forward=*/true);
    loop.exec(QEventLoop::DialogExec);

    // The loop also ends when the application quits.
    if (UI_IsShown())
        DefaultCloseCancel();
    return mAccepted;
}

void UI_Dialog::Close(bool accepted)
{
    mAccepted = accepted;
    UI_Show(false);
    // The exchange empties the member, so a second Close leaves the focus alone.
    if (UI_Node* const previous = std::exchange(mPreviousFocus, {}).Get())
        previous->UI_GainKeyboardFocus();
    if (mLoop)
        mLoop->quit();
}

quelm::SupplierInterface const* UI_Dialog::UI_GetDrawSupplier() const
{
    return mDrawSupplier ? mDrawSupplier : OS_ScaledView::UI_GetDrawSupplier();
}

void UI_Dialog::UI_SizeChanged(RectT<float> const& /*rect*/)
{
    mContentView->UI_SetLocalRectF(UI_GetUnscaledRect());
}

bool UI_Dialog::UI_DoKeyboardEvent(UI_Node* target, KeyboardEvent const& event)
{
    bool const confirms = event.IsPress(KeyCode::kReturn) || event.IsPress(KeyCode::kEnter);
    auto* const button = dynamic_cast<controls::UI_Button*>(target);
    // An enabled button that is the target gets the key itself, so Return on the Cancel button
    // does not confirm. With another target, Return means OK.
    if (confirms && button && !button->UI_IsDisabled())
        button->SendButtonChangedMessage(event.GetModKey());
    else if (confirms)
        DefaultCloseOk();
    else if (event.IsPress(KeyCode::kEscape))
        DefaultCloseCancel();
    else
        return OS_ScaledView::UI_DoKeyboardEvent(target, event);
    return true;
}

bool UI_Dialog::UI_DoPreKeyboardEvent(UI_Node* /*target*/, KeyboardEvent const& event)
{
    // While another modal window is the active one, Tab is left to it.
    if (!event.IsPress(KeyCode::kTab) || QApplication::activeModalWidget() != GetWidgetOf(*this))
        return false;

    AdvanceFocus(/*forward=*/!event.GetModKey().Test(ModKey::kShift));
    return true;
}

void UI_Dialog::AdvanceFocus(bool forward)
{
    std::vector<UI_Node*> stops;
    CollectTabStops(*this, stops);
    if (stops.empty())
        return UI_GainKeyboardFocus();
    if (!forward)
        std::ranges::reverse(stops);

    // With stops A, B, C, forward from B gives C, and from C wraps to A. Backward the list is C,
    // B, A, so A leads to C. A focus outside the list starts at the front.
    auto const focused = std::ranges::find(stops, UI_GetKeyboardFocusLeafNode());
    bool const startsOver = focused == stops.end() || std::next(focused) == stops.end();
    UI_Node* const next = startsOver ? stops.front() : *std::next(focused);
    next->UI_GainKeyboardFocus(forward ? FocusChangeReason::kTabForward : FocusChangeReason::kTabBackward);
}

} // namespace kivui::ui
