/*
 * Filters the events of the whole application: it sees a window's input before Qt picks a widget,
 * converts it for PointerDispatcher, and stops what is used up from reaching the widgets. Focus
 * and activation are passed on to FocusTracker. FilterMouse has to note position and modifiers
 * before it calls HandleMouse, which works from them. While a Qt popup is open, mouse, wheel and
 * key events are noted but left to Qt.
 */
#include <kivui/ui/qt/InputFilter.h>

#include <kivui/ui/internal/FocusTracker.h>
#include <kivui/ui/internal/PointerDispatcher.h>
#include <kivui/ui/qt/Conversions.h>
#include <kivui/ui/qt/NodeWidget.h>
#include <kivui/ui/qt/TopLevelPeer.h>

#include <QApplication>
#include <QKeyEvent>
#include <QStyleHints>
#include <QWindow>

namespace kivui::qt {

using namespace ui;

namespace {

constexpr int kDoubleClickDistance = 5;

QWidget* WidgetOf(QWindow const& window)
{
    // Asking for winId would create the native window if there is none yet, so the handle is
    // tested first.
    return window.handle() ? QWidget::find(window.winId()) : nullptr;
}

PointerHit HitAt(QWindow const& window, QPointF const& position)
{
    QWidget* const outer = WidgetOf(window);
    if (!outer)
        return {};

    QWidget* widget = outer->childAt(position.toPoint());
    if (!widget)
        widget = outer;
    if (WidgetPeer const* const peer = WidgetPeer::Around(widget))
    {
        // Only a NodeWidget counts as a surface that nodes paint; any other widget inside a peer
        // handles its own input.
        bool const isSurface = dynamic_cast<NodeWidget*>(widget) != nullptr;
        return {peer->GetNode(), isSurface ? PointerHit::Kind::kNode : PointerHit::Kind::kToolkitWidget};
    }

    TopLevelPeer const* const peer = TopLevelPeer::OfWindow(outer);
    return {peer ? peer->GetNode() : nullptr, PointerHit::Kind::kSurroundings};
}

UI_Node* NodeAround(QWidget const* widget)
{
    WidgetPeer const* const peer = WidgetPeer::Around(widget);
    return peer ? peer->GetNode() : nullptr;
}

void WidgetFocused(QWidget& widget, Qt::FocusReason reason)
{
    // Remembered even while QuietFocus is on, when the tracker is not told.
    WidgetPeer::RememberFocus(&widget);
    UI_Node* const node = NodeAround(&widget);
    if (!node || WidgetPeer::QuietFocus::IsOn())
        return;

    switch (reason)
    {
    // With these reasons the focus comes along with a window, popup or menu, and no node was
    // chosen. WindowFocused deals with activation.
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return;
    case Qt::MouseFocusReason:
        return FocusTracker::Get().ToolkitFocused(*node, FocusChangeReason::kMouse);
    case Qt::TabFocusReason:
        return FocusTracker::Get().ToolkitFocused(*node, FocusChangeReason::kTabForward);
    case Qt::BacktabFocusReason:
        return FocusTracker::Get().ToolkitFocused(*node, FocusChangeReason::kTabBackward);
    default:
        return FocusTracker::Get().ToolkitFocused(*node, FocusChangeReason::kProgram);
    }
}

void WindowFocused(QWindow* window)
{
    QWidget const* const outer = window ? WidgetOf(*window) : nullptr;
    TopLevelPeer const* const peer = TopLevelPeer::OfWindow(outer);
    // Grabbing the keyboard for a drag moves the window system's focus, and so does letting go of it.
    if (peer && peer->GetWindow() && !PointerDispatcher::Get().GetCaptureWindow())
        FocusTracker::Get().ToolkitActivated(*peer->GetWindow(), NodeAround(outer->focusWidget()));
}

void ApplicationStateChanged(Qt::ApplicationState state)
{
    // Any state but active counts as leaving. The release of a held button may then go to another
    // application, so the pointer is given up first.
    if (state == Qt::ApplicationActive)
        return;
    PointerDispatcher::Get().LosePointer();
    FocusTracker::Get().ApplicationDeactivated();
}

/// Qt tells nobody when a second widget takes the mouse grab.
bool GrabWasTaken()
{
    OS_Window const* const window = PointerDispatcher::Get().GetCaptureWindow();
    QWidget const* const grabber = QWidget::mouseGrabber();
    WidgetPeer const* const peer = window ? WidgetPeer::Of(*window) : nullptr;
    // Having no grabber does not count as a loss, only a grabber other than the top-level window
    // of the capturing widget.
    return peer && grabber && grabber != peer->GetWidget()->window();
}

void DeletePendingWidgets()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

void InputFilter::Install()
{
    // The application owns the filter, and the QPointer becomes null when it is deleted. Repeated
    // calls therefore do nothing, while a new application object gets a new filter.
    static QPointer<InputFilter> filter;
    if (filter)
        return;

    filter = new InputFilter(qApp);
    qApp->installEventFilter(filter);
    connect(qApp, &QGuiApplication::focusWindowChanged, filter,
            [](QWindow* window) { CallReportingErrors([window] { WindowFocused(window); }); });
    connect(qApp, &QGuiApplication::applicationStateChanged, filter,
            [](Qt::ApplicationState state) { CallReportingErrors([state] { ApplicationStateChanged(state); }); });
    // Nodes that go after the event loop has ended would otherwise leave their widgets behind.
    qAddPostRoutine(DeletePendingWidgets);

    static kivcore::utility::SlotList<void()> themeSlot;
    // The list is static and outlives the application, so what an earlier call connected is
    // dropped first.
    themeSlot.Clear();
    InstallThemeChangedFunction(ConnectSlot(themeSlot, [] {
        for (QWidget* const widget : QApplication::allWidgets())
        {
            if (WidgetPeer::Of(widget))
                widget->update();
        }
    }));
}

bool InputFilter::eventFilter(QObject* watched, QEvent* event)
{
    bool used = false;
    if (watched->isWindowType())
    {
        // An event whose handler threw has had its effect.
        used = true;
        CallReportingErrors([&] { used = FilterWindowEvent(*static_cast<QWindow*>(watched), *event); });
    }
    else if (event->type() == QEvent::FocusIn && watched->isWidgetType())
    {
        // Focus events are only observed here and still reach their widget.
        auto const reason = static_cast<QFocusEvent*>(event)->reason();
        CallReportingErrors([&] { WidgetFocused(*static_cast<QWidget*>(watched), reason); });
    }
    return used;
}

bool InputFilter::FilterWindowEvent(QWindow& window, QEvent& event)
{
    PointerDispatcher& dispatcher = PointerDispatcher::Get();
    switch (event.type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return FilterMouse(window, static_cast<QMouseEvent&>(event));
    case QEvent::MouseButtonDblClick:
        // Qt sends this after the press of the second click, which has already been handled with
        // its click count. It shares the fate of that press, so that a widget does not see half of
        // a double click.
        return mLastPressUsed;
    case QEvent::Wheel:
    {
        auto const& wheel = static_cast<QWheelEvent&>(event);
        MouseEvent const mouseEvent = FromQt(wheel);
        // The wheel does not change the button state, so the known one is passed back.
        dispatcher.NotePointer(mouseEvent.GetGlobalPosition(), dispatcher.IsPrimaryButtonDown());
        return !QApplication::activePopupWidget() &&
               dispatcher.HandleMouse(mouseEvent, HitAt(window, wheel.position()));
    }
    case QEvent::Leave:
        dispatcher.PointerLeft();
        return false;
    case QEvent::TouchCancel:
        dispatcher.LosePointer();
        return false;
    case QEvent::ShortcutOverride:
        // Accepted, the key comes as a plain key press and triggers no menu command in the middle of a drag.
        if (dispatcher.KeepsKeysFromViews())
            event.accept();
        return dispatcher.KeepsKeysFromViews();
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    {
        KeyboardEvent const key = FromQt(static_cast<QKeyEvent&>(event));
        // Noted even while a popup is open, so that GetCurrentModKeys stays current.
        dispatcher.NoteModKeys(key.GetModKey());
        return !QApplication::activePopupWidget() && dispatcher.InterceptKey(key);
    }
    case QEvent::Show:
        // Such a window takes over the input, and the release of a held button may never reach the
        // node that waits for it.
        if (window.isModal() || window.type() == Qt::Popup)
            dispatcher.LosePointer();
        return false;
    default:
        return false;
    }
}

bool InputFilter::FilterMouse(QWindow& window, QMouseEvent& event)
{
    bool const isPress = event.type() == QEvent::MouseButtonPress;
    if (isPress)
    {
        CountClicks(event);
        // Cleared before anything can return early or throw, so a double click is not judged by an
        // older press.
        mLastPressUsed = false;
    }

    PointerDispatcher& dispatcher = PointerDispatcher::Get();
    MouseEvent const mouseEvent = FromQt(event, mClickCount);
    dispatcher.NotePointer(mouseEvent.GetGlobalPosition(), event.buttons().testFlag(Qt::LeftButton));
    dispatcher.NoteModKeys(mouseEvent.GetModKeys());
    if (GrabWasTaken())
        dispatcher.LosePointer();
    if (QApplication::activePopupWidget())
        return false;

    bool const used = dispatcher.HandleMouse(mouseEvent, HitAt(window, event.position()));
    if (isPress)
        mLastPressUsed = used;
    if (used)
        event.accept();
    return used;
}

void InputFilter::CountClicks(QMouseEvent const& press)
{
    auto const interval = static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    bool const repeats = press.button() == mLastPressButton && press.timestamp() - mLastPressTime < interval &&
                         (press.globalPosition() - mLastPressPosition).manhattanLength() <= kDoubleClickDistance;

    // With an interval of 400 ms, presses at 1000, 1300 and 1500 in one place count 1, 2 and 1: a
    // third quick press starts over, and a fourth would make 2 again. The distance is horizontal
    // plus vertical, so 3 across and 2 down is just near enough.
    mClickCount = repeats && mClickCount == 1 ? 2 : 1;
    mLastPressButton = press.button();
    mLastPressTime = press.timestamp();
    mLastPressPosition = press.globalPosition();
}

} // namespace kivui::qt
