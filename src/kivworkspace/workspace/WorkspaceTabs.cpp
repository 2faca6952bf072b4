// Opening, focusing and closing tabs, and closing windows and bringing them back.

#include <kivworkspace/workspace/Workspace.h>

#include <kivworkspace/panelgroups/WorkspaceFrameUtils.h>
#include <kivworkspace/savedworkspaces/WindowReanimateData.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>

#include <kivcore/utility/ScopeExit.h>
#include <kivui/ui/Casts.h>

#include <algorithm>

namespace kivworkspace::workspace {

using namespace kivui::ui;
using kivcore::utility::MakeRef;
using kivcore::utility::ScopedValue;
using kivcore::utility::ScopeExit;

namespace {

// Null both when there is no main window and when it takes no tabs; callers then fall back to a
// floating window.
TopLevelWindow* MainWindowForNewTabs(Workspace const& workspace)
{
    TopLevelWindow* window = workspace.GetMainTopLevelWindow();
    return window && window->AcceptsTabs() ? window : nullptr;
}

/// Opens a panel where there is no group to put it in or beside.
intrusive_ptr<WorkspaceFrame> NewTabAsRoot(Workspace& workspace, std::string const& tabType)
{
    if (TopLevelWindow* window = MainWindowForNewTabs(workspace))
        return window->CreateRootFrame(tabType, /*show=*/true, /*sizeToPreferred=*/true);
    // The new window is interim only when there is no main window at all. If one exists but
    // accepts no tabs, the floating window is an ordinary one.
    return workspace.NewTabInNewWindow(tabType, /*interim=*/!workspace.GetMainTopLevelWindow());
}

/// The group in which the user works, or else the main window's first.
WorkspaceFrame* FrameForNewTabs(Workspace const& workspace)
{
    // The focused panel counts only if it sits in a tabbed group; otherwise the main window's root
    // group is used, which is null while that window is empty.
    if (WorkspaceFrame* frame = TabbedFrameOf(workspace.GetFocusedTabPanel()))
        return frame;
    TopLevelWindow const* window = MainWindowForNewTabs(workspace);
    return window ? window->GetRootFrame() : nullptr;
}

} // namespace

intrusive_ptr<WorkspaceFrame> Workspace::NewTabInNewWindow(std::string const& tabType, bool interim)
{
    // An unknown type is turned away before a window is made for it.
    if (!FindCreator(tabType))
        return nullptr;

    intrusive_ptr<TopLevelWindow> const window = AddTopLevelWindow(interim, nullptr);
    // Runs after the return value has been computed. If no root group came out of it, the window
    // just added is removed again, without a record, so that it cannot be brought back empty.
    ScopeExit const removeIfEmpty([&] {
        if (!window->GetRootFrame())
            RemoveWindow(window.get(), /*keepData=*/false);
    });
    return window->CreateRootFrame(tabType, /*show=*/true, /*sizeToPreferred=*/true);
}

void Workspace::NewTabInFocused(std::string const& tabType)
{
    if (WorkspaceFrame* frame = FrameForNewTabs(*this))
        frame->AddTab(tabType, /*focus=*/true);
    else
        NewTabAsRoot(*this, tabType);
}

intrusive_ptr<WorkspaceFrame> Workspace::NewFrameInFocused(std::string const& tabType, InsertionType insertion)
{
    WorkspaceFrame* frame = FrameForNewTabs(*this);
    // A group that belongs to no window has nothing to be split in, so that case also opens the
    // tab as a root.
    if (TopLevelWindow* window = frame ? frame->GetTopLevelWindow() : nullptr)
        return window->AddTabbedFrame(frame, tabType, insertion);
    return NewTabAsRoot(*this, tabType);
}

bool Workspace::RemoveTab(WorkspaceFrame* frame, TabPanel* panel, bool cacheData, bool allowObliterate)
{
    // The panel must really be in the given group, as the index found here is used on that group
    // by the other overload.
    unsigned int index = 0;
    if (!frame || TabbedFrameOf(panel) != frame || !panel->GetTabIndex(&index))
        return false;
    return RemoveTab(frame, static_cast<int>(index), cacheData, allowObliterate);
}

bool Workspace::RemoveTab(WorkspaceFrame* frame, int index, bool cacheData, bool allowObliterate)
{
    // Keeps the group alive to the end, through the host's hook and the removal of the group from
    // its window.
    intrusive_ptr<WorkspaceFrame> const heldFrame(frame);
    intrusive_ptr<TabPanel> panel = frame && index >= 0 ? frame->GetTabPanel(index) : nullptr;
    if (!panel)
        return false;

    CancelDrag();
    // Read before the panel is detached, because RemoveEmptyFrame needs to know whether the user
    // was working here.
    bool const hadFocus = frame->UI_HasKeyboardFocus();

    if (allowObliterate && panel->ObliterateWhenClosed())
    {
        NotifyObliterating(panel.get());
        // Obliterating can only narrow the caller's wish: data is cached if the caller asked for
        // it and the panel also saves its state.
        cacheData = cacheData && panel->SaveStateWhenObliterated();
    }

    // The host has had its say, and may have moved or closed tabs.
    unsigned int presentIndex = 0;
    // The index passed in may be out of date by now, so it is looked up afresh. If the panel has
    // left this group there is nothing more to close, and the answer is still true.
    if (panel->GetFrame() != frame || !panel->GetTabIndex(&presentIndex))
        return true;

    // Must come before the detaching, while the panel is still in the group whose data is cached.
    if (cacheData)
        frame->CacheTabData(panel, panel->HideWhenClosed());
    frame->DetachTabPanel(presentIndex);
    panel.reset();

    if (frame->GetTabCount() == 0)
        RemoveEmptyFrame(*frame, hadFocus);
    return true;
}

void Workspace::RemoveEmptyFrame(WorkspaceFrame& frame, bool hadFocus)
{
    intrusive_ptr<TopLevelWindow> window = frame.GetTopLevelWindow();
    if (!window)
        return;

    window->RemoveFrame(&frame, /*keep=*/frame.HasRemovedTabProxy() || frame.HasHiddenTabs());

    bool const windowIsEmpty = !window->GetRootFrame();
    if (windowIsEmpty && !window->IsMain())
    {
        RemoveWindow(window.get(), /*keepData=*/window->HasReanimatableFrames());
        // The floating window is gone, so the focus is looked for in the main window instead.
        window = GetMainTopLevelWindow();
    }

    WorkspaceFrame const* root = window ? window->GetRootFrame() : nullptr;
    // The focus moves if the group had it, or if a whole floating window was emptied, even one
    // without the focus. An emptied main window has no root and is left alone.
    if (root && (hadFocus || windowIsEmpty))
        SetFocusedTabPanel(root->GetFrontTabPanel());
}

void Workspace::RemoveWindow(TopLevelWindow* window, bool keepData)
{
    // ChildRequestRemove has no parameter for this, so the choice travels through the member for
    // the length of the call. Removals requested directly use the member's usual value, true.
    ScopedValue const keep(mKeepRemovedWindowData, keepData);
    ChildRequestRemove(window);
}

bool Workspace::ChildRequestRemove(intrusive_ptr<UI_Node> child)
{
    auto* window = dynamic_cast<TopLevelWindow*>(child.get());
    if (!window)
        return false;

    // Closing a window's last tab asks for the window's removal again.
    bool const isClosing = std::ranges::count(mClosingWindows, window) != 0;
    // True here means there is no objection, not that a window was removed. Without the isClosing
    // test, closing the last tab below would start the same removal a second time.
    if (window->IsMain() || isClosing || !window->UI_GetParentContainer())
        return true;

    // Every group is asked before anything is touched, so one refusal leaves the window as it was.
    if (!std::ranges::all_of(window->GetFrames(), [](auto const& frame) { return frame->AllowFrameClose(); }))
        return false;

    mClosingWindows.push_back(window);
    // Closings nest, with the inner one finishing first, so the last entry is always this window.
    ScopeExit const closed([this] { mClosingWindows.pop_back(); });

    CancelDrag();
    bool const hadFocus = window->UI_HasKeyboardFocus();
    // Has to precede the closing of tabs, since it depends on the window's last used panel, which
    // may be among those closed.
    if (mKeepRemovedWindowData)
        DropRecordsSupersededBy(*window);

    // Panels that are obliterated on closing go first, so the record made next covers only what
    // remains. The record in turn must be made before ReleaseContents empties the window.
    window->RemoveTabPanels(/*onlyObliterating=*/true);
    if (mKeepRemovedWindowData && (window->GetRootFrame() || window->HasReanimatableFrames()))
        mRemovedWindows.push_back(MakeRef<WindowReanimateData>(window));

    OS_Workspace::ChildRequestRemove(child);
    window->ReleaseContents();
    // hadFocus was read while the window was still in place; the focus is handed on only if
    // nothing else has picked it up meanwhile.
    if (hadFocus && !GetFocusedTabPanel())
        SetFocusedTabPanel(GetLastTouchedTabPanel());
    return true;
}

/// Of the closed windows that knew a tab type, only the one in which it was used last is worth bringing back.
void Workspace::DropRecordsSupersededBy(TopLevelWindow const& window)
{
    // If the last used panel is of type "A", every record that could bring back an "A" is dropped,
    // whatever else it holds. A window without such a panel drops none.
    if (TabPanel const* panel = window.GetLastTouchedTabPanel())
        std::erase_if(mRemovedWindows, [&](auto const& record) { return record->CanReanimate(panel->GetTabType()); });
}

void Workspace::RemoveTabPanels()
{
    ScopedLayoutSuspension const suspension(*this);
    for (auto const& window : GetTopLevelWindows())
    {
        window->RemoveTabPanels(/*onlyObliterating=*/false);
        if (!window->IsMain())
            window->UI_Show(false);
    }
    // Cleared last, so that a record added while the tabs were closing does not survive either.
    ClearRemovedWindowData();
}

void Workspace::DestroyTabPanels()
{
    ScopedLayoutSuspension const suspension(*this);
    for (auto const& window : GetTopLevelWindows())
        window->DestroyTabPanels();
    ClearRemovedWindowData();
}

bool Workspace::CanReanimateWindow(std::string const& tabType) const
{
    return std::ranges::any_of(mRemovedWindows, [&](auto const& record) { return record->CanReanimate(tabType); });
}

bool Workspace::CanReanimateWindow(intrusive_ptr<TabPanel> const& panel) const
{
    return std::ranges::any_of(mRemovedWindows, [&](auto const& record) { return record->CanReanimate(panel); });
}

template <typename Key>
bool Workspace::ReanimateWindowWith(Key const& key)
{
    // Walks a copy, because reanimating may change the list. A record that fails stays and the
    // next is tried; a successful one is erased by value, not by position.
    for (auto const& record : std::vector(mRemovedWindows))
    {
        if (record->CanReanimate(key) && record->Reanimate(*this, key))
        {
            std::erase(mRemovedWindows, record);
            return true;
        }
    }
    return false;
}

bool Workspace::ReanimateWindow(std::string const& tabType)
{
    return FindCreator(tabType) && ReanimateWindowWith(tabType);
}

bool Workspace::ReanimateWindow(intrusive_ptr<TabPanel> const& panel)
{
    return ReanimateWindowWith(panel);
}

TabPanel* Workspace::GetFocusedTabPanel() const
{
    // The focus usually rests on some control inside a panel, so the search climbs from there. It
    // gives null when the focus is outside every panel.
    return FindSelfOrAncestor<TabPanel>(UI_Node::UI_GetKeyboardFocusLeafNode());
}

void Workspace::SetFocusedTabPanel(TabPanel* panel)
{
    // Activating a window and moving the focus both lead back here.
    if (!panel || mSettingFocus)
        return;
    ScopedValue const guard(mSettingFocus, true);
    intrusive_ptr<TabPanel> const held(panel);

    // Read before the tab is brought forward, which may itself move the focus. A panel that
    // already had it is only brought to the front, and its window is not activated.
    bool const hadFocus = panel->UI_HasKeyboardFocus();
    if (WorkspaceFrame* frame = TabbedFrameOf(panel))
        frame->BringTabToFront(panel);
    if (hadFocus || GetFocusedTabPanel() == panel)
        return;

    WorkspaceFrameBase const* frame = panel->GetFrame();
    // The window is activated first and told not to focus its front panel, as the next step places
    // the focus itself.
    if (TopLevelWindow* window = frame ? frame->GetTopLevelWindow() : nullptr)
        window->Activate(/*focusFront=*/false);
    panel->UI_GainKeyboardFocus(FocusChangeReason::kProgram);
}

void Workspace::TabPanelGainedFocus(TabPanel* panel)
{
    OnTabPanelGainedFocus(panel);
}

TabPanel* Workspace::GetLastTouchedTabPanel() const
{
    TabPanel* last = nullptr;
    for (auto const& window : GetTopLevelWindows())
    {
        TabPanel* panel = window->GetLastTouchedTabPanel();
        // On equal stamps the earlier window wins: with 4, 9 and 9 the second window's panel is
        // returned. Null if no window has one.
        if (panel && (!last || panel->GetTimeStamp() > last->GetTimeStamp()))
            last = panel;
    }
    return last;
}

TabPanel* Workspace::GetTabPanelFromPos(PointT<int> const& screenPoint) const
{
    // Narrows from window to group to panel, and a miss at any stage gives null.
    auto const* window = dynamic_cast<TopLevelWindow const*>(GetTopLevelWindowFromPos(screenPoint));
    WorkspaceFrame const* frame = window ? window->GetFrameFromPos(screenPoint) : nullptr;
    return frame ? frame->GetTabPanelFromPos(screenPoint) : nullptr;
}

} // namespace kivworkspace::workspace
