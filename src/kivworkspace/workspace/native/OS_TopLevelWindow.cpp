#include <kivworkspace/workspace/native/OS_TopLevelWindow.h>

#include <kivworkspace/workspace/native/OS_Workspace.h>

#include <kivcore/debug/DebugDatabase.h>
#include <kivcore/proplist/PropList.h>
#include <kivui/utility/MonitorInfo.h>

#include <algorithm>
#include <optional>

namespace kivworkspace::workspace {

using namespace kivui::ui;
using kivcore::proplist::PropList;

namespace {

constexpr char kShowCommandKey[] = "ShowCmd";
constexpr char kMinimizedPositionKey[] = "MinPos";
constexpr char kMaximizedPositionKey[] = "MaxPos";
constexpr char kNormalRectKey[] = "NormalPos";

/// How a saved placement says in which state the window was.
enum ShowCommand : std::uint32_t
{
    kHide = 0,
    kShowNormal = 1,
    kShowMinimized = 2,
    kShowMaximized = 3
};

/// A position is stored as x and y, a rectangle as left, top, right and bottom.
constexpr std::size_t kNumbersInPosition = 2;
constexpr std::size_t kNumbersInRect = 4;

/// The window manager alone decides where a minimized or maximized window lies.
constexpr std::int32_t kNoPosition = -1;

/// No screen coordinate is greater. Holding numbers from a file to it keeps their differences from overflowing.
constexpr std::int32_t kMaxCoordinate = 32767;

constexpr int kDefaultMargin = 10;

std::optional<std::uint32_t> ReadShowCommand(PropList const& list)
{
    if (auto const* command = list.Find<std::uint32_t>(kShowCommandKey))
        return *command;
    if (auto const* command = list.Find<std::int32_t>(kShowCommandKey))
        return static_cast<std::uint32_t>(*command);
    return std::nullopt;
}

bool HoldsNumbers(PropList const& list, char const* key, std::size_t count)
{
    auto const* numbers = list.Find<std::vector<std::int32_t>>(key);
    return numbers && numbers->size() == count;
}

std::optional<WindowPlacement> ReadPlacement(PropList const& list)
{
    auto const command = ReadShowCommand(list);
    if (!command || !HoldsNumbers(list, kMinimizedPositionKey, kNumbersInPosition) ||
        !HoldsNumbers(list, kMaximizedPositionKey, kNumbersInPosition) ||
        !HoldsNumbers(list, kNormalRectKey, kNumbersInRect))
        return std::nullopt;

    auto const& edges = *list.Find<std::vector<std::int32_t>>(kNormalRectKey);
    auto const edge = [&](std::size_t index) { return std::clamp(edges[index], -kMaxCoordinate, kMaxCoordinate); };
    auto const rect = RectT<int>::FromEdges(edge(0), edge(1), edge(2), edge(3));
    if (rect.IsEmpty())
        return std::nullopt;

    // A window that was saved hidden or minimized comes back where the user can see it.
    return WindowPlacement{*command == kShowMaximized ? ShowState::kMaximized : ShowState::kNormal, rect};
}

bool IsToolWindow(OS_Window const& window)
{
    WindowStyle const style = window.UI_GetWindowStyle();
    return style == WindowStyle::kTool || style == WindowStyle::kBorderlessTool;
}

} // namespace

OS_TopLevelWindow::OS_TopLevelWindow(OS_Workspace* workspace, bool attach) : mOSWorkspace(workspace)
{
    ConstructionGuard const guard(*this);
    UI_SetNodeID("OS_TopLevelWindow");
    if (attach)
        ConstructOSWindow();
}

OS_TopLevelWindow::OS_TopLevelWindow(OS_Workspace* workspace, OS_TopLevelWindow* owner, RectT<int> const& rect,
                                     bool construct)
    : OS_TopLevelWindow(workspace, /*attach=*/false)
{
    ConstructionGuard const guard(*this);
    if (construct)
        ConstructOSWindow(owner, rect);
}

void OS_TopLevelWindow::ConstructOSWindow()
{
    UI_AttachWindow(mOSWorkspace->GetAppWindow());
    UI_UpdateScaleFactor();
}

void OS_TopLevelWindow::ConstructOSWindow(OS_TopLevelWindow* owner, RectT<int> const& rect)
{
    UI_CreateWindow(u"", owner, rect, WindowStyle::kTool);
    UI_UpdateScaleFactor();
}

void OS_TopLevelWindow::ConstructOrphanOSWindow(RectT<int> const& rect)
{
    UI_CreateWindow(u"", nullptr, rect, WindowStyle::kBorderlessTool);
    UI_UpdateScaleFactor();
}

bool OS_TopLevelWindow::IsAppWindow() const
{
    return UI_HasOSWindow() && UI_GetWindowStyle() == WindowStyle::kApplication;
}

void OS_TopLevelWindow::SaveWindowStateData(PropList& list) const
{
    ShowCommand command = kHide;
    std::int32_t position = 0;
    RectT<int> rect;
    if (UI_HasOSWindow())
    {
        if (UI_IsMinimized())
            command = kShowMinimized;
        else
            command = UI_IsMaximized() || AwaitsMaximizing() ? kShowMaximized : kShowNormal;
        position = kNoPosition;
        rect = UI_GetPlacement().normalRect;
    }

    list.SetValue(kShowCommandKey, static_cast<std::uint32_t>(command));
    list.SetValue(kMinimizedPositionKey, std::vector{position, position});
    list.SetValue(kMaximizedPositionKey, std::vector{position, position});
    list.SetValue(kNormalRectKey, std::vector{rect.Left(), rect.Top(), rect.Right(), rect.Bottom()});
}

bool OS_TopLevelWindow::RestoreWindowStateData(PropList const& list)
{
    auto const placement = ReadPlacement(list);
    if (!placement || !IsAppWindow())
        return false;
    ApplyWindowStateData(*placement);
    return true;
}

void OS_TopLevelWindow::ApplyWindowStateData(WindowPlacement placement)
{
    if (mDelayWindowVisibility)
    {
        if (placement.state == ShowState::kMaximized)
            mDelayedShowMaximized = true;
        placement.state = ShowState::kHidden;
    }
    UI_SetPlacement(placement);
}

void OS_TopLevelWindow::ApplyDefaultWindowState()
{
    RectT<int> monitor;
    if (UI_HasOSWindow() && kivui::utility::OS_MonitorInfo().GetMonitorRect(0, monitor))
        UI_SetPlacement({ShowState::kMaximized, monitor.Deflated(kDefaultMargin, kDefaultMargin)});
}

bool OS_TopLevelWindow::AwaitsMaximizing() const
{
    return mDelayedShowMaximized && !UI_IsShown();
}

void OS_TopLevelWindow::UI_Show(bool show)
{
    bool const maximize = show && AwaitsMaximizing() && UI_HasOSWindow();
    OS_Window::UI_Show(show);
    if (maximize)
        UI_SetPlacement({ShowState::kMaximized, UI_GetPlacement().normalRect});
}

void OS_TopLevelWindow::SuspendRedraws(bool suspend)
{
    mRedrawSuspensions += suspend ? 1 : -1;
    if (mUpdateIsDue)
        UpdateNow();
}

void OS_TopLevelWindow::UpdateNow()
{
    mUpdateIsDue = mRedrawSuspensions > 0;
    if (!mUpdateIsDue)
        UI_UpdateNow();
}

void OS_TopLevelWindow::UI_HandleOSEvent(OS_Event* event)
{
    auto const self = HoldNode(this);
    switch (event->GetMsg())
    {
    case OS_Event::Kind::kMouseMove:
        mOSWorkspace->ContinueTracker(event->point);
        break;
    case OS_Event::Kind::kButtonUp:
        mOSWorkspace->ReleaseTracker(/*cancel=*/false);
        break;
    case OS_Event::Kind::kCaptureLost:
        mOSWorkspace->ReleaseTracker(/*cancel=*/true);
        break;
    case OS_Event::Kind::kEnable:
        SyncToolWindowEnablement(event->flag);
        break;
    default:
        break;
    }
    OS_Window::UI_HandleOSEvent(event);
}

void OS_TopLevelWindow::SyncToolWindowEnablement(bool enabled)
{
    using namespace kivcore::debug;
    if (!GetDebugBoolValue(DebugDatabase::Get(), "KIV_syncWindowEnablement", false) || !IsAppWindow())
        return;

    for (auto const& window : UI_EnumerateAllWindows())
    {
        if (window->GetOwner() == this && IsToolWindow(*window))
            window->UI_SetEnabled(enabled);
    }
}

} // namespace kivworkspace::workspace
