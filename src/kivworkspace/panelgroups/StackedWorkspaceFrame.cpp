// The stacked group's sections: adding, removing, ordering, opening and closing them.

#include <kivworkspace/panelgroups/StackedWorkspaceFrame.h>

#include <kivworkspace/panelgroups/TabPanelContainer.h>
#include <kivworkspace/panelgroups/stacked/FrameChild.h>
#include <kivworkspace/panelgroups/stacked/StackedPanelScrollArea.h>
#include <kivworkspace/panelgroups/stacked/StackedViews.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>

#include <kivui/controls/tabwell/UI_TabWell.h>
#include <kivui/ui/Casts.h>

namespace kivworkspace::workspace {

using kivcore::utility::MakeRef;
using kivui::controls::TabItemAction;
using kivui::controls::UI_TabWell;
using kivui::ui::GetChild;

namespace {

// Positions of the frame's three direct children. They must match the order in which the
// constructor adds them, since the getters below pick a child by position and type.
constexpr std::size_t kSectionsChild = 0;
constexpr std::size_t kEmptyRegionChild = 1;
constexpr std::size_t kScrollAreaChild = 2;

/// Where an index points after the element at `from` has moved to `to`.
unsigned int FollowMove(unsigned int index, unsigned int from, unsigned int to)
{
    // Moving 1 to 3 sends 1 to 3, 2 to 1 and 3 to 2, while 0 and 4 stay put.
    if (index == from)
        return to;
    if (from < index && index <= to)
        return index - 1;
    // The opposite direction: moving 3 to 1 sends 1 to 2 and 2 to 3.
    if (to <= index && index < from)
        return index + 1;
    return index;
}

} // namespace

// A state below 8 is taken as given, so 5 means stacked with small tabs. From 8 upwards all three
// flags are set. The base is told to create no children because this class builds its own set. The
// window must not be null: its layout manager is used in the body.
StackedWorkspaceFrame::StackedWorkspaceFrame(TopLevelWindow* window, RectT<int> const& rect, StackedViewState state)
    : WorkspaceFrame(window, rect, /*createChildren=*/false,
                     state.GetValue() < kDefaultStackedView ? state : StackedViewState(kAllStackedViewFlags))
{
    ConstructionGuard const guard(*this);
    UI_SetNodeID("StackedWorkspaceFrame");

    for (intrusive_ptr<UI_Node> const& child :
         Children{MakeRef<FrameChildContainer>(), MakeRef<StackedPanelEmptyRegion>(this),
                  MakeRef<StackedPanelScrollArea>(this)})
    {
        child->UI_Show(true);
        ChildPushBack(child);
    }
    SetSizeAndPos(window->GetLayoutManager()->ConstructFrameZones(rect));
    HookWindow(window);
}

StackedWorkspaceFrame::~StackedWorkspaceFrame()
{
    // Done in this destructor, while the members of this class still exist.
    ExpireWeakRefs();
}

FrameChildContainer* StackedWorkspaceFrame::GetFrameChildContainer() const
{
    return GetChild<FrameChildContainer>(*this, kSectionsChild);
}

StackedPanelEmptyRegion* StackedWorkspaceFrame::GetEmptyView() const
{
    return GetChild<StackedPanelEmptyRegion>(*this, kEmptyRegionChild);
}

StackedPanelScrollArea* StackedWorkspaceFrame::GetScrollArea() const
{
    return GetChild<StackedPanelScrollArea>(*this, kScrollAreaChild);
}

kivui::controls::UI_ScrollBar* StackedWorkspaceFrame::GetScrollBar() const
{
    return GetScrollArea()->GetScrollBar();
}

FrameChild& StackedWorkspaceFrame::GetSection(unsigned int index) const
{
    return *GetFrameChildContainer()->GetFrameChild(index);
}

FrameChild* StackedWorkspaceFrame::FindSection(TabPanel const* panel) const
{
    // The index is only a landing place for the search; a null panel or one from another group
    // gives null.
    unsigned int index = 0;
    return panel && GetTabPanelIndex(*panel, index) ? &GetSection(index) : nullptr;
}

TabPanelContainer* StackedWorkspaceFrame::GetTabPanelContainer(unsigned int index) const
{
    return GetSection(index).GetTabPanelContainer();
}

UI_TabWell* StackedWorkspaceFrame::GetTabWell(unsigned int index) const
{
    return GetSection(index).GetTabWell();
}

UI_TabWell* StackedWorkspaceFrame::GetTabWell() const
{
    // The test is needed because the front index is 0 for an empty group, and GetSection raises
    // for an index without a section.
    return GetTabCount() > 0 ? GetTabWell(GetFrontTabIndex()) : nullptr;
}

UI_TabWell* StackedWorkspaceFrame::GetTabWell(TabPanel const& panel) const
{
    FrameChild const* const section = FindSection(&panel);
    return section ? section->GetTabWell() : nullptr;
}

unsigned int StackedWorkspaceFrame::GetTabCount() const
{
    // The container's children are the only record of the tabs, so count and order cannot drift
    // apart from the sections.
    return static_cast<unsigned int>(GetFrameChildContainer()->ChildCount());
}

TabPanel* StackedWorkspaceFrame::GetTabPanel(unsigned int index) const
{
    return index < GetTabCount() ? GetSectionTabPanel(GetSection(index)) : nullptr;
}

TabPanel* StackedWorkspaceFrame::GetSectionTabPanel(FrameChild const& section)
{
    return section.GetTabPanel();
}

bool StackedWorkspaceFrame::GetTabPanelIndex(TabPanel const& panel, unsigned int& index) const
{
    // The caller's variable is the loop counter. After a miss it holds 0, which may well name a
    // real section, so callers must look at the returned flag.
    for (index = 0; index < GetTabCount(); ++index)
    {
        if (GetTabPanel(index) == &panel)
            return true;
    }
    index = 0;
    return false;
}

StackedWorkspaceFrame::Children const& StackedWorkspaceFrame::GetFirstSectionPanels() const
{
    // In an empty group the section container's own child list stands in. It is empty too, so
    // begin and end are equal and come from the same list.
    return GetTabCount() > 0 ? GetTabPanelContainer(0)->GetChildren() : GetFrameChildContainer()->GetChildren();
}

StackedWorkspaceFrame::Children::const_iterator StackedWorkspaceFrame::VisibleTabsBegin() const
{
    return GetFirstSectionPanels().begin();
}

StackedWorkspaceFrame::Children::const_iterator StackedWorkspaceFrame::VisibleTabsEnd() const
{
    return GetFirstSectionPanels().end();
}

void StackedWorkspaceFrame::AddTab(intrusive_ptr<TabPanel> panel, unsigned int index, bool focus)
{
    // An index past the end means append: with three sections, 9 becomes 3.
    index = std::min(index, GetTabCount());

    auto const section = MakeRef<FrameChild>(this, GetTabActionCallback());
    // A section's header holds a single tab, at position 0, whatever the section's place in the
    // column.
    AddTabToWell(*section->GetTabWell(), 0, *panel);
    panel->UI_Show(false);
    panel->SetFrame(this);
    section->GetTabPanelContainer()->ChildPushBack(panel);
    section->UI_Show(true);
    // The section goes in only once it has its header tab and its panel, so that a lookup by index
    // never meets a half-built one.
    GetFrameChildContainer()->ChildInsert(index, section);

    UpdateForTabContainerChanges();
    FinishAddingTab(*panel, index, focus, /*stacked=*/true);
}

intrusive_ptr<TabPanel> StackedWorkspaceFrame::DetachTabPanel(unsigned int index)
{
    // This reference keeps the panel alive after its container lets go of it, and is handed to the
    // caller at the end.
    intrusive_ptr<TabPanel> panel = GetTabPanel(index);
    if (!panel)
        return nullptr;

    bool const hadFocus = TakeLeaveOf(*panel);
    // Read before the removal, because GetFrontTabIndex limits its answer to the current number of
    // sections.
    unsigned int const front = GetFrontTabIndex();
    GetTabPanelContainer(index)->ChildRemove(panel.get());
    GetFrameChildContainer()->ChildRemoveAt(index);
    // Keeps the same section in front, or picks a neighbour if the front one went. With four
    // sections and 2 in front, removing 0 gives 1, and removing 2 leaves 2, the section that
    // followed. With 3 in front, removing 3 gives 2. A removal behind the front one changes
    // nothing.
    if (front >= index && GetTabCount() > 0)
        SetFrontTabIndex(std::min(front > index ? front - 1 : front, GetTabCount() - 1));

    UpdateForTabContainerChanges();
    // Focus moves on after the layout is up to date. If that was the last section, the front panel
    // is null and null is passed on.
    if (hadFocus)
        GetWorkspace()->SetFocusedTabPanel(GetFrontTabPanel());
    return panel;
}

void StackedWorkspaceFrame::MoveTabPanel(unsigned int from, unsigned int to)
{
    if (from >= GetTabCount() || to >= GetTabCount())
        return;

    // Worked out from the old order, before the move. The field is written directly because the
    // same section stays in front and no header has to change.
    mFrontIndex = FollowMove(GetFrontTabIndex(), from, to);
    GetFrameChildContainer()->ChildMove(from, to);
    UpdateForTabContainerChanges();
}

unsigned int StackedWorkspaceFrame::GetFrontTabIndex() const
{
    // The stored index may be too large after a removal, so it is limited on reading.
    return GetTabCount() > 0 ? std::min(mFrontIndex, GetTabCount() - 1) : 0;
}

TabPanel* StackedWorkspaceFrame::GetFrontTabPanel() const
{
    return GetTabPanel(GetFrontTabIndex());
}

void StackedWorkspaceFrame::SetFrontTabIndex(unsigned int index)
{
    if (index >= GetTabCount())
        return;

    for (unsigned int other = 0; other < GetTabCount(); ++other)
    {
        // Outside solo mode an open section keeps its header marked, so several headers can be
        // frontmost at the same time. Closed ones lose the mark, and in solo mode so do all the
        // others.
        if (other != index && (IsStackedSolo() || !GetStackedTabIsOpen(other)))
            GetTabWell(other)->SetFrontmost(UI_TabWell::kNoTab);
    }
    // Stored before the header is marked, so code reached from the header's notification already
    // reads the new front section.
    mFrontIndex = index;
    GetTabWell(index)->SetFrontmost(0);
}

void StackedWorkspaceFrame::BringTabToFront(unsigned int index)
{
    if (index >= GetTabCount())
        return;

    BringTabToFront_NoToggle(index);
    GetSection(index).Open();
}

void StackedWorkspaceFrame::BringTabToFront_NoToggle(unsigned int index)
{
    SetFrontTabIndex(index);
    // The front index is read again instead of using the argument: SetFrontTabIndex ignores an
    // index out of range, and then the section that is still in front is the one to spare.
    if (IsStackedSolo())
        CloseAllChildrenExcept(static_cast<int>(GetFrontTabIndex()));
}

bool StackedWorkspaceFrame::GetStackedTabIsOpen(unsigned int index) const
{
    return GetSection(index).IsOpen();
}

void StackedWorkspaceFrame::SetStackedTabIsOpen(unsigned int index, bool open)
{
    GetSection(index).SetOpen(open);
}

void StackedWorkspaceFrame::ToggleAllChildren(bool open)
{
    // Despite the name, each section is set to the given state, not flipped.
    for (unsigned int index = 0; index < GetTabCount(); ++index)
        SetStackedTabIsOpen(index, open);
}

void StackedWorkspaceFrame::CloseAllChildrenExcept(int index)
{
    for (unsigned int other = 0; other < GetTabCount(); ++other)
    {
        // The comparison is signed, so -1 matches no section and asks every one of them to close.
        if (static_cast<int>(other) != index)
            GetSection(other).Close();
    }
}

unsigned int StackedWorkspaceFrame::GetStackedTabClientHeight(unsigned int index) const
{
    return static_cast<unsigned int>(std::as_const(GetSection(index)).GetClientHeight());
}

void StackedWorkspaceFrame::SetStackedTabClientHeight(unsigned int index, unsigned int height)
{
    // Limited while still unsigned, so a huge saved value cannot turn negative in the conversion
    // to int.
    GetSection(index).SetClientHeight(static_cast<int>(std::min<unsigned int>(height, FrameChild::kMaxClientHeight)),
                                      /*notify=*/false);
}

bool StackedWorkspaceFrame::InvalidateTabPanelDimensions(TabPanel const* panel, bool recompute)
{
    FrameChild* const section = FindSection(panel);
    if (!section)
        return false;

    // A successful search proves that the panel is not null. A negative preferred height counts as
    // 0.
    if (recompute)
        section->SetClientHeight(std::max(0, panel->GetDimension(TabPanelDimension::kPreferredHeight)),
                                 /*notify=*/true);
    else
        section->ResetClientHeight();
    return true;
}

void StackedWorkspaceFrame::UpdateViewForStackedFrame()
{
    // Solo may just have been switched on while several sections were open; bringing the front one
    // forward closes the rest before the layout.
    if (IsStackedSolo())
        BringTabToFront(GetFrontTabIndex());
    UpdateLayout();
}

void StackedWorkspaceFrame::HandleTabItemAction(TabItemAction action, unsigned int index, RectT<int> const* rect)
{
    // Holds the frame until the function returns, as an action may close the last panel and
    // release the group.
    auto const self = kivui::ui::HoldNode(this);
    TabPanel* const panel = GetTabPanel(index);
    if (!panel)
        return;

    switch (action)
    {
    // Another section coming to the front does not close this one, so the panel merely gives up
    // the keyboard.
    case TabItemAction::kLeftFront:
        return panel->UI_LoseKeyboardFocus();
    case TabItemAction::kContextMenu:
        if (rect)
            DoTabMenu(static_cast<int>(index), /*atPoint=*/true, *rect);
        return;
    case TabItemAction::kBecameFront:
        // A closed section's header can be marked as frontmost without the panel being activated;
        // for an open one the base class takes over.
        if (!GetStackedTabIsOpen(index))
            return;
        [[fallthrough]];
    default:
        return WorkspaceFrame::HandleTabItemAction(action, index, rect);
    }
}

bool StackedWorkspaceFrame::DoFlyoutMenuCommand(int /*index*/, unsigned int command)
{
    bool const known = command == kStackPanelSmall_id || command == kStackPanelSolo_id;
    if (known)
    {
        // Either command flips its own flag for the whole group, which is why the tab index is
        // ignored. Other commands yield false.
        StackedViewComponentFlag const flag = command == kStackPanelSolo_id ? kSolo : kSmallTabs;
        SetStackedViewComponentState(flag, !GetStackedViewComponentState(flag));
    }
    UpdateViewForStackedFrame();
    return known;
}

void StackedWorkspaceFrame::UI_SetParent(kivui::ui::UI_Container* parent)
{
    WorkspaceFrame::UI_SetParent(parent);
    // The base call comes first so that the window looked up here is the new one. Without a window
    // the old hook is just dropped.
    HookWindow(GetTopLevelWindow());
}

void StackedWorkspaceFrame::HookWindow(TopLevelWindow* window)
{
    // Clearing first stops events from the previous window, and prevents double delivery if the
    // window is the same. The callback binds a bare pointer to this frame, so the connection is
    // kept in a member and not left to the window alone.
    mWindowHook.Clear();
    if (window)
        window->UI_AddCustomPreMouseEventFunction(
            ConnectSlot(mWindowHook, std::bind_front(&StackedWorkspaceFrame::StackedWindowMouseEventCallback, this)));
}

bool StackedWorkspaceFrame::StackedWindowMouseEventCallback(UI_Node* node, kivui::ui::MouseEvent const& event,
                                                            bool& handled)
{
    handled = false;
    // Other mouse events, and wheel events over nodes outside this group, go on untouched.
    if (!event.IsWheelOrScroll() || !UI_IsOrContains(node))
        return false;

    auto const self = kivui::ui::HoldNode(this);
    kivui::ui::MouseEvent offered = event;
    // Climbs from the node under the pointer towards this frame, which is not asked itself, and
    // stops at the first node that handles the event. Each node is held while asked, since its
    // handler may take it out of the tree.
    for (intrusive_ptr<UI_Node> asked = node; asked && asked != this && !handled; asked = asked->UI_GetParentNode())
    {
        // Converted afresh from the global position of the original event, so no rounding or
        // offset from a previous node carries over.
        offered.SetPosition(asked->UI_GlobalToLocalF(event.GetGlobalPosition()));
        // A disabled node is passed over, but its parents still get their turn.
        handled = !asked->UI_IsDisabled() && asked->UI_DoMouseEvent(node, offered);
    }
    return handled;
}

} // namespace kivworkspace::workspace
