/*
 * Checks that the rectangles an OS_Window is given and reports agree with the frame that is really
 * on the screen. The fixture attaches one OS_Window to a QMainWindow that already exists, and
 * FrameOnScreen reads the native frame through Qt, so a test compares two views of the same
 * window. Moves and changes of state take effect late, so the tests poll with WaitUntil before
 * they compare.
 */
#include "desktop/Desktop.h"

#include <kivui/qt/Bridge.h>
#include <kivui/ui/OS_Window.h>
#include <kivui/ui/qt/Conversions.h>

#include <QMainWindow>
#include <QMenuBar>
#include <QWindow>

namespace test {
namespace {

using namespace kivui;
using namespace kivui::ui;

/// What the UI layer promises about windows, under a window manager that frames them late and answers late.
class WindowSystem : public DesktopTest
{
protected:
    WindowSystem()
    {
        host.menuBar()->addMenu("File");
        root->UI_AttachWindow(qt::ToPlatformWindow(host));
    }

    static RectT<int> FrameOnScreen(UI_Node const& node)
    {
        SettleDesktop();
        // The QWindow's frame geometry includes caption and borders, as the rectangles it is
        // compared with do.
        return qt::FromQRect(qt::GetWidget(node)->window()->windowHandle()->frameGeometry());
    }

    QMainWindow host;
    // Declared after the host, so that it is released first, while the attached window still
    // exists.
    intrusive_ptr<OS_Window> root = MakeRef<OS_Window>();
};

TEST_F(WindowSystem, RectanglesSetBeforeAnyFrameIsKnownHoldOnceTheWindowsAreUp)
{
    RectT<int> const mainRect(100, 120, 700, 500);
    RectT<int> const toolRect(900, 200, 300, 240);
    auto const tool = MakeRef<OS_Window>();
    tool->UI_CreateWindow({}, root.get(), toolRect, WindowStyle::kTool);
    tool->UI_Show(true);
    root->UI_SetPlacement({ShowState::kNormal, mainRect});

    EXPECT_TRUE(WaitUntil([&] { return qt::GetWidget(*tool)->isVisible() && FrameOnScreen(*tool) == toolRect; }));
    EXPECT_TRUE(WaitUntil([&] { return FrameOnScreen(*root) == mainRect; }));
    EXPECT_EQ(root->UI_GetPlacement().normalRect, mainRect);
    EXPECT_EQ(tool->UI_GetGlobalStructureRect(), toolRect);
    // The frame starts at y = 200, so content that starts there too would have nothing above it.
    EXPECT_GT(tool->UI_GetGlobalRect().y, toolRect.y) << "the window has no caption";
}

TEST_F(WindowSystem, AWindowThatTheUserMaximizesKeepsItsNormalRectangle)
{
    RectT<int> const normal(100, 120, 700, 500);
    root->UI_SetPlacement({ShowState::kNormal, normal});
    ASSERT_TRUE(WaitUntil([&] { return FrameOnScreen(*root) == normal; }));
    QString const id = QString::number(host.internalWinId());

    RunTool("wmctrl", {"-i", "-r", id, "-b", "add,maximized_vert,maximized_horz"});
    // The state may change before the size does, so the width must also pass 700 before the normal
    // rectangle is worth checking.
    ASSERT_TRUE(WaitUntil([&] { return root->UI_IsMaximized() && root->UI_GetLocalRect().width > normal.width; }));
    SettleDesktop();
    EXPECT_EQ(root->UI_GetPlacement().normalRect, normal);

    // A normal placement has to end the maximized state as well as move the window.
    root->UI_SetPlacement({ShowState::kNormal, {200, 220, 640, 480}});
    EXPECT_TRUE(WaitUntil([&] { return FrameOnScreen(*root) == RectT<int>(200, 220, 640, 480); }))
        << FrameOnScreen(*root);
}

TEST_F(WindowSystem, AWindowThatStartsMaximizedGoesBackToItsNormalRectangle)
{
    RectT<int> const normal(100, 120, 700, 500);
    root->UI_SetPlacement({ShowState::kMaximized, normal});
    ASSERT_TRUE(WaitUntil([&] { return root->UI_GetLocalRect().width > normal.width; }));
    SettleDesktop();
    EXPECT_EQ(root->UI_GetPlacement().normalRect, normal);

    RunTool("wmctrl",
            {"-i", "-r", QString::number(host.internalWinId()), "-b", "remove,maximized_vert,maximized_horz"});
    EXPECT_TRUE(WaitUntil([&] { return FrameOnScreen(*root) == normal; })) << FrameOnScreen(*root);
    EXPECT_EQ(root->UI_GetPlacement().normalRect, normal);
}

} // namespace
} // namespace test
