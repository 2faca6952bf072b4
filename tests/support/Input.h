#pragma once

#include <kivui/ui/Events.h>

#include <QPointer>
#include <QWindow>

#include <string_view>

namespace test {

using kivui::PointT;
using kivui::RectT;

/// Lets Qt deliver what is pending: events, paints, deferred deletions and the timers that are due.
void Settle();

/// Moves the manual clock on, firing the timers on the way.
void AdvanceClock(double seconds);

/// The middle of a node, in screen coordinates.
PointT<int> CenterOf(kivui::ui::UI_Node const& node);

/// A mouse, pen or finger. Its events enter Qt where the window system's do, and are settled when a call returns.
/// Points are in screen coordinates.
class Pointer
{
public:
    explicit Pointer(kivui::ui::PointerDevice device = kivui::ui::PointerDevice::kMouse) : mDevice(device) {}
    /// Lets go of a button that a test left down.
    ~Pointer();

    /// In one step.
    void MoveTo(PointT<int> const& point);
    /// In several steps, as a hand would.
    void GlideTo(PointT<int> const& point, int steps = 8);

    void Press(Qt::MouseButton button = Qt::LeftButton);
    void PressAt(PointT<int> const& point, Qt::MouseButton button = Qt::LeftButton);
    void Release();

    /// Two clicks are never taken for a double click.
    void Click(PointT<int> const& point, Qt::MouseButton button = Qt::LeftButton);
    void DoubleClick(PointT<int> const& point);
    void Drag(PointT<int> const& from, PointT<int> const& to);
    /// Positive notches scroll towards the top.
    void Wheel(PointT<int> const& point, int notches);

    PointT<int> Position() const { return mPosition; }
    bool IsPressed() const { return mButton != Qt::NoButton; }

private:
    QWindow* TargetWindow() const;
    void Send(QEvent::Type type, Qt::MouseButton button);

    kivui::ui::PointerDevice mDevice;
    PointT<int> mPosition;
    Qt::MouseButton mButton = Qt::NoButton;
    QPointer<QWindow> mPressedWindow;
    QPointer<QWindow> mEnteredWindow;
};

/// The keyboard, which types into the window that has Qt's focus. The modifiers that it holds go with pointer events
/// too.
class Keyboard
{
public:
    /// Lets go of the modifiers that a test left down.
    ~Keyboard();

    void Press(Qt::Key key);
    void Release(Qt::Key key);
    void Hit(Qt::Key key);
    /// ASCII only.
    void Type(std::string_view text);
};

} // namespace test
