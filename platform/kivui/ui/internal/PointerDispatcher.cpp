/*
 * Routes a mouse event to the first taker in a fixed order: capture window, input capture, touch
 * gesture, the node holding the press, and otherwise the node under the pointer. HandleMouse
 * drives this and keeps one Press from button down to release, which the Route functions fill in.
 * Handlers may start captures, lose the pointer or release nodes while they run, so nodes are held
 * by strong references and members are tested again after calls. A node that loses its press is
 * cancelled later, through mCancelDue. Positions come from NotePointer, which has to run before
 * the event is handled.
 */
#include <kivui/ui/internal/PointerDispatcher.h>

#include <kivcore/utility/ScopeExit.h>
#include <kivui/ui/internal/FocusTracker.h>
#include <kivui/ui/internal/WindowSystem.h>

namespace kivui::ui {

namespace {

using Action = PointerEvent::Action;

/// How far a finger travels before it counts as scrolling.
constexpr float kGestureThreshold = 8;

// Changes the event itself and returns it. The result is computed from the global position, so one
// copy can be localized again for node after node without errors adding up.
template <typename Event>
Event const& Localize(Event& event, UI_Node const& node)
{
    event.SetPosition(node.UI_GlobalToLocalF(event.GetGlobalPosition()));
    return event;
}

/// Asks the enabled nodes from `start` upward, and answers the first that says yes.
template <typename Question>
intrusive_ptr<UI_Node> Bubble(UI_Node* start, Question const& ask)
{
    // The node is held while `ask` runs and its parent is looked up only afterwards, so a handler
    // may detach or release it. A disabled node is passed over, but its ancestors are still asked.
    for (auto node = HoldNode(start); node; node = HoldNode(node->UI_GetParentNode()))
    {
        if (!node->UI_IsDisabled() && ask(*node))
            return node;
    }
    return nullptr;
}

UI_Node* NodeAt(UI_Node* root, PointT<float> const& globalPoint)
{
    return root ? root->UI_FindNodeAt(root->UI_GlobalToLocalF(globalPoint)) : nullptr;
}

UI_Node* NodeAt(PointT<float> const& globalPoint)
{
    return NodeAt(OS_Window::UI_GetWindowFromPoint(ToIntPoint(globalPoint)), globalPoint);
}

template <typename Capture>
void EndCapture(intrusive_ptr<Capture>& slot, bool cancel)
{
    // The slot is emptied first, so code run by Cancel or End can begin a new capture, and a
    // nested call finds nothing to end. The local reference keeps the old capture alive until both
    // calls are done.
    auto const capture = std::exchange(slot, nullptr);
    if (!capture)
        return;
    if (cancel)
        capture->Cancel();
    capture->End();
}

} // namespace

PointerDispatcher& PointerDispatcher::Get()
{
    // Never destroyed: nodes that a host keeps in statics may outlive any static of ours.
    static auto* const dispatcher = new PointerDispatcher;
    return *dispatcher;
}

void PointerDispatcher::NotePointer(PointT<float> const& position, bool primaryButtonDown)
{
    mPosition = position;
    mPrimaryButtonDown = primaryButtonDown;
}

bool PointerDispatcher::HandleMouse(MouseEvent const& event, PointerHit const& hit)
{
    // A move with no button held, or a second press of the button that is already down, means that
    // the release never arrived. The old press is cancelled before this event is looked at.
    bool const releaseWasLost = mPress && ((event.IsAction(Action::kMove) && event.IsButton(MouseButton::kNone)) ||
                                           event.IsPress(mPress->button));
    // Weak, because LosePointer runs handlers that may destroy the hit node.
    WeakRef<UI_Node> const hitNode(hit.node);
    if (releaseWasLost)
        LosePointer();

    // Only the first button opens a press. A right button pressed while the left one is held joins
    // it, and its release does not end it.
    if (event.IsAction(Action::kPress) && !mPress)
        mPress = Press{event.GetButton(), NodeAt(hitNode.Get(), mPosition)};

    bool const endsPress = mPress && event.IsRelease(mPress->button);
    bool const owedToToolkit = endsPress && mPress->seenByToolkit;
    kivcore::utility::ScopeExit const finish([&] {
        if (endsPress)
            mPress.reset();
    });

    bool const hadCaptureWindow = mCaptureWindow.Get() != nullptr;
    bool const used = Route(event, {hitNode.Get(), hit.kind});
    SendDueCancel();
    // The move that starts a drag is its first step, and in a quick drag the only one.
    if (mCaptureWindow && !hadCaptureWindow && event.IsAction(Action::kMove))
        RouteToCaptureWindow(event);
    // An unused press goes on to the toolkit. The flag makes RouteHeld leave the later moves to it
    // as long as no node has taken the press, and the release is then reported as unused even if a
    // node used it.
    if (!used && mPress && event.IsPress(mPress->button))
        mPress->seenByToolkit = true;
    if (endsPress && !IsCaptured())
        UpdateHover(event.IsMouseFromTouch() ? nullptr : NodeAt(mPosition));
    return used && !owedToToolkit;
}

bool PointerDispatcher::Route(MouseEvent const& event, PointerHit const& hit)
{
    if (mCaptureWindow)
    {
        RouteToCaptureWindow(event);
        return true;
    }

    // Looked up before the captures are asked, whose handlers may change the tree, and held so
    // that it outlives them.
    auto const target = HoldNode(NodeAt(hit.node, mPosition));
    if (RouteToInputCapture(event) || RouteToGesture(event))
        return true;

    bool const isPress = event.IsAction(Action::kPress);
    // Moves and releases belong to the open press wherever the pointer is. Further presses and
    // wheel turns go by its position instead.
    if (mPress && !isPress && !event.IsWheelOrScroll())
        return RouteHeld(event);

    bool const overNode = target && hit.kind == PointerHit::Kind::kNode;
    if (!event.IsWheelOrScroll())
        UpdateHover(hit.kind == PointerHit::Kind::kSurroundings ? nullptr : target.get());
    if (!target)
        return false;
    if (OfferToFilters(event, target.get()))
        return true;
    if (isPress)
        return RoutePress(event, *target, hit.kind);

    // Nothing is delivered over a toolkit widget, which gets the event first. What it has no use
    // for comes back through HandleUnclaimedMouse.
    if (overNode)
        Deliver(event, *target);
    // The toolkit needs the moves for its own enter and leave events and for tool tips.
    return overNode && !event.IsAction(Action::kMove);
}

void PointerDispatcher::RouteToCaptureWindow(MouseEvent const& event)
{
    UI_Node* const pressTarget = mPress ? mPress->target.Get() : nullptr;
    if (OfferToFilters(event, pressTarget ? pressTarget : mCaptureWindow.Get()) || !mCaptureWindow)
        return;
    // Presses and wheel turns end here: the window gets only moves and releases, and Route still
    // reports the event as used.
    if (!event.IsAction(Action::kMove) && !event.IsRelease())
        return;

    intrusive_ptr<OS_Window> const window(mCaptureWindow.Get());
    OS_Event osEvent{event.IsRelease() ? OS_Event::Kind::kButtonUp : OS_Event::Kind::kMouseMove, ToIntPoint(mPosition)};
    window->UI_HandleOSEvent(&osEvent);
}

bool PointerDispatcher::RouteToInputCapture(MouseEvent const& event)
{
    intrusive_ptr<InputCapture> const capture = mInputCapture;
    if (!capture)
        return false;

    MouseEvent local = event;
    bool const handled = capture->DoMouseEvent(Localize(local, *capture->GetNode()));
    // The handler may have ended this capture or begun another, and the cursor is then no longer
    // this one's to set.
    if (mInputCapture == capture && event.IsAction(Action::kMove) && !capture->DoCursor(local.GetPosition()))
        SetCursor(Cursor::kArrow);
    return handled || capture->WasBegunByPress();
}

bool PointerDispatcher::RouteToGesture(MouseEvent const& event)
{
    // The point is set only by DeliverPress, for a touch press that no node took.
    if (!mPress || !mPress->gesturePoint)
        return false;

    if (event.IsRelease())
    {
        if (!mPress->scrolling)
            return false;
        DeliverGesture({Action::kGestureEnd, {}, mPosition, {}});
        EndGestureCapture(/*cancel=*/false);
        return true;
    }

    PointT<float> const step = mPosition - *mPress->gesturePoint;
    // With a threshold of 8, going from (100, 100) to (105, 105) is about 7.1 and does not scroll
    // yet, while (106, 106) is about 8.5 and does. Once scrolling, every move counts, however
    // short.
    if (!event.IsAction(Action::kMove) || (!mPress->scrolling && std::hypot(step.x, step.y) < kGestureThreshold))
        return false;

    // Moved on before delivery, so each step is the distance since the last one. The first step
    // includes the way to the threshold.
    mPress->gesturePoint = mPosition;
    bool const taken = DeliverGesture({Action::kScroll, {}, mPosition, step});
    // The handler may have ended the press. If nobody takes the first step, the gesture is given
    // up for this press; once scrolling, a refused step ends nothing.
    if (mPress && taken)
        mPress->scrolling = true;
    else if (mPress && !mPress->scrolling)
        mPress->gesturePoint.reset();
    return taken;
}

bool PointerDispatcher::DeliverGesture(GestureEvent event)
{
    if (intrusive_ptr<GestureCapture> const capture = mGestureCapture)
        return capture->DoGestureEvent(Localize(event, *capture->GetNode()));

    // Without a gesture capture this needs an open press, which RouteToGesture has checked.
    auto const target = HoldNode(mPress->target.Get());
    return Bubble(target.get(), [&](UI_Node& node) {
               return node.UI_DoPointerEvent(target.get(), Localize(event, node));
           }) != nullptr;
}

bool PointerDispatcher::RoutePress(MouseEvent const& event, UI_Node& target, PointerHit::Kind kind)
{
    if (kind == PointerHit::Kind::kSurroundings)
        return false;

    {
        // The grouping ends with this block, so the focus changes made by the activation are over
        // before the press is delivered.
        UI_NodeManager::GroupingFocusChanges const grouping;
        if (auto* const window = dynamic_cast<OS_Window*>(target.UI_GetRootNode()))
            FocusTracker::Get().Activate(*window, WindowActivation::kActivatedByClick);
        Bubble(&target, [](UI_Node& node) { return node.UI_DoMouseActivate(); });
    }
    if (kind == PointerHit::Kind::kToolkitWidget)
        return false;

    DeliverPress(event, target);
    return true;
}

void PointerDispatcher::DeliverPress(MouseEvent const& event, UI_Node& target)
{
    intrusive_ptr<UI_Node> const handler = Deliver(event, target);
    if (!handler)
    {
        if (mPress && event.IsMouseFromTouch())
            mPress->gesturePoint = event.GetGlobalPosition();
        return;
    }

    // A handler that showed a menu comes back after the press is over.
    if (!mPress)
        mCancelDue = handler.get();
    else if (event.IsButton(mPress->button))
        mPress->handler = handler.get();

    // A capture begun inside the handler could not take the press from it, since the handler is
    // recorded only above, so that is done here. A handler that is the input capture's own node is
    // spared the cancel.
    if (IsCaptured())
        TakePointerFromHandler(mInputCapture ? mInputCapture->GetNode() : nullptr);
}

bool PointerDispatcher::RouteHeld(MouseEvent const& event)
{
    auto const handler = HoldNode(mPress->handler.Get());
    // All of this is read before the filters run, as they may end the press.
    bool const toolkitsOwn = mPress->seenByToolkit && !handler;
    auto const under = HoldNode(NodeAt(mPosition));
    auto const pressTarget = HoldNode(mPress->target.Get());

    if (OfferToFilters(event, pressTarget ? pressTarget.get() : under.get()))
        return true;
    if (toolkitsOwn)
        return false;

    if (handler)
    {
        SetMouseOverNode(handler->UI_IsOrContains(under.get()) ? under.get() : nullptr);
        MouseEvent local = event;
        // The first argument stays the node that was pressed while that is still inside the
        // handler; otherwise the handler itself is passed.
        handler->UI_DoPointerEvent(handler->UI_IsOrContains(pressTarget.get()) ? pressTarget.get() : handler.get(),
                                   Localize(local, *handler));
    }
    else if (under)
    {
        UpdateHover(under.get());
        Deliver(event, *under);
    }
    else
        UpdateHover(nullptr);
    return true;
}

void PointerDispatcher::HandleUnclaimedMouse(MouseEvent const& event, UI_Node& node)
{
    // Filters and window activation had their turn in HandleMouse and are not repeated.
    // DeliverPress records the node that takes the press, so later moves and the release reach it
    // although the toolkit saw the press.
    auto const target = HoldNode(NodeAt(&node, mPosition));
    if (target && event.IsAction(Action::kPress))
        DeliverPress(event, *target);
    else if (target)
        Deliver(event, *target);
    SendDueCancel();
}

bool PointerDispatcher::OfferToFilters(MouseEvent event, UI_Node* target)
{
    auto const held = HoldNode(target);
    return held && pointerFilters.Offer(target, Localize(event, *target));
}

intrusive_ptr<UI_Node> PointerDispatcher::Deliver(MouseEvent event, UI_Node& target)
{
    Localize(event, target);
    // The pre-mouse functions go first along the whole chain, with positions local to `target`.
    // Only if none takes the event are the nodes themselves asked, each with positions of its own.
    if (auto hook = Bubble(&target, [&](UI_Node& node) { return node.OfferToPreMouseFunctions(&target, event); }))
        return hook;
    return Bubble(&target, [&](UI_Node& node) { return node.UI_DoPointerEvent(&target, Localize(event, node)); });
}

void PointerDispatcher::PointerLeft()
{
    if (!mPress && !IsCaptured())
        UpdateHover(nullptr);
}

// Keys

bool PointerDispatcher::InterceptKey(KeyboardEvent const& event)
{
    if (intrusive_ptr<OS_Window> const window = mCaptureWindow.Get())
    {
        window->UI_DoKeyboardEvent(window.get(), event);
        return true;
    }
    if (intrusive_ptr<InputCapture> const capture = mInputCapture)
    {
        // A key that the capture does not handle is still used up if the capture wants keys
        // ignored; otherwise it goes on to the filters.
        if (capture->DoKeyboardEvent(event) || capture->ShouldIgnoreKeyboardEvents())
            return true;
    }
    auto const leaf = HoldNode(FocusTracker::Get().GetLeaf());
    return keyboardFilters.Offer(leaf.get(), event);
}

bool PointerDispatcher::KeepsKeysFromViews() const
{
    return mCaptureWindow || (mInputCapture && mInputCapture->ShouldIgnoreKeyboardEvents());
}

bool PointerDispatcher::HandleKey(KeyboardEvent const& event, UI_Node& peerNode)
{
    UI_Node* const leaf = FocusTracker::Get().GetLeaf();
    auto const target = HoldNode(peerNode.UI_IsOrContains(leaf) ? leaf : &peerNode);
    // The toolkit passes the key from widget to widget, so each asks only its own nodes.
    return Bubble(target.get(), [&](UI_Node& node) {
               return node.UI_GetPeerNode() == &peerNode && node.UI_DoKeyboardEvent(target.get(), event);
           }) != nullptr;
}

// Captures

void PointerDispatcher::LosePointer()
{
    auto const pressTarget = HoldNode(mPress ? mPress->target.Get() : nullptr);
    // The press is gone before captures and filters are told, so whatever they call finds no press
    // to lose. The handler's own cancel waits in mCancelDue until the captures have ended.
    TakePointerFromHandler(nullptr);
    mPress.reset();

    if (intrusive_ptr<OS_Window> const window = mCaptureWindow.Get())
    {
        // Released first, so that the window handles the loss with the capture already gone.
        ReleaseMouse();
        OS_Event event{OS_Event::Kind::kCaptureLost};
        window->UI_HandleOSEvent(&event);
    }
    EndInputCapture(/*cancel=*/true);
    EndGestureCapture(/*cancel=*/true);
    OfferToFilters(CancelEvent(), pressTarget.get());
    SendDueCancel();
    UpdateHover(nullptr);
}

void PointerDispatcher::WindowHidden(OS_Window const& window)
{
    if (mInputCapture && window.UI_IsOrContains(mInputCapture->GetNode()))
        EndInputCapture(/*cancel=*/true);
    if (mGestureCapture && window.UI_IsOrContains(mGestureCapture->GetNode()))
        EndGestureCapture(/*cancel=*/true);
}

void PointerDispatcher::CaptureMouse(OS_Window& window)
{
    if (mCaptureWindow.Get() == &window)
        return;
    if (mCaptureWindow)
        LosePointer();

    // A running input capture is ended here, not cancelled as it is when another input capture
    // replaces it.
    EndInputCapture(/*cancel=*/false);
    TakePointerFromHandler(nullptr);
    mCaptureWindow = &window;
    if (WindowPeer* const peer = window.GetWindowPeer())
        peer->SetGrab(true);
}

void PointerDispatcher::ReleaseMouse()
{
    OS_Window const* const window = std::exchange(mCaptureWindow, nullptr).Get();
    if (WindowPeer* const peer = window ? window->GetWindowPeer() : nullptr)
        peer->SetGrab(false);
    SetCursor(Cursor::kArrow);
}

void PointerDispatcher::BeginInputCapture(intrusive_ptr<InputCapture> capture)
{
    // The old capture ends before the new one is stored, and the new one is stored before Begin,
    // so Begin can already find or end it.
    EndInputCapture(/*cancel=*/true);
    TakePointerFromHandler(capture->GetNode());
    mInputCapture = capture;
    capture->Begin();
}

void PointerDispatcher::EndInputCapture(bool cancel)
{
    EndCapture(mInputCapture, cancel);
}

void PointerDispatcher::BeginGestureCapture(intrusive_ptr<GestureCapture> capture)
{
    EndGestureCapture(/*cancel=*/true);
    mGestureCapture = capture;
    capture->Begin();
}

void PointerDispatcher::EndGestureCapture(bool cancel)
{
    EndCapture(mGestureCapture, cancel);
}

bool PointerDispatcher::OfferTimerToCaptures(int id)
{
    // The array holds both captures, so a timer handler may end either. The gesture capture is
    // asked only if the input capture does not take the timer.
    intrusive_ptr<PointerCapture> const captures[] = {mInputCapture, mGestureCapture};
    return std::ranges::any_of(captures, [id](auto const& capture) { return capture && capture->DoTimerNotify(id); });
}

bool PointerDispatcher::IsCaptured() const
{
    // A gesture capture does not count, so hover and cursor are updated as usual during one.
    return mCaptureWindow || mInputCapture;
}

void PointerDispatcher::TakePointerFromHandler(UI_Node const* unlessItIs)
{
    if (!mPress)
        return;

    mPress->gesturePoint.reset();
    // The handler is forgotten in either case; `unlessItIs` only spares it the cancel.
    WeakRef<UI_Node> const handler = std::exchange(mPress->handler, nullptr);
    if (handler && handler.Get() != unlessItIs)
        mCancelDue = handler;
}

void PointerDispatcher::SendDueCancel()
{
    // Emptied before the call, so a handler that leads back here does not get the same cancel
    // twice.
    if (auto const node = HoldNode(std::exchange(mCancelDue, nullptr).Get()))
    {
        MouseEvent event = CancelEvent();
        node->UI_DoPointerEvent(node.get(), Localize(event, *node));
    }
}

MouseEvent PointerDispatcher::CancelEvent() const
{
    return {Action::kCancel, mPosition, mPosition};
}

// Mouse-over and cursor

void PointerDispatcher::SuspendMouseOver(bool suspend)
{
    // Counted, so suspensions may nest and each needs its own resume. Hover catches up at the next
    // update, not here.
    mMouseOverSuspensions += suspend ? 1 : -1;
}

void PointerDispatcher::UpdateHover(UI_Node* node)
{
    auto const held = HoldNode(node);
    SetMouseOverNode(held.get());
    if (IsCaptured())
        return;

    auto const setsCursor = [&](UI_Node& candidate) {
        return candidate.UI_DoCursor(held.get(), candidate.UI_GlobalToLocalF(mPosition), mModKeys);
    };
    if (!Bubble(held.get(), setsCursor))
        SetCursor(Cursor::kArrow);
}

void PointerDispatcher::SetMouseOverNode(UI_Node* node)
{
    if (mMouseOverSuspensions > 0 || mMouseOverNode.Get() == node)
        return;

    auto const before = HoldNode(std::exchange(mMouseOverNode, node).Get());
    auto const after = HoldNode(node);
    auto const tellChain = [](intrusive_ptr<UI_Node> const& leaf, intrusive_ptr<UI_Node> const& otherLeaf) {
        for (auto link = leaf; link; link = HoldNode(link->UI_GetParentNode()))
        {
            // With A above B and D, and B above C, going from C to D tells C and B, then D; A
            // contains both and hears nothing. Going from C up to B tells C, then B, since a leaf
            // is told even if it contains the other.
            if (link == leaf || !link->UI_IsOrContains(otherLeaf.get()))
                link->UI_MouseOverChanged();
        }
    };
    tellChain(before, after);
    tellChain(after, before);
}

void PointerDispatcher::SetCursor(Cursor cursor)
{
    if (std::exchange(mCursor, cursor) != cursor)
        windowsystem::ShowCursor(cursor);
}

} // namespace kivui::ui

namespace kivui::utility {

ModKeys GetCurrentModKeys()
{
    return ui::PointerDispatcher::Get().GetModKeys();
}

} // namespace kivui::utility
