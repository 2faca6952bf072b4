/*
 * Drives the application from outside, as a user would, by having xdotool and wmctrl send input
 * and requests to the X server and its window manager. Input goes through Xdotool, which runs the
 * tool and then settles the desktop, so a test can look at the result right after the call. The
 * waiting rests on WaitUntil, which keeps the event loop running, except for the question to the
 * window manager, which blocks. DesktopTest sets up the process for this and watches for menus and
 * dialogs.
 */
#include "desktop/Desktop.h"

#include <kivui/qt/Bridge.h>
#include <kivui/ui/UI_NodeManager.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QScreen>
#include <QStyleHints>
#include <QTimer>
#include <QWidget>

namespace test {

namespace {

using namespace std::chrono_literals;

/// Only a test that fails waits this long.
constexpr auto kPatience = 30s;
constexpr auto kPollInterval = 5ms;

/// Returns after a round trip through the window manager, which has then dealt with all that came before. It does not
/// run the event loop, in which the steps of a menu or dialog would start a second round trip inside this one.
void AwaitWindowManager()
{
    // Changing the number of desktops is a harmless request that the tools can both make and see answered.
    static QString count;
    // The number differs from that of the previous call, so an old answer cannot pass for the new
    // one.
    count = count == "2" ? "3" : "2";

    QDeadlineTimer const deadline(kPatience);
    QProcess tool;
    do
    {
        // A failed ASSERT leaves this function alone; the caller carries on.
        ASSERT_FALSE(deadline.hasExpired()) << "The window manager does not answer.";
        tool.start("xdotool", {"set_num_desktops", count, "get_num_desktops"});
        tool.waitForFinished();
    } while (tool.readAllStandardOutput().trimmed() != count.toLatin1());
}

void Xdotool(QStringList const& arguments)
{
    RunTool("xdotool", arguments);
    SettleDesktop();
}

} // namespace

bool WaitUntil(std::function<bool()> const& condition)
{
    QDeadlineTimer const deadline(kPatience);
    QTimer poll;
    // The timer wakes the blocking processEvents() below, so that the condition and the deadline
    // are looked at again even when nothing else happens.
    poll.start(kPollInterval);
    while (!condition())
    {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents() may leave objects marked by deleteLater() alive, so they are deleted
        // explicitly here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

QString RunTool(QString const& program, QStringList const& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(WaitUntil([&] { return process.state() == QProcess::NotRunning; }));
    // A program that could not be started is not running either, and the exit code alone does not
    // tell. UnknownError is what QProcess reports while no error has occurred.
    EXPECT_TRUE(process.error() == QProcess::UnknownError && process.exitCode() == 0)
        << qPrintable(program + ' ' + arguments.join(' ') + ": " + process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

void SettleDesktop()
{
    // The first sync gets this process's own requests out before the window manager is asked. The
    // second takes in what it sent in response.
    QGuiApplication::sync();
    AwaitWindowManager();
    QGuiApplication::sync();
    Settle();
}

QImage Screenshot(QString const& name)
{
    SettleDesktop();
    QImage image = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    if (QString const folder = qEnvironmentVariable("KIV_SCREENSHOTS"); !folder.isEmpty() && !name.isEmpty())
        image.save(folder + '/' + name + ".png");
    return image;
}

void CloseThroughWindowManager(kivui::ui::UI_Node const& node)
{
    // The window manager knows top-level windows, not the widgets inside them, hence window().
    // With -i, wmctrl takes a numeric id instead of a title.
    RunTool("wmctrl", {"-i", "-c", QString::number(kivui::qt::GetWidget(node)->window()->internalWinId())});
    SettleDesktop();
}

void RealMouse::MoveTo(PointT<int> const& point)
{
    // GlideTo starts from this remembered point; the pointer is never asked where it is.
    mPosition = point;
    Xdotool({"mousemove", QString::number(point.x), QString::number(point.y)});
}

void RealMouse::GlideTo(PointT<int> const& point, int steps)
{
    PointT<int> const start = mPosition;
    PointT<int> const way = point - start;
    // Multiplying before dividing makes the last step land exactly on the target. A way of 10 in 8
    // steps visits 1, 2, 3, 5, 6, 7, 8 and 10.
    for (int step = 1; step <= steps; ++step)
        MoveTo(start + PointT<int>(way.x * step / steps, way.y * step / steps));
}

void RealMouse::Press(Button button)
{
    Xdotool({"mousedown", QString::number(button)});
}

void RealMouse::PressAt(PointT<int> const& point, Button button)
{
    MoveTo(point);
    Press(button);
}

void RealMouse::Release(Button button)
{
    Xdotool({"mouseup", QString::number(button)});
}

void RealMouse::Click(PointT<int> const& point, Button button)
{
    MoveTo(point);
    Xdotool({"click", QString::number(button)});
}

void RealMouse::DoubleClick(PointT<int> const& point)
{
    MoveTo(point);
    // The interval is otherwise 0, which keeps separate clicks apart. It is raised to 30,000 ms
    // for this one pair, so that a slow machine cannot split it, and must go back to 0 afterwards.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(
        static_cast<int>(std::chrono::milliseconds(kPatience).count()));
    Xdotool({"click", "--repeat", "2", "--delay", "20", QString::number(kLeft)});
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
}

void RealMouse::Drag(PointT<int> const& from, PointT<int> const& to)
{
    PressAt(from);
    GlideTo(to);
    Release();
}

void RealMouse::Wheel(PointT<int> const& point, int notches)
{
    constexpr int kWheelUp = 4;
    constexpr int kWheelDown = 5;
    MoveTo(point);
    // X reports the wheel as buttons, one click per notch: -3 becomes three clicks of button 5.
    Xdotool({"click", "--repeat", QString::number(std::abs(notches)), "--delay", "1",
             QString::number(notches > 0 ? kWheelUp : kWheelDown)});
}

void RealKeyboard::Press(QString const& key)
{
    Xdotool({"keydown", key});
}

void RealKeyboard::Release(QString const& key)
{
    Xdotool({"keyup", key});
}

void RealKeyboard::Hit(QString const& key)
{
    Xdotool({"key", key});
}

void RealKeyboard::Type(QString const& text)
{
    // The "--" keeps text that begins with a dash from being read as an option.
    Xdotool({"type", "--", text});
}

DesktopTest::DesktopTest()
{
    if (!qEnvironmentVariableIsSet("KIV_OWN_DISPLAY"))
        qFatal("These tests move the real pointer: run them through ctest or scripts/with-display.");

    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    kivui::ui::UI_NodeManager::Get().SetErrorHandler(
        [](std::string const& message) { ADD_FAILURE() << "An exception left an event handler: " << message; });
}

DesktopTest::~DesktopTest()
{
    // A watcher leaves this parent as soon as its window has come, so a remaining child is one
    // that still waits.
    EXPECT_TRUE(mModalWatchers.children().isEmpty()) << "A menu or dialog that the test waited for never came.";
    Settle();
}

void DesktopTest::WhenModal(std::function<void(QWidget&)> steps)
{
    // Popups go first, so a menu opened from within a dialog is found before the dialog.
    auto const current = [] {
        QWidget* const popup = QApplication::activePopupWidget();
        return popup ? popup : QApplication::activeModalWidget();
    };

    auto* const poll = new QTimer(&mModalWatchers);
    // A window that is already open now does not count. The QPointer becomes null if that window
    // is deleted, so a new one at the same address is not mistaken for it.
    QObject::connect(poll, &QTimer::timeout, poll, [=, before = QPointer<QWidget>(current())] {
        QWidget* const window = current();
        if (!window || window == before || !window->windowHandle()->isExposed())
            return;

        // Settling and the steps run the event loop, where a timer still active would fire again
        // and start the steps twice. Without a parent, the timer also survives the end of the
        // fixture's watchers, and as this is its own signal handler, it may be deleted only later.
        poll->stop();
        poll->setParent(nullptr);
        SettleDesktop();
        steps(*window);
        poll->deleteLater();
    });
    poll->start(kPollInterval);
}

} // namespace test
