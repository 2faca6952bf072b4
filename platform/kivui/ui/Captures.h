#pragma once

#include <kivui/ui/UI_Node.h>

namespace kivui::ui {

/// An interaction that gets the input before any view does, from `UI_NodeManager::Begin…Capture` until it ends itself
/// or is cancelled. Positions come in the coordinates of its node, which it holds. The node manager holds the capture,
/// also across a call in which it ends.
class PointerCapture : public kivcore::utility::RefCountedObject
{
public:
    UI_Node* GetNode() const { return mNode.get(); }

    /// True in `End` when Escape, another capture, a modal window or the application's deactivation ended it.
    virtual bool HasBeenCancelled() const { return mCancelled; }
    virtual void Cancel() { mCancelled = true; }

    virtual void Begin() {}
    virtual void End() {}

    /// Whether keys are kept from the views while it runs.
    virtual bool ShouldIgnoreKeyboardEvents() const { return mBegunByPress; }
    /// The default cancels a capture that a press began when Escape goes down.
    virtual bool DoKeyboardEvent(KeyboardEvent const& event);
    /// True when the capture has set the cursor or leaves it as it is, as the default does while a button is held.
    virtual bool DoCursor(PointT<float> const& /*point*/) { return mBegunByPress; }
    /// Sees every node's timers first.
    virtual bool DoTimerNotify(int /*id*/) { return false; }

    bool WasBegunByPress() const { return mBegunByPress; }

protected:
    PointerCapture(UI_Node* node, PointerEvent const& event);

private:
    intrusive_ptr<UI_Node> mNode;
    bool mBegunByPress;
    bool mCancelled = false;
};

/// A capture of the mouse. One that a press began keeps every event from the views; any other passes on those that it
/// does not handle.
class InputCapture : public PointerCapture
{
public:
    InputCapture(UI_Node* node, PointerEvent const& event) : PointerCapture(node, event) {}

    /// The default ends the capture at a release.
    virtual bool DoMouseEvent(MouseEvent const& event);
};

/// A capture of a finger's scroll gesture.
class GestureCapture : public PointerCapture
{
public:
    GestureCapture(UI_Node* node, PointerEvent const& event) : PointerCapture(node, event) {}

    virtual bool DoGestureEvent(GestureEvent const& event) = 0;
};

} // namespace kivui::ui
