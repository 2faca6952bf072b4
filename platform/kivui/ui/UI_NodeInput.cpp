/*
 * Connects a node to keyboard focus, mouse-over, timers and the input hooks. Focus requests and
 * queries go to the one FocusTracker and mouse-over queries to the one PointerDispatcher, so
 * nothing here stores a focus or hover flag in the node. The pointer hooks narrow an event to its
 * mouse form and pass it to the mouse hooks. The plain hooks at the end just return false, which
 * for a timer also means that it stops.
 */
#include <kivui/ui/UI_Node.h>

#include <kivui/ui/internal/FocusTracker.h>
#include <kivui/ui/internal/NodeExtras.h>
#include <kivui/ui/internal/PointerDispatcher.h>

namespace kivui::ui {

// Keyboard focus

void UI_Node::UI_GainKeyboardFocus(FocusChangeReason reason)
{
    // Unless a focus group is open or an announcement is running, the nodes are told before this
    // returns, so their handlers have run by then.
    FocusTracker::Get().SetLeaf(this, reason);
}

void UI_Node::UI_LoseKeyboardFocus()
{
    // Without this test, a node that lacks the focus would clear it for whichever node has it.
    if (UI_HasKeyboardFocus())
        FocusTracker::Get().SetLeaf(nullptr, FocusChangeReason::kProgram);
}

bool UI_Node::UI_HasKeyboardFocus(bool selfOnly) const
{
    return FocusTracker::Get().IsInFocusChain(*this, selfOnly);
}

UI_Node* UI_Node::UI_GetKeyboardFocusLeafNode()
{
    // Null while the leaf's root has no top-level peer, even though UI_HasKeyboardFocus can still
    // be true for that leaf.
    return FocusTracker::Get().GetLeaf();
}

void UI_Node::UI_ClearPreviousKeyboardFocus()
{
    FocusTracker::Get().ForgetAnnouncedChain();
}

bool UI_Node::UI_DoAdvanceKeyboardFocus(UI_Node* target, KeyboardEvent const& event)
{
    UI_Node const* const host = (target ? target : this)->UI_GetPeerNode();
    if (!host || !event.IsPress(KeyCode::kTab))
        return false;

    // Tab counts as handled once there is a host and a press, wherever the focus ends up. Shift
    // reverses the direction.
    host->mPeer->AdvanceFocus(/*forward=*/!event.GetModKey().Test(ModKey::kShift));
    return true;
}

// Pointer

bool UI_Node::UI_IsMouseOver(bool selfOnly) const
{
    UI_Node const* const node = PointerDispatcher::Get().GetMouseOverNode();
    return selfOnly ? node == this : UI_IsOrContains(node);
}

void UI_Node::UI_MouseOverChanged()
{
    if (UI_InvalidateOnMouseOverChange())
        UI_Invalidate();
}

void UI_Node::UI_AddCustomPreMouseEventFunction(SharedFunction<PreMouseFunction> function, InsertionOrder order)
{
    GetExtras().preMouse.Insert(std::move(function), order);
}

bool UI_Node::OfferToPreMouseFunctions(UI_Node* target, MouseEvent const& event) const
{
    bool handled = false;
    return mExtras && mExtras->preMouse.Offer(target, event, handled);
}

// Timers

void UI_Node::UI_InstallTimer(double seconds, int id)
{
    GetExtras().timers[id].Start(seconds, [this, seconds, id] {
        // Keeps the node alive to the end of the tick, since a handler may drop the last other
        // reference.
        auto const held = HoldNode(this);
        // Armed again first, so that the handler can remove or restart it.
        UI_InstallTimer(seconds, id);
        // A running capture is asked first, and the node only if the capture declines. If both
        // answer false, the timer that was just armed again is removed.
        if (!PointerDispatcher::Get().OfferTimerToCaptures(id) && !UI_DoTimerNotify(id))
            UI_RemoveTimer(id);
    });
}

void UI_Node::UI_RemoveTimer(int id)
{
    if (mExtras)
        mExtras->timers.erase(id);
}

// Input hooks

bool UI_Node::UI_DoPointerEvent(UI_Node* target, PointerEvent const& event)
{
    // An event without a mouse form gives null and stays unhandled.
    MouseEvent const* const mouseEvent = MouseEvent::GetMouseEventForPointerEvent(event);
    return mouseEvent && UI_DoMouseEvent(target, *mouseEvent);
}

bool UI_Node::UI_DoPrePointerEvent(UI_Node* target, PointerEvent const& event)
{
    MouseEvent const* const mouseEvent = MouseEvent::GetMouseEventForPointerEvent(event);
    return mouseEvent && UI_DoPreMouseEvent(target, *mouseEvent);
}

// For a node with a parent, having the focus already does not matter: it becomes the leaf again,
// even if a child was the leaf.
bool UI_Node::UI_DoMouseActivate()
{
    // A click on a window's own surface, such as a splitter, leaves the focus with the view that has it.
    if (!UI_WantsKeyboardFocus() || (!UI_GetParentNode() && UI_HasKeyboardFocus()))
        return false;

    UI_GainKeyboardFocus(FocusChangeReason::kMouse);
    return true;
}

bool UI_Node::UI_DoMouseEvent(UI_Node*, MouseEvent const&)
{
    return false;
}

bool UI_Node::UI_DoCursor(UI_Node*, PointT<float> const&, ModKeys)
{
    return false;
}

bool UI_Node::UI_DoKeyboardEvent(UI_Node*, KeyboardEvent const&)
{
    return false;
}

bool UI_Node::UI_DoTimerNotify(int)
{
    return false;
}

bool UI_Node::UI_DoPreMouseEvent(UI_Node*, MouseEvent const&)
{
    return false;
}

bool UI_Node::UI_DoPreKeyboardEvent(UI_Node*, KeyboardEvent const&)
{
    return false;
}

} // namespace kivui::ui
