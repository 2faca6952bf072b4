#include <kivui/ui/OS_Window.h>

#include <kivui/ui/UI_NodeManager.h>
#include <kivui/ui/internal/FocusTracker.h>
#include <kivui/ui/internal/PointerDispatcher.h>
#include <kivui/ui/internal/WindowSystem.h>
#include <kivui/utility/MonitorInfo.h>

#include <algorithm>

namespace kivui::ui {

namespace {

/// The largest size and offset that the window system's 16-bit coordinates can take.
constexpr int kLargestCoordinate = 16384;

/// The top-level windows, the one shown or activated last at the end.
std::vector<OS_Window*>& StackingOrder()
{
    static auto* const windows = new std::vector<OS_Window*>;
    return *windows;
}

RectT<int> KeptOnAMonitor(RectT<int> rect)
{
    rect.x = std::clamp(rect.x, -kLargestCoordinate, kLargestCoordinate);
    rect.y = std::clamp(rect.y, -kLargestCoordinate, kLargestCoordinate);
    rect.width = std::clamp(rect.width, 1, kLargestCoordinate);
    rect.height = std::clamp(rect.height, 1, kLargestCoordinate);

    RectT<int> const monitor = utility::MonitorInfo().GetMonitorRectFromRect(rect);
    if (monitor.IsEmpty() || monitor.Overlaps(rect))
        return rect;

    rect.x = std::max(monitor.x, std::min(rect.x, monitor.Right() - rect.width));
    rect.y = std::max(monitor.y, std::min(rect.y, monitor.Bottom() - rect.height));
    return rect;
}

/// A window lies in front of all those of a lower level.
int StackingLevel(OS_Window const& window)
{
    constexpr int kPopupLevel = 1000;
    if (window.UI_GetWindowStyle() == WindowStyle::kPopup)
        return kPopupLevel;
    return window.GetOwner() ? StackingLevel(*window.GetOwner()) + 1 : 0;
}

} // namespace

OS_Window::OS_Window() : mScale(UI_NodeManager::Get().GetScaleFactor()) {}

OS_Window::~OS_Window()
{
    UI_ReleaseMouse();
    std::erase(StackingOrder(), this);
}

void OS_Window::UI_CreateWindow(std::u16string const& title, OS_Window* owner, RectT<int> const& rect,
                                WindowStyle style)
{
    ConstructionGuard const guard(*this);
    mStyle = style;
    mOwner = style == WindowStyle::kChild ? nullptr : owner;
    UI_SetPeer(windowsystem::MakeWindow(*this, style, title, mOwner.Get()));
    RaiseInStackingOrder();

    if (GetWindowPeer())
        UI_SetGlobalStructureRect(rect);
    else
        UI_SetLocalRect(rect);
}

void OS_Window::UI_AttachWindow(PlatformWindow* window)
{
    ConstructionGuard const guard(*this);
    mStyle = WindowStyle::kApplication;
    UI_SetPeer(windowsystem::AttachWindow(*this, window));
    RaiseInStackingOrder();
    GetWindowPeer()->ReportState();
}

std::unique_ptr<NativePeer> OS_Window::UI_DetachOSWindow()
{
    UI_ReleaseMouse();
    UI_Show(false);
    std::erase(StackingOrder(), this);
    return UI_SetPeer(nullptr);
}

bool OS_Window::UI_IsTopLevel() const
{
    return UI_GetPeer() && UI_GetPeer()->IsTopLevel();
}

WindowPeer* OS_Window::GetWindowPeer() const
{
    return UI_GetPeer() ? UI_GetPeer()->AsWindow() : nullptr;
}

void OS_Window::SetOwner(OS_Window* owner)
{
    for (OS_Window const* above = owner; above; above = above->GetOwner())
    {
        if (above == this)
            return;
    }

    mOwner = owner;
    if (WindowPeer* const peer = GetWindowPeer())
        peer->SetOwner(owner ? owner->UI_GetPeer() : nullptr);
}

// Placement

RectT<int> OS_Window::UI_GetGlobalStructureRect() const
{
    WindowPeer const* const peer = GetWindowPeer();
    return peer ? peer->GetStructureRect() : UI_GetGlobalRect();
}

void OS_Window::UI_SetGlobalStructureRect(RectT<int> const& rect)
{
    auto const held = HoldNode(this);
    if (WindowPeer* const peer = GetWindowPeer())
        peer->SetStructureRect(KeptOnAMonitor(rect));
    else
        UI_SetLocalRect(UI_GetParentNode() ? UI_GetParentNode()->UI_GlobalToLocal(rect) : rect);
}

void OS_Window::UI_Move(PointT<int> const& origin)
{
    UI_SetGlobalStructureRect({origin, UI_GetGlobalStructureRect().Size()});
}

int OS_Window::UI_GetMenuBarHeight() const
{
    WindowPeer const* const peer = GetWindowPeer();
    return peer ? peer->GetMenuBarHeight() : 0;
}

WindowPlacement OS_Window::UI_GetPlacement() const
{
    WindowPeer const* const peer = GetWindowPeer();
    return peer ? peer->GetPlacement() : WindowPlacement();
}

void OS_Window::UI_SetPlacement(WindowPlacement const& placement)
{
    auto const held = HoldNode(this);
    if (WindowPeer* const peer = GetWindowPeer())
    {
        peer->SetPlacement({placement.state, KeptOnAMonitor(placement.normalRect)});
        UI_Show(placement.state != ShowState::kHidden);
    }
}

bool OS_Window::UI_IsMaximized() const
{
    WindowPeer const* const peer = GetWindowPeer();
    return peer && peer->IsMaximized();
}

bool OS_Window::UI_IsSettling() const
{
    WindowPeer const* const peer = GetWindowPeer();
    return peer && peer->IsSettling();
}

bool OS_Window::UI_IsMinimized() const
{
    return UI_GetPlacement().state == ShowState::kMinimized;
}

void OS_Window::UI_Minimize(bool minimize)
{
    if (WindowPeer* const peer = GetWindowPeer())
        peer->SetMinimized(minimize);
}

// Activation and capture

void OS_Window::UI_Activate()
{
    if (auto* const root = dynamic_cast<OS_Window*>(UI_GetRootNode()))
        FocusTracker::Get().Activate(*root, WindowActivation::kActivated);
}

bool OS_Window::UI_IsActive() const
{
    return FocusTracker::Get().GetActiveWindow() == UI_GetRootNode();
}

void OS_Window::UI_SetOpacity(float opacity)
{
    mOpacity = opacity;
    if (NativePeer* const peer = UI_GetPeer())
        peer->SetOpacity(opacity);
}

void OS_Window::UI_CaptureMouse()
{
    PointerDispatcher::Get().CaptureMouse(*this);
}

void OS_Window::UI_ReleaseMouse()
{
    if (UI_HasMouseCapture())
        PointerDispatcher::Get().ReleaseMouse();
}

bool OS_Window::UI_HasMouseCapture() const
{
    return PointerDispatcher::Get().GetCaptureWindow() == this;
}

// Scale

float OS_Window::GetRecommendedScaleFactor() const
{
    return mDPISelectionType == DPISelectionType::kUnscaled ? 1 : UI_NodeManager::Get().GetScaleFactor();
}

void OS_Window::UI_SetDPISelectionType(DPISelectionType type)
{
    if (std::exchange(mDPISelectionType, type) != type)
        UI_UpdateScaleFactor();
}

void OS_Window::UI_UpdateScaleFactor()
{
    auto const updateBelow = [](auto const& self, UI_Node const& node) -> void {
        for (auto const& child : Children(node.GetChildren()))
        {
            if (auto* const window = dynamic_cast<OS_Window*>(child.get()))
                window->UI_UpdateScaleFactor();
            else
                self(self, *child);
        }
    };
    // The inner windows first, so that this one lays out views that already have their new sizes.
    updateBelow(updateBelow, *this);

    float const scale = GetRecommendedScaleFactor();
    if (float const oldScale = std::exchange(mScale, scale); oldScale != scale)
        UI_ScaleChanged(scale, oldScale, UI_GetLocalRect(/*inParent=*/true));
}

void OS_Window::UI_ScaleChanged(float, float, RectT<int> const&)
{
    UI_Invalidate();
}

// Notices

void OS_Window::UI_HandleOSEvent(OS_Event* event)
{
    if (OS_EventFunction const function = UI_GetClientOSEventFunc())
        function(event);
}

void OS_Window::UI_RequestClose()
{
    if (UI_Container* const container = UI_GetParentContainer())
        container->ChildRequestRemove(this);
    else
        UI_Show(false);
}

void OS_Window::UI_DuringClose()
{
    UI_DetachOSWindow();
}

void OS_Window::UI_SetParent(UI_Container* parent)
{
    // The host's window is the host's to hide.
    if (!parent && UI_GetParentContainer() && UI_IsTopLevel() && mStyle != WindowStyle::kApplication)
        UI_Show(false);

    UI_Node::UI_SetParent(parent);
    if (parent && mScale != GetRecommendedScaleFactor())
        UI_UpdateScaleFactor();
}

void OS_Window::UI_NodeChanged(NodeChange change)
{
    WindowPeer* const peer = GetWindowPeer();
    if (!peer || change == NodeChange::kMoved)
        return;

    mInterim = change == NodeChange::kBecameInterim;
    peer->SetTransparentForInput(mInterim);
}

void OS_Window::UI_VisibilityChanged(bool visible)
{
    if (!UI_IsTopLevel())
        return;
    if (visible)
        RaiseInStackingOrder();
    else
        PointerDispatcher::Get().WindowHidden(*this);
    FocusTracker::Get().WindowVisibilityChanged(*this, visible);
}

// All windows

void OS_Window::RaiseInStackingOrder()
{
    if (!UI_IsTopLevel())
        return;
    std::erase(StackingOrder(), this);
    StackingOrder().push_back(this);
}

OS_Window* OS_Window::UI_GetWindowFromPoint(PointT<int> const& point)
{
    for (auto const& window : UI_EnumerateAllWindows())
    {
        bool const isSolid = window->UI_IsShown() && !window->mInterim && window->mStyle != WindowStyle::kOverlay;
        if (isSolid && !window->UI_IsMinimized() && window->UI_GetGlobalStructureRect().Contains(point))
            return windowsystem::IsCoveredByOtherWindow(*window, point) ? nullptr : window.get();
    }
    return nullptr;
}

std::vector<intrusive_ptr<OS_Window>> OS_Window::UI_EnumerateAllWindows()
{
    std::vector<intrusive_ptr<OS_Window>> windows;
    for (auto window = StackingOrder().rbegin(); window != StackingOrder().rend(); ++window)
    {
        if (HoldNode(*window))
            windows.emplace_back(*window);
    }
    std::ranges::stable_sort(windows, std::greater(), [](auto const& window) { return StackingLevel(*window); });
    return windows;
}

std::vector<intrusive_ptr<OS_Window>> OS_Window::UI_FindAllWindowsMatchingID(std::string_view nodeID)
{
    auto windows = UI_EnumerateAllWindows();
    std::erase_if(windows, [nodeID](auto const& window) { return window->UI_GetNodeID() != nodeID; });
    return windows;
}

} // namespace kivui::ui
