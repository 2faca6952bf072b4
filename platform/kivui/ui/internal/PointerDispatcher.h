#pragma once

#include <kivui/ui/Captures.h>
#include <kivui/ui/OS_Window.h>
#include <kivui/ui/UI_NodeManager.h>

#include <optional>

namespace kivui::ui {

/// What the toolkit finds under the pointer.
struct PointerHit
{
    enum class Kind
    {
        /// A surface that nodes paint.
        kNode,
        /// A stock widget or a host's, which handles its own input.
        kToolkitWidget,
        /// The part of the host's window that lies around the node, such as the menu bar.
        kSurroundings
    };

    /// Null in a window that has nothing to do with the node tree.
    UI_Node* node = nullptr;
    Kind kind = Kind::kSurroundings;
};

/// Decides where pointer and key events go: to a capture, through the filters, to the pressed node or to the one under
/// the pointer. Events arrive with their positions in screen coordinates.
class PointerDispatcher
{
public:
    static PointerDispatcher& Get();

    /// Answers whether the event is used up, and must not reach the toolkit's widgets.
    bool HandleMouse(MouseEvent const& event, PointerHit const& hit);
    /// A press or wheel turn that went to a toolkit widget, which had no use for it.
    void HandleUnclaimedMouse(MouseEvent const& event, UI_Node& node);
    void PointerLeft();
    void NotePointer(PointT<float> const& position, bool primaryButtonDown);
    void NoteModKeys(ModKeys modKeys) { mModKeys = modKeys; }

    /// The captures' and the filters' turn at a key. Answers whether it is used up.
    bool InterceptKey(KeyboardEvent const& event);
    bool KeepsKeysFromViews() const;
    /// Offers a key to the nodes that are painted into the widget of `peerNode`, from the focused one upward.
    static bool HandleKey(KeyboardEvent const& event, UI_Node& peerNode);

    /// Something else has taken the pointer: whatever was going on with it is cancelled.
    void LosePointer();
    /// Cancels the captures in the window, which would wait in vain for their release.
    void WindowHidden(OS_Window const& window);

    void CaptureMouse(OS_Window& window);
    void ReleaseMouse();
    OS_Window* GetCaptureWindow() const { return mCaptureWindow.Get(); }

    void BeginInputCapture(intrusive_ptr<InputCapture> capture);
    void EndInputCapture(bool cancel);
    InputCapture* GetInputCapture() const { return mInputCapture.get(); }
    void BeginGestureCapture(intrusive_ptr<GestureCapture> capture);
    void EndGestureCapture(bool cancel);
    bool OfferTimerToCaptures(int id);

    void SuspendMouseOver(bool suspend);
    UI_Node* GetMouseOverNode() const { return mMouseOverNode.Get(); }
    void SetCursor(Cursor cursor);
    Cursor GetCursor() const { return mCursor; }

    PointT<float> GetPosition() const { return mPosition; }
    bool IsPrimaryButtonDown() const { return mPrimaryButtonDown; }
    ModKeys GetModKeys() const { return mModKeys; }

    kivcore::utility::SlotList<bool(UI_Node*, PointerEvent const&)> pointerFilters{/*clearOnDestruction=*/false};
    kivcore::utility::SlotList<bool(UI_Node*, KeyboardEvent const&)> keyboardFilters{/*clearOnDestruction=*/false};

private:
    /// From a button going down to its release.
    struct Press
    {
        MouseButton button;
        WeakRef<UI_Node> target;
        /// The node that took the press, until a capture takes the pointer from it.
        WeakRef<UI_Node> handler;
        /// A toolkit widget has seen the press, and so must see the release.
        bool seenByToolkit = false;
        /// Where a finger that nothing has claimed was when it went down or last scrolled.
        std::optional<PointT<float>> gesturePoint;
        bool scrolling = false;
    };

    bool Route(MouseEvent const& event, PointerHit const& hit);
    void RouteToCaptureWindow(MouseEvent const& event);
    bool RouteToInputCapture(MouseEvent const& event);
    bool RouteToGesture(MouseEvent const& event);
    bool RoutePress(MouseEvent const& event, UI_Node& target, PointerHit::Kind kind);
    bool RouteHeld(MouseEvent const& event);
    void DeliverPress(MouseEvent const& event, UI_Node& target);
    bool DeliverGesture(GestureEvent event);
    bool OfferToFilters(MouseEvent event, UI_Node* target);
    static intrusive_ptr<UI_Node> Deliver(MouseEvent event, UI_Node& target);
    void TakePointerFromHandler(UI_Node const* unlessItIs);
    void SendDueCancel();
    MouseEvent CancelEvent() const;
    bool IsCaptured() const;
    void UpdateHover(UI_Node* node);
    void SetMouseOverNode(UI_Node* node);

    PointT<float> mPosition;
    ModKeys mModKeys;
    bool mPrimaryButtonDown = false;
    std::optional<Press> mPress;
    /// Lost its press to a capture, and is told so once the handlers that are running have returned.
    WeakRef<UI_Node> mCancelDue;
    WeakRef<OS_Window> mCaptureWindow;
    intrusive_ptr<InputCapture> mInputCapture;
    intrusive_ptr<GestureCapture> mGestureCapture;
    WeakRef<UI_Node> mMouseOverNode;
    int mMouseOverSuspensions = 0;
    Cursor mCursor = Cursor::kArrow;
};

} // namespace kivui::ui
