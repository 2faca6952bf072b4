#pragma once

#include <kivui/ui/Types.h>
#include <kivui/utility/ModKeys.h>

namespace kivui::ui {

using utility::ModKey;
using utility::ModKeys;

enum class PointerDevice
{
    kMouse,
    kPen,
    kTouch
};

enum class MouseButton
{
    kNone,
    kPrimary,
    kSecondary,
    kMiddle
};

/// Something that a mouse, pen or finger did. Its position is in the coordinates of the node that is asked: the node
/// whose hook runs, a filter's target node, a capture's node.
class PointerEvent
{
public:
    enum class Action
    {
        kPress = 1,
        kRelease = 2,
        kMove = 3,
        kWheel = 4,
        /// The press will get no release: the pointer was taken away.
        kCancel = 5,
        /// A touchpad's pixel scroll, or a step of a finger's scroll gesture.
        kScroll = 10,
        kGestureEnd = 12
    };

    virtual ~PointerEvent() = default;

    Action GetAction() const { return mAction; }
    bool IsAction(Action action) const { return mAction == action; }
    PointT<float> GetPosition() const { return mPosition; }
    void SetPosition(PointT<float> const& position) { mPosition = position; }
    PointT<float> GetGlobalPosition() const { return mGlobalPosition; }
    ModKeys GetModKeys() const { return mModKeys; }

    /// How far the content should move, in pixels, since the last event; positive is down and right.
    PointT<float> GetScrollAmount() const { return mScrollAmount; }
    void SetScrollAmount(PointT<float> const& amount) { mScrollAmount = amount; }

protected:
    PointerEvent(Action action, PointT<float> const& position, PointT<float> const& globalPosition, ModKeys modKeys)
        : mAction(action), mPosition(position), mGlobalPosition(globalPosition), mModKeys(modKeys)
    {}
    PointerEvent(PointerEvent const&) = default;
    PointerEvent& operator=(PointerEvent const&) = default;

private:
    Action mAction;
    PointT<float> mPosition;
    PointT<float> mGlobalPosition;
    PointT<float> mScrollAmount;
    ModKeys mModKeys;
};

/// A press, release, move or wheel turn. Pens and fingers make mouse events too.
class MouseEvent : public PointerEvent
{
public:
    /// `button` is the one pressed or released, or for a move the one held.
    MouseEvent(Action action, PointT<float> const& position, PointT<float> const& globalPosition,
               MouseButton button = MouseButton::kPrimary, int clickCount = 1, ModKeys modKeys = {},
               PointerDevice device = PointerDevice::kMouse)
        : PointerEvent(action, position, globalPosition, modKeys),
          mButton(button),
          mClickCount(clickCount),
          mDevice(device)
    {}

    static MouseEvent const* GetMouseEventForPointerEvent(PointerEvent const& event)
    {
        return dynamic_cast<MouseEvent const*>(&event);
    }

    MouseButton GetButton() const { return mButton; }
    bool IsButton(MouseButton button) const { return mButton == button; }
    /// 2 from the second press of a double click to its release, else 1.
    int GetClickCount() const { return mClickCount; }

    bool IsPress(MouseButton button = MouseButton::kPrimary) const
    {
        return IsAction(Action::kPress) && IsButton(button);
    }
    bool IsRelease(MouseButton button = MouseButton::kPrimary) const
    {
        return IsAction(Action::kRelease) && IsButton(button);
    }
    bool IsLeftButtonSingleDown() const { return IsPress() && mClickCount == 1; }
    bool IsWheelOrScroll() const { return IsAction(Action::kWheel) || IsAction(Action::kScroll); }
    bool IsMouseFromPen() const { return mDevice == PointerDevice::kPen; }
    bool IsMouseFromTouch() const { return mDevice == PointerDevice::kTouch; }

private:
    MouseButton mButton;
    int mClickCount;
    PointerDevice mDevice;
};

/// A step or the end of a finger's scroll. It begins when a finger whose press no view took has travelled a little.
class GestureEvent : public PointerEvent
{
public:
    GestureEvent(Action action, PointT<float> const& position, PointT<float> const& globalPosition,
                 PointT<float> const& scrollAmount)
        : PointerEvent(action, position, globalPosition, {})
    {
        SetScrollAmount(scrollAmount);
    }

    static GestureEvent const* GetGestureEventForPointerEvent(PointerEvent const& event)
    {
        return dynamic_cast<GestureEvent const*>(&event);
    }
};

/// The keys that the views tell apart.
enum class KeyCode
{
    kOther,
    kEscape,
    kReturn,
    kEnter,
    kTab,
    kSpace,
    kBackspace,
    kDelete,
    kModifier
};

/// A key going down or up. The event of a modifier key carries the modifiers as they are after it.
class KeyboardEvent
{
public:
    enum class Action
    {
        kPress,
        kRelease
    };

    KeyboardEvent(Action action, KeyCode key, ModKeys modKeys = {}) : mAction(action), mKey(key), mModKeys(modKeys) {}

    bool IsPress() const { return mAction == Action::kPress; }
    bool IsPress(KeyCode key) const { return IsPress() && mKey == key; }
    KeyCode GetKeyCode() const { return mKey; }
    ModKeys GetModKey() const { return mModKeys; }

private:
    Action mAction;
    KeyCode mKey;
    ModKeys mModKeys;
};

/// What the window system tells a top-level window.
struct OS_Event
{
    enum class Kind
    {
        /// The three of a window that holds the mouse capture. Only the primary button's release is told.
        kMouseMove,
        kButtonUp,
        kCaptureLost,
        /// The window was enabled (`flag`) or disabled.
        kEnable,
        /// The window has a new size; `UI_SizeChanged` has run.
        kSize,
        /// The system setting `setting` has changed to `flag`.
        kSettingChange
    };

    Kind kind;
    /// In screen coordinates.
    PointT<int> point;
    bool flag = false;
    std::string setting;

    Kind GetMsg() const { return kind; }
};

using OS_EventFunction = void (*)(OS_Event*);

} // namespace kivui::ui
