// The UI layer's own category in the debug monitor. Its figures are read on the UI thread.

#include <kivui/ui/OS_Window.h>
#include <kivui/ui/Scheduler.h>

#include <kivcore/debug/DebugMonitor.h>

namespace kivui::ui {

namespace {

std::size_t CountNodes(UI_Node const& node)
{
    std::size_t count = 1;
    for (auto const& child : node.GetChildren())
        count += CountNodes(*child);
    return count;
}

std::string Describe()
{
    auto const windows = OS_Window::UI_EnumerateAllWindows();
    std::size_t nodes = 0;
    for (auto const& window : windows)
        nodes += CountNodes(*window);

    return "Top-level windows: " + std::to_string(windows.size()) + "\nNodes in them: " + std::to_string(nodes) +
           "\nTimers waiting: " + std::to_string(scheduler::GetTimerCount());
}

kivcore::debug::DebugMonitorSource const kUserInterface("User Interface", Describe);

} // namespace

} // namespace kivui::ui
