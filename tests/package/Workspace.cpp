/*
 * Opens a window and gives it a root frame, opens a tab in a second window and docks beside its
 * group, adds a frame to the focused window, and then asks each window for its frame count.
 */
#include <kivworkspace/workspace/Workspace.h>

using namespace kivworkspace::workspace;

void OpenWindows(Workspace& workspace)
{
    auto const window = workspace.AddTopLevelWindow(/*interim=*/false, /*rect=*/nullptr);
    window->CreateRootFrame("Text", /*show=*/true, /*sizeToPreferred=*/false);
    auto const group = workspace.NewTabInNewWindow("Table");
    workspace.GetMainTopLevelWindow()->AddTabbedFrame(group.get(), "Notes", LayoutManager::InsertionType::kTop);
    workspace.NewFrameInFocused("Notes", LayoutManager::InsertionType::kLeft);
    for (auto const& each : workspace.GetTopLevelWindows())
        each->GetFrameCount();
}
