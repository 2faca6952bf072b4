#pragma once

#include "support/Input.h"

#include <gmock/gmock.h>

#include <QImage>
#include <QProcess>

#include <functional>

namespace test {

/// Runs the event loop until the condition holds. False when it has not within a generous time.
[[nodiscard]] bool WaitUntil(std::function<bool()> const& condition);

/// Runs a program, with the event loop running meanwhile, and answers what it printed. Fails the test when it fails.
QString RunTool(QString const& program, QStringList const& arguments);

/// Returns once this process has handled everything that the X server and the window manager have for it.
void SettleDesktop();

/// The whole screen. With KIV_SCREENSHOTS set to a folder, it is also saved there as `name`.png.
QImage Screenshot(QString const& name = {});

/// Asks the window manager to close a node's window, as its close button does.
void CloseThroughWindowManager(kivui::ui::UI_Node const& node);

/// The X server's pointer, moved through xdotool. Points are in screen coordinates; each call returns settled.
class RealMouse
{
public:
    enum Button
    {
        kLeft = 1,
        kRight = 3
    };

    void MoveTo(PointT<int> const& point);
    void GlideTo(PointT<int> const& point, int steps = 8);
    void Press(Button button = kLeft);
    void PressAt(PointT<int> const& point, Button button = kLeft);
    void Release(Button button = kLeft);
    /// Two clicks are never taken for a double click.
    void Click(PointT<int> const& point, Button button = kLeft);
    void DoubleClick(PointT<int> const& point);
    void Drag(PointT<int> const& from, PointT<int> const& to);
    /// Positive notches scroll towards the top.
    void Wheel(PointT<int> const& point, int notches);

private:
    PointT<int> mPosition;
};

/// The X server's keyboard. Keys have xdotool's names, such as "Escape" and "ctrl+z".
class RealKeyboard
{
public:
    void Press(QString const& key);
    void Release(QString const& key);
    void Hit(QString const& key);
    void Type(QString const& text);
};

/// The base of the tests that run on a real X server under a window manager, in real time. Start them through ctest or
/// scripts/with-display. An exception that leaves an event handler fails the test.
///
/// A menu or a dialog runs an event loop of its own inside the call that opens it: `WhenModal` says beforehand what to
/// do in it.
class DesktopTest : public testing::Test
{
protected:
    DesktopTest();
    ~DesktopTest() override;

    /// Runs `steps` once the next menu or modal dialog is on the screen. They must close it.
    void WhenModal(std::function<void(QWidget& window)> steps);

    RealMouse mouse;
    RealKeyboard keyboard;

private:
    QObject mModalWatchers;
};

} // namespace test
