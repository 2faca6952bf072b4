/*
 * Makes a root frame, docks one frame beside it and one below, stacks the first, and removes
 * frames both with and without keeping them. AddTabbedFrame is used in two forms, with a tab type
 * and with a ready frame.
 */
#include <kivworkspace/workspace/TopLevelWindow.h>

using namespace kivworkspace::workspace;

void ArrangeGroups(TopLevelWindow& window)
{
    auto const text = window.CreateRootFrame("Text", /*show=*/true, /*sizeToPreferred=*/false);
    window.AddTabbedFrame(text.get(), "Table", LayoutManager::InsertionType::kRight);
    window.AddTabbedFrame(window.GetRootFrame(), window.CreateWorkspaceFrame("Notes"),
                          LayoutManager::InsertionType::kBottom);
    window.ToggleStackedFrame(/*stacked=*/true, window.GetFrame(0));
    for (auto const& group : window.GetFrames())
        window.RemoveFrame(group, /*keep=*/true);
    window.RemoveFrame(window.CreateTablessFrame({0, 0, 100, 20}, kivui::ui::DPISelectionType::kFollowUIScale),
                       /*keep=*/false);
    window.CreateEdgeDropZoneOverlay(/*dragger=*/nullptr, {0, 0});
}
