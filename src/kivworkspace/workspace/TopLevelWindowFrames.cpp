// Making, placing, finding and removing the tabbed and stacked groups of a window.

#include <kivworkspace/workspace/TopLevelWindow.h>

#include <kivworkspace/panelgroups/StackedWorkspaceFrame.h>
#include <kivworkspace/panelgroups/TablessWorkspaceFrame.h>
#include <kivworkspace/panelgroups/WorkspaceFrameUtils.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/Workspace.h>

#include <kivcore/utility/ScopeExit.h>
#include <kivui/ui/Casts.h>

#include <boost/range/adaptor/reversed.hpp>

#include <algorithm>

namespace kivworkspace::workspace {

using namespace kivui::ui;
using boost::adaptors::reverse;
using kivcore::utility::MakeRef;
using GroupingFocusChanges = UI_NodeManager::GroupingFocusChanges;

namespace {

// A group gets its real size when it is placed.
constexpr RectT<int> kEmptyFrameRect(0, 0, 100, 100);
constexpr RectT<int> kFilledFrameRect(0, 0, 1, 1);

/// A group's outermost pixels do not count as lying in it.
constexpr int kFrameHitInset = 1;

/// Where a would-be root goes in a window that has one already.
constexpr auto kBesideRoot = InsertionType::kRight;

// The group is only made here. Joining the window's children and entering the layout tree are
// separate steps that the callers further down take.
intrusive_ptr<WorkspaceFrame> MakeTabbedFrame(TopLevelWindow* window, RectT<int> const& rect, StackedViewState flags)
{
    return MakeRef<WorkspaceFrame>(window, rect, /*createChildren=*/true, flags);
}

} // namespace

intrusive_ptr<WorkspaceFrame> TopLevelWindow::CreateWorkspaceFrame(RectT<int> const& rect, StackedViewState flags)
{
    return MakeTabbedFrame(this, rect, flags);
}

intrusive_ptr<WorkspaceFrame> TopLevelWindow::CreateWorkspaceFrame(StackedViewState flags)
{
    return CreateWorkspaceFrame(kEmptyFrameRect, flags);
}

intrusive_ptr<WorkspaceFrame> TopLevelWindow::CreateWorkspaceFrame(TabList const& tabs, StackedViewState flags)
{
    auto frame = MakeTabbedFrame(this, kFilledFrameRect, flags);
    frame->AddTabs(tabs);
    return frame;
}

// A type that yields no panel adds no tab, so the group can come back empty; callers test
// GetTabCount() before they place it.
intrusive_ptr<WorkspaceFrame> TopLevelWindow::CreateWorkspaceFrame(std::vector<std::string> const& tabTypes)
{
    auto frame = MakeTabbedFrame(this, kFilledFrameRect, kSmallTabs);
    frame->AddTabs(tabTypes);
    return frame;
}

intrusive_ptr<WorkspaceFrame> TopLevelWindow::CreateWorkspaceFrame(intrusive_ptr<TabPanel> tab)
{
    return CreateWorkspaceFrame(TabList{std::move(tab)}, kSmallTabs);
}

intrusive_ptr<WorkspaceFrame> TopLevelWindow::CreateWorkspaceFrame(std::string const& tabType)
{
    auto frame = MakeTabbedFrame(this, kFilledFrameRect, kSmallTabs);
    frame->AddTab(tabType, /*focus=*/true);
    return frame;
}

intrusive_ptr<WorkspaceFrame> TopLevelWindow::CreateStackedWorkspaceFrame(RectT<int> const& rect,
                                                                          StackedViewState flags)
{
    return MakeRef<StackedWorkspaceFrame>(this, rect, flags);
}

intrusive_ptr<WorkspaceFrame> TopLevelWindow::CreateStackedWorkspaceFrame(StackedViewState flags)
{
    return CreateStackedWorkspaceFrame(kEmptyFrameRect, flags);
}

// kStacked alone picks the class. The whole set of flags is handed on either way, so the other
// view flags survive the choice.
intrusive_ptr<WorkspaceFrame> TopLevelWindow::CreateFrameOfKind(StackedViewState flags)
{
    return flags.Test(kStacked) ? CreateStackedWorkspaceFrame(flags) : CreateWorkspaceFrame(flags);
}

// The first group becomes the root and fills the window, whatever relative and type say; later
// ones are inserted on the side that type names. A relative that is null or no WorkspaceFrame
// gives AddFrame() no neighbour. The callers make the group a child of the window before they come
// here.
void TopLevelWindow::PlaceInTree(WorkspaceFrame& frame, WorkspaceFrameBase* relative, InsertionType type)
{
    // The drag ends before the tree changes, here and in the other methods that add, swap or
    // remove groups, so that none goes on over a layout that has moved under it.
    mWorkspace->CancelDrag();
    if (mLayoutManager->GetFrames().empty())
    {
        mLayoutManager->SetRootFrame(frame.GetLMFrame(), UI_GetLocalRect());
    }
    else
    {
        // A border's group lies outside the tree.
        auto* neighbour = dynamic_cast<WorkspaceFrame*>(relative);
        mLayoutManager->AddFrame(neighbour ? neighbour->GetLMFrame() : nullptr, type, frame.GetLMFrame());
    }
    UI_Invalidate();
}

// An existing root is not replaced: if the tree already holds groups, the new one goes in at
// kBesideRoot.
void TopLevelWindow::SetRootFrame(intrusive_ptr<WorkspaceFrame> frame, bool show)
{
    ChildPushBack(frame);
    PlaceInTree(*frame, nullptr, kBesideRoot);
    if (show)
        UI_Show(true);
}

// Here the empty group is placed first and its tab is made inside it, whereas the overload for
// several types fills the group before placing it. The result is null for an unknown type or when
// no panel comes out.
intrusive_ptr<WorkspaceFrame> TopLevelWindow::CreateRootFrame(std::string const& tabType, bool show,
                                                              bool sizeToPreferred)
{
    // An unknown type is turned away before anything is made, so the window stays as it was.
    if (!mWorkspace->FindCreator(tabType))
        return nullptr;

    // Declared ahead of the scope guard and so destroyed after it, which keeps the focus changes
    // of a removal within the same grouping.
    GroupingFocusChanges const grouping;
    intrusive_ptr<WorkspaceFrame> const frame = CreateWorkspaceFrame(kEmptyFrameRect, kSmallTabs);
    // The qualified name takes this class's own version even if a subclass overrides it. The
    // window is not shown yet, because the panel may still fail to appear.
    TopLevelWindow::SetRootFrame(frame, /*show=*/false);
    // The count is read on the way out, so this covers the early return below, an exception, and a
    // group that loses its tab later on. No placeholder is left behind, since nothing was closed
    // that could come back.
    kivcore::utility::ScopeExit const removeIfEmpty([&] {
        if (frame->GetTabCount() == 0)
            RemoveFrame(frame, /*keep=*/false);
    });

    TabPanel* panel = frame->AddTab(tabType, /*focus=*/true);
    if (!panel)
        return nullptr;

    if (sizeToPreferred)
        SizeToPreferred(*frame, *panel);
    if (show)
        UI_Show(true);
    return frame; // NOLINT(performance-no-automatic-move): the scope above still uses it.
}

// A snap size of (0, 0) means that there is no preference, and the window keeps its size.
// Otherwise the panel's present rectangle is fitted to the snap size and the window is sized
// around that. The panel must already sit in the placed group, as its global rectangle is the
// starting point.
void TopLevelWindow::SizeToPreferred(WorkspaceFrame& frame, TabPanel& panel)
{
    PointT<int> const snap = frame.GetLMFrame()->GetGreatestSnapSize();
    if (snap != PointT<int>())
        SetToGlobalTabSize(ResizedForSnapSize(panel.UI_GetGlobalRect(), frame, snap));
}

intrusive_ptr<WorkspaceFrame> TopLevelWindow::CreateRootFrame(intrusive_ptr<TabPanel> tab, bool show)
{
    return CreateRootFrame(TabList{std::move(tab)}, show, kSmallTabs);
}

// Types that give no panel are passed over, and the group is placed with the tabs that did come
// out. Only if there are none is the result null, and then the window has not been touched.
intrusive_ptr<WorkspaceFrame> TopLevelWindow::CreateRootFrame(std::vector<std::string> const& tabTypes, bool show)
{
    intrusive_ptr<WorkspaceFrame> frame = CreateWorkspaceFrame(tabTypes);
    if (frame->GetTabCount() == 0)
        return nullptr;
    TopLevelWindow::SetRootFrame(frame, show);
    return frame;
}

// The tabs go in after the group has become a child but before it enters the tree, so the layout
// first meets the group with its tabs.
intrusive_ptr<WorkspaceFrame> TopLevelWindow::CreateRootFrame(TabList const& tabs, bool show, StackedViewState flags)
{
    intrusive_ptr<WorkspaceFrame> frame = CreateFrameOfKind(flags);
    ChildPushBack(frame);
    frame->AddTabs(tabs);
    PlaceInTree(*frame, nullptr, kBesideRoot);
    if (show)
        UI_Show(true);
    return frame;
}

void TopLevelWindow::AddTabbedFrame(WorkspaceFrameBase* relative, intrusive_ptr<WorkspaceFrame> frame,
                                    InsertionType type)
{
    ChildPushBack(frame);
    PlaceInTree(*frame, relative, type);
}

// The group is filled before it is attached. On failure the local reference is the only thing to
// drop, and neither the children nor the tree have changed.
intrusive_ptr<WorkspaceFrame> TopLevelWindow::AddTabbedFrame(WorkspaceFrameBase* relative, std::string const& tabType,
                                                             InsertionType type)
{
    GroupingFocusChanges const grouping;
    intrusive_ptr<WorkspaceFrame> frame = CreateWorkspaceFrame(tabType);
    if (frame->GetTabCount() == 0)
        return nullptr;
    TopLevelWindow::AddTabbedFrame(relative, frame, type);
    return frame;
}

// Both kinds end up filled before placement. The front tab is also chosen before placement; a null
// front leaves the choice that AddTabs() made.
intrusive_ptr<WorkspaceFrame> TopLevelWindow::AddTabbedFrame(WorkspaceFrameBase* relative, TabList const& tabs,
                                                             TabPanel* front, InsertionType type,
                                                             StackedViewState flags)
{
    GroupingFocusChanges const grouping;
    intrusive_ptr<WorkspaceFrame> frame;
    if (flags.Test(kStacked))
    {
        frame = CreateStackedWorkspaceFrame(flags);
        frame->AddTabs(tabs);
    }
    else
    {
        frame = CreateWorkspaceFrame(tabs, flags);
    }

    ChildPushBack(frame);
    if (front)
        frame->BringTabToFront(front);
    PlaceInTree(*frame, relative, type);
    return frame;
}

// The group is looked up by address among the window's children, and one that is not there is
// ignored. With keep, the tree holds a placeholder in its position, and a group that still has
// hidden tabs is set aside whole for ReanimateFrame().
void TopLevelWindow::RemoveFrame(intrusive_ptr<OS_WorkspaceFrame> frame, bool keep)
{
    mWorkspace->CancelDrag();

    // This list holds references, so the group outlives ChildRemove() below and its predecessor
    // can still be found after the child list has changed.
    FrameList const frames = GetFrames();
    auto const found = std::ranges::find_if(frames, [&](auto const& child) { return child.get() == frame.get(); });
    if (found == frames.end())
        return;
    intrusive_ptr<WorkspaceFrame> const& group = *found;

    mLayoutManager->RemoveFrame(group->GetLMFrame(), /*leavePlaceholder=*/keep,
                                /*placeholderKeepsFrame=*/group->HasHiddenTabs());
    // mHiddenFrames takes a reference before the child is removed; without it the group and its
    // hidden tabs would go when the local references do.
    if (keep && group->HasHiddenTabs())
    {
        group->ShowFrame(false);
        AddHiddenFrame(group);
    }

    // Focus has to be read while the group is still in the window. With groups A, B and C,
    // removing a focused B gives the focus to A's front tab; removing A leaves the focus alone
    // here, as nothing comes before it.
    bool const hadFocus = group->UI_HasKeyboardFocus();
    ChildRemove(group.get());
    if (hadFocus && found != frames.begin())
        mWorkspace->SetFocusedTabPanel((*std::prev(found))->GetFrontTabPanel());
    UI_Invalidate();
}

void TopLevelWindow::RestoreMaximizedFrame()
{
    if (mLayoutManager && mLayoutManager->HasMaximizedFrame())
        mLayoutManager->SetMaximizedFrame(nullptr);
}

// A group cannot change its class, so a new one of the other kind takes over its tabs, its place
// in the tree and its focus. A null group, or one already of the wanted kind, is left as it is.
void TopLevelWindow::ToggleStackedFrame(bool stacked, WorkspaceFrame* frame)
{
    if (!frame || frame->IsStacked() == stacked)
        return;

    mWorkspace->CancelDrag();
    GroupingFocusChanges const grouping;
    // The caller passes a bare pointer, and ChildRemove() may drop the last other reference, so
    // the group is held until the end.
    intrusive_ptr<WorkspaceFrame> const old(frame);
    intrusive_ptr<TabPanel> const front = old->GetFrontTabPanel();

    StackedViewState flags = old->GetStackedViewState();
    // Both flags change together: stacking sets kStacked and kSolo, going back clears the two, and
    // the remaining flags carry over.
    flags.Set({kStacked, kSolo}, stacked);
    intrusive_ptr<WorkspaceFrame> const replacement =
        stacked ? intrusive_ptr<WorkspaceFrame>(MakeRef<StackedWorkspaceFrame>(this, kFilledFrameRect, flags))
                : MakeTabbedFrame(this, kFilledFrameRect, flags);

    // The replacement is filled and made a child before it is swapped in, and the old group leaves
    // only afterwards, so its place in the tree is never vacant.
    replacement->AddTabs(old.get());
    ChildPushBack(replacement);
    mLayoutManager->SwapFrame(old->GetLMFrame(), replacement->GetLMFrame());
    ChildRemove(old.get());
    mWorkspace->SetFocusedTabPanel(front.get());
}

// Takes over a ready-made tree with its groups; frames must be the groups whose layout frames hang
// in rootHolder. The maximized group and the static frames are undone first, while the old
// children still exist, and without a relayout, because the tree they belong to is about to go.
void TopLevelWindow::ResetRootFrame(std::unique_ptr<Splitter> rootHolder, FrameList const& frames)
{
    mWorkspace->CancelDrag();
    RestoreMaximizedFrame();
    for (auto const& bar : GetChildrenOfType<TablessWorkspaceFrame>(*this))
        UnregisterStaticFrame(*bar, /*relayout=*/false);

    mLayoutManager->SwapRoot(std::move(rootHolder));
    DeleteChildren();
    for (auto const& frame : frames)
    {
        ChildPushBack(frame);
        // These groups do not pass through PlaceInTree(), so each layout frame is tied to this
        // window's manager by hand.
        frame->GetLMFrame()->SetLayoutManager(mLayoutManager.get());
    }
}

TopLevelWindow::FrameList TopLevelWindow::GetFrames() const
{
    return GetChildrenOfType<WorkspaceFrame>(*this);
}

// The first shown group in child order wins. If none is shown, the last group is returned, so the
// result is null only when there are no groups. With A hidden and B and C shown it is B; with all
// three hidden it is C.
WorkspaceFrame* TopLevelWindow::GetRootFrame() const
{
    WorkspaceFrame* last = nullptr;
    for (auto const& child : GetChildren())
    {
        if (auto* frame = dynamic_cast<WorkspaceFrame*>(child.get()))
        {
            if (frame->UI_IsShown())
                return frame;
            last = frame;
        }
    }
    return last;
}

unsigned int TopLevelWindow::GetFrameCount() const
{
    return static_cast<unsigned int>(GetFrames().size());
}

// The index follows child order, so it shifts when a group before it is removed. An index past the
// end gives null.
WorkspaceFrame* TopLevelWindow::GetFrame(unsigned int index) const
{
    FrameList const frames = GetFrames();
    return index < frames.size() ? frames[index].get() : nullptr;
}

WorkspaceFrame* TopLevelWindow::GetFrameFromLMFrame(Frame const* frame) const
{
    for (auto const& group : GetFrames())
    {
        if (group->GetLMFrame() == frame)
            return group.get();
    }
    return nullptr;
}

// The inset leaves a seam between neighbours where neither is hit: a group 200 pixels wide answers
// on its inner 198 columns. Hidden groups are passed over.
WorkspaceFrame* TopLevelWindow::GetFrameFromPos(PointT<int> const& screenPoint) const
{
    for (auto const& frame : GetFrames())
    {
        RectT<int> const rect = frame->UI_LocalToGlobal(frame->GetFrameRect());
        if (frame->IsFrameShown() && rect.Deflated(kFrameHitInset, kFrameHitInset).Contains(screenPoint))
            return frame.get();
    }
    return nullptr;
}

// Null if nothing is maximized, if there is no layout manager, or if the maximized frame's host is
// not a WorkspaceFrame.
WorkspaceFrame* TopLevelWindow::GetMaximizedFrame() const
{
    Frame const* frame = mLayoutManager ? mLayoutManager->GetMaximizedFrame() : nullptr;
    return frame ? dynamic_cast<WorkspaceFrame*>(frame->GetHostInterface()) : nullptr;
}

// Only the front tab of each group competes, and a time stamp of 0 counts as never touched. Equal
// stamps go to the later group: with 0, 7 and 7 the third one wins.
TabPanel* TopLevelWindow::GetLastTouchedTabPanel() const
{
    TabPanel* last = nullptr;
    for (auto const& frame : GetFrames())
    {
        TabPanel* panel = frame->GetFrontTabPanel();
        bool const wasTouched = panel && panel->GetTimeStamp() != 0;
        if (wasTouched && (!last || panel->GetTimeStamp() >= last->GetTimeStamp()))
            last = panel;
    }
    return last;
}

void TopLevelWindow::RemoveTabPanels(bool onlyObliterating)
{
    // Removing the last tab may let go of the window, so it holds itself until both passes are
    // done.
    intrusive_ptr<TopLevelWindow> const self(this);
    FrameList const frames = GetFrames();

    // Every panel hears of the closing before the first one is removed, so a panel can still find
    // the others while it reacts. Both passes run over copied lists, as the reactions may change
    // the originals.
    for (auto const& frame : reverse(frames))
    {
        TabList const panels = frame->GetTabPanels();
        for (auto const& panel : reverse(panels))
            panel->NotifyTopLevelWindowIsClosing();
    }
    for (auto const& frame : reverse(frames))
        frame->RemoveAllTabs(onlyObliterating, WorkspaceFrame::kNoTab);
}

// Panels are detached, hidden tabs destroyed and the emptied groups removed without placeholders;
// groups set aside earlier go last. The loop over frames needs its own list because RemoveFrame()
// shortens the child list.
void TopLevelWindow::DestroyTabPanels()
{
    mWorkspace->CancelDrag();
    FrameList const frames = GetFrames();
    for (auto const& frame : reverse(frames))
    {
        // Index 0 is taken each time because the remaining tabs move up; the loop relies on every
        // call lowering the count.
        while (frame->GetTabCount() != 0)
            frame->DetachTabPanel(0);
        frame->DestroyHiddenTabs();
        RemoveFrame(frame, /*keep=*/false);
    }
    DestroyHiddenFrames();
}

} // namespace kivworkspace::workspace
