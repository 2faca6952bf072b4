/*
 * Implements the layer's window system calls on top of Qt: it makes the native peers for windows,
 * and serves the cursor, the monitors, error reports and the scheduler's wake-ups. Most calls
 * translate straight into Qt, but ShowCursor and WakeUpAfter keep static state between calls:
 * whether an override cursor is set, and the one timer that all wake-ups share.
 */
#include <kivui/ui/internal/WindowSystem.h>

#include <kivui/dialogs/qt/MessageDialog.h>
#include <kivui/ui/Scheduler.h>
#include <kivui/ui/qt/Conversions.h>
#include <kivui/ui/qt/NodeWidget.h>
#include <kivui/ui/qt/TopLevelPeer.h>

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace kivui::ui::windowsystem {

namespace {

Qt::CursorShape ShapeOf(Cursor cursor)
{
    switch (cursor)
    {
    case Cursor::kResizeHorizontal:
        return Qt::SplitHCursor;
    case Cursor::kResizeVertical:
        return Qt::SplitVCursor;
    case Cursor::kResizeBoth:
        return Qt::SizeAllCursor;
    case Cursor::kPointingHand:
        return Qt::PointingHandCursor;
    case Cursor::kDragTab:
        return Qt::ClosedHandCursor;
    case Cursor::kDragGroup:
        return Qt::DragMoveCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

std::unique_ptr<NativePeer> MakeWindow(OS_Window& node, WindowStyle style, std::u16string const& title,
                                       OS_Window* owner)
{
    std::unique_ptr<qt::WidgetPeer> peer;
    // Child and overlay windows get plain widget peers, which take no title, so it becomes their
    // object name below. The other styles return early with a peer that is given the title itself.
    if (style == WindowStyle::kChild)
        peer = std::make_unique<qt::WidgetPeer>(node, new qt::NodeWidget(qt::NodeWidget::Surface::kOpaque));
    else if (style == WindowStyle::kOverlay)
        peer = std::make_unique<qt::OverlayPeer>(node, owner);
    else
        return std::make_unique<qt::TopLevelPeer>(node, style, title, owner);

    peer->GetWidget()->setObjectName(QString::fromStdU16String(title));
    return peer;
}

std::unique_ptr<NativePeer> AttachWindow(OS_Window& node, PlatformWindow* window)
{
    if (!window)
        throw std::invalid_argument("There is no application window to attach to.");
    // The cast is unchecked, so the pointer must have been made from a QMainWindow.
    return std::make_unique<qt::TopLevelPeer>(node, *reinterpret_cast<QMainWindow*>(window));
}

void ShowCursor(Cursor cursor)
{
    static bool overriding = false;
    // Qt keeps override cursors on a stack. Taking the old one off before setting the next leaves
    // at most one from here, and the arrow sets none, so that widgets show their own cursors
    // again.
    if (std::exchange(overriding, cursor != Cursor::kArrow))
        QGuiApplication::restoreOverrideCursor();
    if (overriding)
        QGuiApplication::setOverrideCursor(ShapeOf(cursor));
}

std::vector<RectT<int>> GetMonitors(bool workAreas)
{
    std::vector<RectT<int>> monitors;
    for (QScreen const* const screen : QGuiApplication::screens())
        monitors.push_back(qt::FromQRect(workAreas ? screen->availableGeometry() : screen->geometry()));
    return monitors;
}

bool IsApplicationActive()
{
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void Beep()
{
    QApplication::beep();
}

void ShowError(std::string const& message)
{
    // The message goes through "%s" so that a percent sign in it is not read as a format.
    qWarning("%s", message.c_str());
    // The error may have come from painting, and may come again.
    qt::PostErrorDialog(message);
}

void WakeUpAfter(std::optional<double> seconds)
{
    // Qt counts milliseconds in an int. A wake-up that comes early finds nothing due, and asks for the next.
    constexpr double kLongestSleep = 24 * 60 * 60;
    if (seconds)
        seconds = std::min(*seconds, kLongestSleep);

    // Becomes null when the application deletes the timer as its child, so a stale pointer is
    // never used.
    static QPointer<QTimer> timer;
    if (!timer && seconds && QCoreApplication::instance())
    {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        // Queued, since a timer does not fire again while its own handler runs a dialog.
        QObject::connect(timer, &QTimer::timeout, timer, scheduler::RunDueTimers, Qt::QueuedConnection);
    }

    // Starting again replaces the earlier deadline. Rounding up avoids waking before the time is
    // due: 1.2 ms becomes 2 ms. An empty value stops the timer.
    if (timer && seconds)
        timer->start(std::chrono::ceil<std::chrono::milliseconds>(std::chrono::duration<double>(*seconds)));
    else if (timer)
        timer->stop();
}

} // namespace kivui::ui::windowsystem
