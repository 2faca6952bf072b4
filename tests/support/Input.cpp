/*
 * Feeds simulated pointer and key input to Qt through its window-system interface and lets the
 * effects play out before returning. Pointer's gestures are built from MoveTo, Press and Release,
 * which end in Send, while keys go through SendKey. Both pick a target window, move a shared
 * timestamp on, deliver the event and call Settle. The held modifiers are shared too, so a key
 * that Keyboard holds down goes out with pointer and wheel events.
 */
#include "support/Input.h"

#include <kivui/qt/Bridge.h>
#include <kivui/ui/OS_Window.h>
#include <kivui/ui/Scheduler.h>

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <qpa/qwindowsysteminterface.h>
#include <qpa/qwindowsysteminterface_p.h>

namespace test {

using namespace kivui::ui;

namespace {

using WindowSystem = QWindowSystemInterface;

/// Longer than any double click, in milliseconds.
constexpr ulong kPauseBetweenClicks = 2000;

constexpr qreal kFingerRadius = 4;

// Shared by all pointers and keys and never set back, so Qt sees the events in one order of time
// whichever device they come from.
ulong gTimestamp = 0;
bool gInDoubleClick = false;
Qt::KeyboardModifiers gModifiers;

QPointingDevice const* RegisteredDevice(QInputDevice::DeviceType type, QPointingDevice::PointerType pointer)
{
    // The application owns the device, while the callers below keep it in a static, so they count
    // on one QApplication per process.
    auto* const device = new QPointingDevice(QStringLiteral("Test"), static_cast<qint64>(type), type, pointer,
                                             QInputDevice::Capability::Position, 1, 1, {}, {}, qApp);
    WindowSystem::registerInputDevice(device);
    return device;
}

QPointingDevice const* TouchScreen()
{
    static auto const* const device =
        RegisteredDevice(QInputDevice::DeviceType::TouchScreen, QPointingDevice::PointerType::Finger);
    return device;
}

QPointingDevice const* Stylus()
{
    static auto const* const device =
        RegisteredDevice(QInputDevice::DeviceType::Stylus, QPointingDevice::PointerType::Pen);
    // The offscreen platform makes no mouse events of its own for a pen, so Qt has to.
    QWindowSystemInterfacePrivate::TabletEvent::setPlatformSynthesizesMouse(false);
    return device;
}

QWindow* WindowAt(PointT<int> const& point)
{
    // Qt's own windows, such as menus and message boxes, lie in front of the nodes'.
    QWidget const* outer = QApplication::activePopupWidget();
    // An open popup gets the event wherever the point is, as it would if it had grabbed the mouse.
    if (!outer)
        outer = QApplication::activeModalWidget();
    if (OS_Window const* const window = outer ? nullptr : OS_Window::UI_GetWindowFromPoint(point))
        outer = kivui::qt::GetWidget(*window)->window();
    if (!outer)
        outer = QApplication::topLevelAt(point.x, point.y);
    return outer ? outer->windowHandle() : nullptr;
}

Qt::KeyboardModifiers ModifierOf(Qt::Key key)
{
    switch (key)
    {
    case Qt::Key_Control:
        return Qt::ControlModifier;
    case Qt::Key_Shift:
        return Qt::ShiftModifier;
    case Qt::Key_Alt:
        return Qt::AltModifier;
    default:
        return Qt::NoModifier;
    }
}

void SendKey(QEvent::Type type, int key, QString const& text = {})
{
    QWidget const* const grabber = QWidget::keyboardGrabber();
    QWindow* window = grabber ? grabber->window()->windowHandle() : QGuiApplication::focusWindow();
    // Without a focused window the last top-level window gets the key; with no window at all the
    // event is dropped.
    if (!window && !QGuiApplication::topLevelWindows().isEmpty())
        window = QGuiApplication::topLevelWindows().constLast();
    if (window)
        WindowSystem::handleKeyEvent<WindowSystem::SynchronousDelivery>(window, ++gTimestamp, type, key, gModifiers,
                                                                        text);
    Settle();
}

} // namespace

void Settle()
{
    // What one round delivers may post more: an activation, then a focus change, then a repaint.
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round)
    {
        QCoreApplication::processEvents();
        scheduler::RunDueTimers();
        // processEvents() does not carry out these deferred deletions, so they are sent here;
        // nullptr stands for every receiver.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void AdvanceClock(double seconds)
{
    // Pending events run at the old time, so timers that they start count from before the advance.
    Settle();
    scheduler::Advance(seconds);
    Settle();
}

PointT<int> CenterOf(UI_Node const& node)
{
    return node.UI_GetGlobalRect().Center();
}

Pointer::~Pointer()
{
    if (IsPressed())
        Release();
}

QWindow* Pointer::TargetWindow() const
{
    // A grab comes first, then the window of the press, so a drag keeps its target after leaving
    // that window. If that window is hidden or destroyed, whatever lies under the pointer takes
    // over.
    if (QWidget const* const grabber = QWidget::mouseGrabber())
        return grabber->window()->windowHandle();
    if (mPressedWindow && mPressedWindow->isVisible())
        return mPressedWindow;
    return WindowAt(mPosition);
}

void Pointer::Send(QEvent::Type type, Qt::MouseButton button)
{
    // Handlers run inside the synchronous calls below and may destroy the window; the QPointer
    // then turns null and the later deliveries are skipped.
    QPointer<QWindow> const window = TargetWindow();
    QPointF const global(mPosition.x, mPosition.y);
    if (type == QEvent::MouseButtonPress)
    {
        mPressedWindow = window;
        // A press normally comes 2001 ms after the last event, too late for a double click. In
        // DoubleClick the second press comes just 1 ms after the release.
        gTimestamp += gInDoubleClick ? 0 : kPauseBetweenClicks;
    }
    ++gTimestamp;

    if (mDevice == PointerDevice::kMouse && mEnteredWindow != window)
    {
        if (mEnteredWindow)
            WindowSystem::handleLeaveEvent<WindowSystem::SynchronousDelivery>(mEnteredWindow);
        if (window)
            WindowSystem::handleEnterEvent<WindowSystem::SynchronousDelivery>(window, window->mapFromGlobal(global),
                                                                              global);
        mEnteredWindow = window;
    }

    if (window && mDevice == PointerDevice::kMouse)
    {
        WindowSystem::handleMouseEvent<WindowSystem::SynchronousDelivery>(
            window, gTimestamp, window->mapFromGlobal(global), global, mButton, button, type, gModifiers);
    }
    else if (window && mDevice == PointerDevice::kPen)
    {
        // No event type goes in: Qt tells press from release by the change in the buttons, which
        // Press and Release update before the event is sent.
        WindowSystem::handleTabletEvent(window, gTimestamp, Stylus(), window->mapFromGlobal(global), global, mButton,
                                        /*pressure=*/IsPressed() ? 1 : 0, 0, 0, 0, 0, 0, gModifiers);
    }
    else if (window && (IsPressed() || type == QEvent::MouseButtonRelease))
    {
        // A finger has no hover, so moves without a press do not get here. A release does, though
        // mButton is already cleared.
        WindowSystem::TouchPoint point;
        point.area = QRectF(global, global).adjusted(-kFingerRadius, -kFingerRadius, kFingerRadius, kFingerRadius);
        point.state = type == QEvent::MouseMove ? QEventPoint::Updated
                      : IsPressed()             ? QEventPoint::Pressed
                                                : QEventPoint::Released;
        WindowSystem::handleTouchEvent<WindowSystem::SynchronousDelivery>(window, gTimestamp, TouchScreen(), {point},
                                                                          gModifiers);
    }
    Settle();
}

void Pointer::MoveTo(PointT<int> const& point)
{
    mPosition = point;
    Send(QEvent::MouseMove, Qt::NoButton);
}

void Pointer::GlideTo(PointT<int> const& point, int steps)
{
    PointT<int> const start = mPosition;
    PointT<int> const way = point - start;
    // Multiplying before dividing makes the last step land on the point: 10 pixels in 8 steps give
    // offsets of 1, 2, 3, 5, 6, 7, 8 and 10.
    for (int step = 1; step <= steps; ++step)
        MoveTo(start + PointT<int>(way.x * step / steps, way.y * step / steps));
}

void Pointer::Press(Qt::MouseButton button)
{
    mButton = button;
    Send(QEvent::MouseButtonPress, button);
}

void Pointer::PressAt(PointT<int> const& point, Qt::MouseButton button)
{
    MoveTo(point);
    Press(button);
}

void Pointer::Release()
{
    // mButton is cleared first, as the event carries the buttons still down after it.
    // mPressedWindow has to last until Send returns, or a release outside the window would miss
    // it.
    Send(QEvent::MouseButtonRelease, std::exchange(mButton, Qt::NoButton));
    mPressedWindow = nullptr;
}

void Pointer::Click(PointT<int> const& point, Qt::MouseButton button)
{
    PressAt(point, button);
    Release();
}

void Pointer::DoubleClick(PointT<int> const& point)
{
    Click(point);
    gInDoubleClick = true;
    Press();
    gInDoubleClick = false;
    Release();
}

void Pointer::Drag(PointT<int> const& from, PointT<int> const& to)
{
    PressAt(from);
    GlideTo(to);
    Release();
}

void Pointer::Wheel(PointT<int> const& point, int notches)
{
    if (point != mPosition)
        MoveTo(point);

    QPointF const global(point.x, point.y);
    if (QWindow* const window = TargetWindow())
    {
        WindowSystem::handleWheelEvent(window, ++gTimestamp, window->mapFromGlobal(global), global, {},
                                       {0, notches * QWheelEvent::DefaultDeltasPerStep}, gModifiers);
    }
    Settle();
}

Keyboard::~Keyboard()
{
    // gModifiers is shared, so this also releases modifiers held through another Keyboard.
    for (Qt::Key const key : {Qt::Key_Control, Qt::Key_Shift, Qt::Key_Alt})
    {
        if (gModifiers & ModifierOf(key))
            Release(key);
    }
}

// As on X11, a modifier key's own event has the modifiers from before it.

void Keyboard::Press(Qt::Key key)
{
    SendKey(QEvent::KeyPress, key);
    gModifiers |= ModifierOf(key);
}

void Keyboard::Release(Qt::Key key)
{
    SendKey(QEvent::KeyRelease, key);
    gModifiers &= ~ModifierOf(key);
}

void Keyboard::Hit(Qt::Key key)
{
    Press(key);
    Release(key);
}

void Keyboard::Type(std::string_view text)
{
    for (char const character : text)
    {
        QChar const letter = QLatin1Char(character);
        // The key code is that of the capital while the text keeps its case: 'a' sends key 65 with
        // the text "a". gModifiers is left alone, so a capital comes without Shift unless Shift is
        // held.
        SendKey(QEvent::KeyPress, letter.toUpper().unicode(), letter);
        SendKey(QEvent::KeyRelease, letter.toUpper().unicode(), letter);
    }
}

} // namespace test
