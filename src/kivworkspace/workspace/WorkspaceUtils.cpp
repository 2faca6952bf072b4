#include <kivworkspace/workspace/WorkspaceUtils.h>

#include <kivworkspace/panelgroups/WorkspaceFrameUtils.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>

#include <boost/thread/lock_types.hpp>
#include <boost/thread/recursive_mutex.hpp>

#include <algorithm>

namespace kivworkspace::workspace::WorkspaceUtils {

using namespace kivui::ui;
using TabList = TopLevelWindow::TabList;

namespace {

/// Keeps the walks of different threads apart. Recursive, since a visitor may call any of the functions here.
[[nodiscard]] boost::unique_lock<boost::recursive_mutex> LockTabs()
{
    // Never destroyed, so that static destructors may still walk.
    static auto* const mutex = new boost::recursive_mutex;
    return boost::unique_lock(*mutex);
}

/// Tells the host, for as long as it lives, that no panel should be created.
class [[nodiscard]] NoPanelCreation
{
public:
    explicit NoPanelCreation(Workspace& workspace) : mWorkspace(workspace)
    {
        mWorkspace.SetCreateTabPanelAssertionMode(true);
    }
    ~NoPanelCreation() { mWorkspace.SetCreateTabPanelAssertionMode(false); }

    NoPanelCreation(NoPanelCreation const&) = delete;
    NoPanelCreation& operator=(NoPanelCreation const&) = delete;

private:
    Workspace& mWorkspace;
};

void AppendTabs(TopLevelWindow const& window, TabList& tabs)
{
    for (auto const& frame : window.GetFrames())
        std::ranges::move(frame->GetTabPanels(), std::back_inserter(tabs));
}

void AppendTabs(Workspace const& workspace, TabList& tabs)
{
    for (auto const& window : workspace.GetTopLevelWindows())
        AppendTabs(*window, tabs);
}

/// The open tabs of a window or of a workspace, in walk order.
template <typename Scope>
TabList TabsOf(Scope const& scope)
{
    TabList tabs;
    AppendTabs(scope, tabs);
    return tabs;
}

template <typename Scope, typename Predicate>
TabPanel* FindTab(Scope const& scope, Predicate const& matches)
{
    for (auto const& panel : TabsOf(scope))
    {
        if (matches(*panel))
            return panel.get();
    }
    return nullptr;
}

int IndexOf(TabPanel const& panel)
{
    unsigned int index = 0;
    panel.GetTabIndex(&index);
    return static_cast<int>(index);
}

template <typename Scope>
TabPanel* FindByNodeID(Scope const& scope, std::string const& nodeID)
{
    auto const lock = LockTabs();
    if (nodeID.empty())
        return nullptr;
    return FindTab(scope, [&](TabPanel const& panel) { return panel.UI_GetNodeID() == nodeID; });
}

template <typename Scope>
TabPanel* FindFirstOfType(Scope const& scope, std::string const& tabType, int* index)
{
    TabPanel* found = FindTab(scope, [&](TabPanel const& panel) { return panel.GetTabType() == tabType; });
    if (found && index)
        *index = IndexOf(*found);
    return found;
}

template <typename Visitor>
bool Visit(Workspace const& workspace, Visitor& visitor)
{
    auto const lock = LockTabs();
    return std::ranges::all_of(TabsOf(workspace), [&](auto const& panel) {
        bool const closedMeanwhile = !TabbedFrameOf(panel.get());
        return closedMeanwhile || visitor.Visit(panel.get());
    });
}

TopLevelWindow* FindInAnyWorkspace(TopLevelWindow* (Workspace::*get)() const)
{
    for (auto const& native : OS_Window::UI_EnumerateAllWindows())
    {
        auto const* window = dynamic_cast<TopLevelWindow const*>(native.get());
        if (!window || !window->UI_GetParentContainer())
            continue;
        if (TopLevelWindow* found = (window->GetWorkspace()->*get)())
            return found;
    }
    return nullptr;
}

OS_Window* ModalWindowOr(OS_Window* fallback)
{
    for (auto const& window : OS_Window::UI_EnumerateAllWindows())
    {
        if (window->UI_IsShown() && window->UI_GetWindowStyle() == WindowStyle::kDialog)
            return window.get();
    }
    return fallback;
}

/// `key` is a tab type, or a hidden panel.
template <typename Key>
WorkspaceFrame* FindFrameWithClosedTab(TopLevelWindow const& window, Key const& key)
{
    for (auto const& frame : window.GetFrames())
    {
        if (frame->CanReanimateTab(key))
            return frame.get();
    }
    return nullptr;
}

template <typename Key>
bool ReanimateInWindow(TopLevelWindow& window, Key const& key)
{
    if (WorkspaceFrame* frame = FindFrameWithClosedTab(window, key))
        return frame->ReanimateTab(key);
    return window.ReanimateFrame(key);
}

/// Prefers a group that is on screen to one that would have to come back, whichever windows they are in.
bool ReanimateInOpenWindows(Workspace& workspace, std::string const& tabType)
{
    intrusive_ptr<TopLevelWindow> withPlaceholder;
    for (auto const& window : workspace.GetTopLevelWindows())
    {
        if (WorkspaceFrame* frame = FindFrameWithClosedTab(*window, tabType))
        {
            window->RestoreMaximizedFrame();
            return frame->ReanimateTab(tabType);
        }
        if (window->CanReanimateFrame(tabType))
            withPlaceholder = window;
    }
    return withPlaceholder && withPlaceholder->ReanimateFrame(tabType);
}

/// The window in which another group, maximized, covers this one; null when there is none.
TopLevelWindow* WindowThatCovers(WorkspaceFrame const& frame)
{
    TopLevelWindow* window = frame.GetTopLevelWindow();
    WorkspaceFrame const* maximized = window ? window->GetMaximizedFrame() : nullptr;
    return maximized && maximized != &frame ? window : nullptr;
}

void BringForward(Workspace& workspace, WorkspaceFrame& frame, TabPanel& panel)
{
    frame.BringTabToFront(&panel);
    workspace.SetFocusedTabPanel(&panel);
}

void ToggleOpenTab(Workspace& workspace, WorkspaceFrame& frame, TabPanel& panel, bool focusFirst)
{
    if (frame.GetFrontTabPanel() != &panel)
        BringForward(workspace, frame, panel);
    else if (focusFirst && workspace.GetFocusedTabPanel() != &panel)
        workspace.SetFocusedTabPanel(&panel);
    else
        workspace.RemoveTab(&frame, &panel, /*cacheData=*/true, /*allowObliterate=*/true);
}

} // namespace

bool VisitEachTab(Workspace const& workspace, TabVisitor& visitor)
{
    return Visit(workspace, visitor);
}

bool VisitEachTab(Workspace const& workspace, ConstTabVisitor& visitor)
{
    return Visit(workspace, visitor);
}

TabPanel* FindTabFromTabPanelID(Workspace const& workspace, unsigned int id)
{
    auto const lock = LockTabs();
    return FindTab(workspace, [&](TabPanel const& panel) { return panel.GetID() == id; });
}

TabPanel* FindTabFromID(TopLevelWindow const& window, std::string const& nodeID)
{
    return FindByNodeID(window, nodeID);
}

TabPanel* FindTabFromID(Workspace const& workspace, std::string const& nodeID)
{
    return FindByNodeID(workspace, nodeID);
}

TopLevelWindow* FindTopLevelWindowFromID(Workspace const& workspace, std::string const& nodeID)
{
    auto const lock = LockTabs();
    for (auto const& window : workspace.GetTopLevelWindows())
    {
        if (!nodeID.empty() && window->UI_GetNodeID() == nodeID)
            return window.get();
    }
    return nullptr;
}

TabPanel* FindFirstTabOfType(Workspace const& workspace, std::string const& tabType, int* index)
{
    auto const lock = LockTabs();
    return FindFirstOfType(workspace, tabType, index);
}

TabPanel* FindFirstTabOfTypeInWindow(TopLevelWindow const& window, std::string const& tabType, int* index)
{
    return FindFirstOfType(window, tabType, index);
}

void FindAllTabsOfType(Workspace const& workspace, std::string const& tabType, std::vector<TabPanel*>& panels,
                       std::vector<int>* indexes)
{
    auto const lock = LockTabs();
    for (auto const& window : workspace.GetTopLevelWindows())
        FindAllTabsOfTypeInWindow(*window, tabType, panels, indexes);
}

void FindAllTabsOfTypeInWindow(TopLevelWindow const& window, std::string const& tabType, std::vector<TabPanel*>& panels,
                               std::vector<int>* indexes)
{
    for (auto const& panel : TabsOf(window))
    {
        if (panel->GetTabType() != tabType)
            continue;
        panels.push_back(panel.get());
        if (indexes)
            indexes->push_back(IndexOf(*panel));
    }
}

TopLevelWindow* FindMainTopLevelWindow()
{
    return FindInAnyWorkspace(&Workspace::GetMainTopLevelWindow);
}

TopLevelWindow* FindMainTouchTopLevelWindow()
{
    if (TopLevelWindow* window = FindInAnyWorkspace(&Workspace::GetMainTouchTopLevelWindow))
        return window;
    TopLevelWindow* main = FindMainTopLevelWindow();
    return main && main->IsTouchTopLevelWindow() ? main : nullptr;
}

NativePeer* GetModalDialogParent()
{
    OS_Window const* parent = GetModalDialogParentNode();
    return parent ? parent->UI_GetPeer() : nullptr;
}

OS_Window* GetModalDialogParentNode()
{
    return ModalWindowOr(FindMainTopLevelWindow());
}

OS_Window* GetTouchModalDialogParentNode()
{
    return ModalWindowOr(FindMainTouchTopLevelWindow());
}

bool TabIsShownInTLW(TopLevelWindow const& window, TabPanel const& panel, bool& frontmost, bool considerMaximized)
{
    WorkspaceFrame const* frame = TabbedFrameOf(&panel);
    bool const shown = frame && frame->GetTopLevelWindow() == &window && window.GetLayoutManager() &&
                       !(considerMaximized && WindowThatCovers(*frame));
    frontmost = shown && frame->GetFrontTabPanel() == &panel;
    return shown;
}

bool TabIsShown(Workspace const& workspace, std::string const& tabType, bool& frontmost)
{
    auto const lock = LockTabs();
    frontmost = false;
    return std::ranges::any_of(workspace.GetTopLevelWindows(), [&](auto const& window) {
        TabPanel const* panel = FindFirstTabOfTypeInWindow(*window, tabType);
        return panel && TabIsShownInTLW(*window, *panel, frontmost, /*considerMaximized=*/true);
    });
}

bool TabIsShown(Workspace const& workspace, intrusive_ptr<TabPanel> const& panel, bool& frontmost)
{
    frontmost = false;
    return panel && std::ranges::any_of(workspace.GetTopLevelWindows(), [&](auto const& window) {
               return TabIsShownInTLW(*window, *panel, frontmost, /*considerMaximized=*/true);
           });
}

void ToggleTabState(Workspace& workspace, std::string const& tabType, bool focusFirst)
{
    auto const lock = LockTabs();
    TabPanel* panel = FindFirstTabOfType(workspace, tabType);
    if (!panel)
    {
        if (!ReanimateInOpenWindows(workspace, tabType) && !workspace.ReanimateWindow(tabType))
            workspace.NewTabInNewWindow(tabType);
        return;
    }

    WorkspaceFrame& frame = *TabbedFrameOf(panel);
    TopLevelWindow* covering = WindowThatCovers(frame);
    if (!covering)
        return ToggleOpenTab(workspace, frame, *panel, focusFirst);

    covering->RestoreMaximizedFrame();
    if (frame.GetFrontTabPanel() != panel)
        BringForward(workspace, frame, *panel);
}

void ToggleTabState(Workspace& workspace, intrusive_ptr<TabPanel> const& panel, bool focusFirst)
{
    NoPanelCreation const assertion(workspace);
    auto const lock = LockTabs();
    if (!panel)
        return;

    if (WorkspaceFrame* frame = TabbedFrameOf(panel.get()))
    {
        if (TopLevelWindow* covering = WindowThatCovers(*frame))
            return covering->RestoreMaximizedFrame();
        return ToggleOpenTab(workspace, *frame, *panel, focusFirst);
    }

    bool const inBorder = panel->GetFrame() != nullptr;
    if (inBorder)
        return;

    for (auto const& window : workspace.GetTopLevelWindows())
    {
        if (ReanimateInWindow(*window, panel))
            return;
    }
    if (!workspace.ReanimateWindow(panel))
        workspace.AddTopLevelWindow(/*interim=*/false, nullptr)->CreateRootFrame(panel, /*show=*/true);
}

void ToggleToolbarTabState(Workspace& workspace, std::string const& tabType)
{
    auto const lock = LockTabs();
    TopLevelWindow* main = workspace.GetMainTopLevelWindow();
    if (main && main->HasStaticElement(InsertionType::kTop))
        return main->RemoveStaticElement(InsertionType::kTop, /*relayout=*/true);

    for (auto const& window : workspace.GetTopLevelWindows())
    {
        if (TabPanel* panel = FindFirstTabOfTypeInWindow(*window, tabType))
            return ToggleOpenTab(workspace, *TabbedFrameOf(panel), *panel, /*focusFirst=*/false);
        if (ReanimateInWindow(*window, tabType))
            return;
    }
    if (!workspace.ReanimateWindow(tabType) && main)
        main->SetStaticElement(tabType, InsertionType::kTop, /*relayout=*/true);
}

void ToggleStatusbarTabState(Workspace& workspace, std::string const& tabType)
{
    auto const lock = LockTabs();
    TopLevelWindow* main = workspace.GetMainTopLevelWindow();
    if (!main)
        return;

    if (main->HasStaticElement(InsertionType::kBottom))
        main->RemoveStaticElement(InsertionType::kBottom, /*relayout=*/true);
    else
        main->SetStaticElement(tabType, InsertionType::kBottom, /*relayout=*/true);
}

TabPanel* CreateOrReanimateTab(Workspace& workspace, std::string const& tabType)
{
    auto const lock = LockTabs();
    for (auto const& window : workspace.GetTopLevelWindows())
    {
        if (ReanimateInWindow(*window, tabType))
            return FindFirstTabOfTypeInWindow(*window, tabType);
    }
    if (workspace.ReanimateWindow(tabType))
        return FindFirstTabOfType(workspace, tabType);

    intrusive_ptr<WorkspaceFrame> const frame = workspace.NewTabInNewWindow(tabType);
    return frame ? frame->GetFrontTabPanel() : nullptr;
}

void CloseTab(Workspace& workspace, intrusive_ptr<TabPanel> const& panel)
{
    NoPanelCreation const assertion(workspace);
    auto const lock = LockTabs();
    if (WorkspaceFrame* frame = TabbedFrameOf(panel.get()))
        workspace.RemoveTab(frame, panel.get(), /*cacheData=*/true, /*allowObliterate=*/true);
}

bool ChangeFocusTabPanel(Workspace& workspace, bool forward)
{
    TabList tabs = TabsOf(workspace);
    if (tabs.empty())
        return false;
    if (!forward)
        std::ranges::reverse(tabs);

    auto next = std::find(tabs.begin(), tabs.end(), workspace.GetFocusedTabPanel());
    if (next == tabs.end() || ++next == tabs.end())
        next = tabs.begin();
    workspace.SetFocusedTabPanel(next->get());
    return true;
}

RectT<float> CalculateChildRect(kivui::ui::UI_Node const* node)
{
    if (!node || node->ChildCount() == 0)
        return {};

    RectT<float> bounds = node->ChildGet(0)->UI_GetLocalRectF(/*inParent=*/true);
    for (auto const& child : node->GetChildren())
    {
        if (child->UI_IsShown())
            bounds = Union(bounds, child->UI_GetLocalRectF(/*inParent=*/true));
    }
    return bounds;
}

bool CanHaveMaximizedFrame(TopLevelWindow const* window)
{
    return window && window->GetFrameCount() > 1;
}

bool ToggleThisFrameMaximizationState(Workspace& workspace, WorkspaceFrame* frame)
{
    TopLevelWindow* window = frame ? frame->GetTopLevelWindow() : nullptr;
    if (!CanHaveMaximizedFrame(window))
        return false;

    if (window->GetMaximizedFrame())
    {
        window->RestoreMaximizedFrame();
    }
    else
    {
        window->GetLayoutManager()->SetMaximizedFrame(frame->GetLMFrame());
        workspace.SetFocusedTabPanel(frame->GetFrontTabPanel());
    }
    return true;
}

bool ToggleFrameMaximizationState(Workspace& workspace)
{
    PointT<int> const pointer = UI_NodeManager::Get().GetPointerPosition();
    auto const* window = dynamic_cast<TopLevelWindow const*>(workspace.GetTopLevelWindowFromPos(pointer));
    return window && ToggleThisFrameMaximizationState(workspace, window->GetFrameFromPos(pointer));
}

} // namespace kivworkspace::workspace::WorkspaceUtils
