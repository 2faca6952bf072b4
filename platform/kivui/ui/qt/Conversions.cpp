/*
 * Translates Qt's mouse, wheel and key events into the event types of the node tree. The FromQt
 * overloads depend only on their arguments, so the click count has to come from the caller. Local
 * and global position are both filled with the global one, and a receiver has to localize the
 * event before a node can use it.
 */
#include <kivui/ui/qt/Conversions.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace kivui::qt {

using namespace ui;

namespace {

constexpr float kPixelsPerWheelNotch = 60;

PointT<float> GlobalPosition(QSinglePointEvent const& event)
{
    return {static_cast<float>(event.globalPosition().x()), static_cast<float>(event.globalPosition().y())};
}

MouseButton FirstOf(Qt::MouseButtons buttons)
{
    // With several buttons held, the left one wins, then the right. Any other button counts as the
    // middle one.
    if (buttons & Qt::LeftButton)
        return MouseButton::kPrimary;
    if (buttons & Qt::RightButton)
        return MouseButton::kSecondary;
    return buttons ? MouseButton::kMiddle : MouseButton::kNone;
}

PointerDevice DeviceOf(QMouseEvent const& event)
{
    switch (event.deviceType())
    {
    case QInputDevice::DeviceType::TouchScreen:
        return PointerDevice::kTouch;
    case QInputDevice::DeviceType::Stylus:
    case QInputDevice::DeviceType::Airbrush:
        return PointerDevice::kPen;
    default:
        return PointerDevice::kMouse;
    }
}

ModKeys ModKeyOf(int key)
{
    switch (key)
    {
    case Qt::Key_Alt:
        return ModKey::kAlt;
    case Qt::Key_Meta:
        return ModKey::kMeta;
    case Qt::Key_Control:
        return ModKey::kControl;
    case Qt::Key_Shift:
        return ModKey::kShift;
    default:
        return {};
    }
}

KeyCode KeyCodeOf(int key)
{
    switch (key)
    {
    case Qt::Key_Escape:
        return KeyCode::kEscape;
    case Qt::Key_Return:
        return KeyCode::kReturn;
    case Qt::Key_Enter:
        return KeyCode::kEnter;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own. Both become kTab, and the direction is left to the
    // modifiers.
    case Qt::Key_Backtab:
        return KeyCode::kTab;
    case Qt::Key_Space:
        return KeyCode::kSpace;
    case Qt::Key_Backspace:
        return KeyCode::kBackspace;
    case Qt::Key_Delete:
        return KeyCode::kDelete;
    default:
        return ModKeyOf(key).Any() ? KeyCode::kModifier : KeyCode::kOther;
    }
}

} // namespace

ModKeys FromQt(Qt::KeyboardModifiers modifiers)
{
    ModKeys keys;
    keys.Set(ModKey::kAlt, modifiers.testFlag(Qt::AltModifier));
    keys.Set(ModKey::kMeta, modifiers.testFlag(Qt::MetaModifier));
    keys.Set(ModKey::kControl, modifiers.testFlag(Qt::ControlModifier));
    keys.Set(ModKey::kShift, modifiers.testFlag(Qt::ShiftModifier));
    return keys;
}

KeyboardEvent FromQt(QKeyEvent const& event)
{
    bool const isPress = event.type() == QEvent::KeyPress;
    // Platforms disagree on whether a modifier key's own event has the state before it or after.
    ModKeys keys = FromQt(event.modifiers());
    // Pressing Shift sets kShift and releasing it clears it, whatever the event's own modifiers
    // say.
    keys.Set(ModKeyOf(event.key()), isPress);
    return {isPress ? KeyboardEvent::Action::kPress : KeyboardEvent::Action::kRelease, KeyCodeOf(event.key()), keys};
}

MouseEvent FromQt(QMouseEvent const& event, int clickCount)
{
    using Action = PointerEvent::Action;
    bool const isMove = event.type() == QEvent::MouseMove;
    Action const action = isMove                                       ? Action::kMove
                          : event.type() == QEvent::MouseButtonRelease ? Action::kRelease
                                                                       : Action::kPress;
    // Qt gives a move no button of its own, so the held ones are used. A move with none held
    // counts as one click, so an earlier double click does not cling to it.
    return {action,
            GlobalPosition(event),
            GlobalPosition(event),
            FirstOf(isMove ? event.buttons() : event.button()),
            isMove && !event.buttons() ? 1 : clickCount,
            FromQt(event.modifiers()),
            DeviceOf(event)};
}

MouseEvent FromQt(QWheelEvent const& event)
{
    using Action = PointerEvent::Action;
    // Pixel amounts are used as they are when the device reports them. Otherwise angles are
    // scaled: Qt's step is 120, so a delta of 120 gives 120 * 60 / 120 = 60 pixels, and a finer
    // wheel's 30 gives 15.
    bool const inPixels = !event.pixelDelta().isNull();
    QPointF const amount = inPixels
                               ? QPointF(event.pixelDelta())
                               : QPointF(event.angleDelta()) * kPixelsPerWheelNotch / QWheelEvent::DefaultDeltasPerStep;

    MouseEvent result(inPixels ? Action::kScroll : Action::kWheel, GlobalPosition(event), GlobalPosition(event),
                      MouseButton::kNone, /*clickCount=*/1, FromQt(event.modifiers()));
    result.SetScrollAmount({static_cast<float>(amount.x()), static_cast<float>(amount.y())});
    return result;
}

} // namespace kivui::qt
