/*
 * Opens the library's panels in the workbench through its window menu, and has a script show an
 * overlay on an editor. Tabs are looked up in the workspace by their type, while the overlay is
 * judged by pixels of the real screen. Both tests also check that the keyboard stays where a user
 * would expect it.
 */
#include "desktop/WorkbenchTest.h"
#include "support/ScratchFolder.h"

#include <workbench/Scripts.h>

#include <kivworkspace/panels/ConsolePanel.h>
#include <kivworkspace/workspace/WorkspaceUtils.h>

#include <QMenu>

namespace test {
namespace {

using kivworkspace::sharedui::ConsolePanel;

class LibraryPanels : public WorkbenchTest
{
protected:
    TabPanel* Find(std::string const& tabType) const
    {
        return WorkspaceUtils::FindFirstTabOfType(application->GetWorkspace(), tabType);
    }
};

TEST_F(LibraryPanels, EachOpensFromTheWindowMenuAndTheConsoleTakesTheKeyboard)
{
    // Each is offered under the name that its tab shows.
    std::pair<QString, std::string> const panels[] = {{"Progress Panel", "ProgressPanel"},
                                                      {"Debug Monitor", "DebugMonitor"},
                                                      {"Threads", "ThreadPanel"},
                                                      {"Theme Color Test", "KIV_ThemeColorEditor"},
                                                      {"Console", "ConsolePanel"}};
    QList<QAction*> const actions = application->GetWindowMenu().actions();
    for (auto const& [text, tabType] : panels)
    {
        auto const action = std::ranges::find(actions, text, &QAction::text);
        // The actions are searched by their text, and the assertion ends the test before a missing
        // one would be dereferenced.
        ASSERT_NE(action, actions.end()) << tabType;
        (*action)->trigger();
        SettleDesktop();
        ASSERT_TRUE(Find(tabType)) << tabType;
        EXPECT_TRUE(Find(tabType)->UI_IsVisible()) << tabType;
        EXPECT_EQ(QString::fromStdU16String(Find(tabType)->GetDisplayName()), text);
        Screenshot(QString::fromStdString(tabType));
    }

    // The console was opened last, so the typing must arrive there without a click into it.
    keyboard.Type("con.echo typed");
    keyboard.Hit("Return");
    // The newline in front matters: the echoed command line also ends in "typed", but just the
    // command's output has it on a line of its own.
    EXPECT_TRUE(WaitUntil([] { return ConsolePanel::GetInstance()->GetOutput().ends_with(u"\ntyped\n"); }));
}

TEST_F(LibraryPanels, AScriptsOverlayCoversOnlyItsShapeAndLeavesTheKeyboardAlone)
{
    Build("V([Editor] [Sketch])");
    RectT<int> const editor = Find("Editor")->UI_GetGlobalRect();
    // One point lies 20 pixels outside the editor's right edge, within the arrow's body. The other
    // is 1 pixel outside and 9 above the middle, next to the arrow, where the screen must stay as
    // it was.
    QPoint const inBody(editor.Right() + 20, editor.Center().y);
    QPoint const besideArrow(editor.Right() + 1, editor.Center().y - 9);
    QColor const blue(50, 115, 235);
    QImage const before = Screenshot();

    ScratchFolder const folder;
    // The long sleep keeps the script running, and the overlay with it, until Stop() below.
    folder.Write("point.js", "new IndicatorOverlay('Editor', IndicatorOverlay.ANCHOR_RIGHT_EDGE).show(); sleep(1e9)");
    auto& scripts = *application->FindFeature<workbench::Scripts>();
    scripts.RunFile((folder / "point.js").c_str());
    EXPECT_TRUE(WaitUntil([&] {
        // Both pixels come from the same picture, so the one beside the arrow is compared while
        // the overlay is really on the screen.
        QImage const screen = Screenshot();
        return screen.pixelColor(inBody) == blue && screen.pixel(besideArrow) == before.pixel(besideArrow);
    }));
    EXPECT_TRUE(application->GetWindow().isActiveWindow());

    scripts.Stop();
    EXPECT_TRUE(WaitUntil([&] { return Screenshot().pixel(inBody) == before.pixel(inBody); }));
}

} // namespace
} // namespace test
