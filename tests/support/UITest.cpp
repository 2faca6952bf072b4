/*
 * Puts process-wide UI state into a known condition around each test and renders nodes to images.
 * The constructor sets the manual clock and turns escaped exceptions into test failures.
 */
#include "support/UITest.h"

#include <kivui/qt/Bridge.h>
#include <kivui/ui/Scheduler.h>
#include <kivui/ui/UI_Node.h>
#include <kivui/ui/UI_NodeManager.h>

#include <QWidget>

namespace test {

using namespace kivui::ui;

UITest::UITest()
{
    scheduler::SetManualClock(true);
    UI_NodeManager::Get().SetErrorHandler(
        [](std::string const& message) { ADD_FAILURE() << "An exception left an event handler: " << message; });
}

UITest::~UITest()
{
    // Capture and scale belong to a singleton and would otherwise carry over into the next test.
    UI_NodeManager::Get().EndInputCapture(/*cancel=*/true);
    UI_NodeManager::Get().SetScaleFactor(1);
    Settle();
}

QImage Picture(UI_Node const& node)
{
    QWidget* const window = kivui::qt::GetWidget(node)->window();
    RectT<int> const rect = node.UI_GetGlobalRect();
    // The grab expects window coordinates, so the node's global origin is mapped first.
    return window->grab({window->mapFromGlobal(QPoint(rect.x, rect.y)), QSize(rect.width, rect.height)}).toImage();
}

} // namespace test
