/*
 * Implements what application panels have in common: their tie to a group, their tab's name and
 * colour, saved state, sizes, visibility and focus. Setters store the new value first and then
 * tell the group, but only once the panel has a tab there. What closing means is asked of the
 * workspace by tab type. Showing or focusing a panel gives it a fresh time stamp, by which the
 * most recently used one is found.
 */
#include <kivworkspace/workspace/TabPanel.h>

#include <kivworkspace/panelgroups/StackedWorkspaceFrame.h>
#include <kivworkspace/panelgroups/WorkspaceFrameUtils.h>
#include <kivworkspace/workspace/Workspace.h>

#include <kivcore/proplist/PropList.h>
#include <kivui/controls/tabwell/UI_TabWell.h>
#include <kivui/ui/Casts.h>

#include <limits>

namespace kivworkspace::workspace {

using namespace kivui::ui;
using kivcore::proplist::PropList;

namespace {

constexpr int kDefaultMinimumPanelHeight = 1;
constexpr int kDefaultMinimumPanelWidth = 10;
constexpr int kDefaultPreferredPanelExtent = 100;

} // namespace

// The workspace must not be null, since it supplies the ID. The group may be: the panel then
// starts with an empty rectangle and a time stamp of 0, which ranks it behind panels that have
// been used.
TabPanel::TabPanel(Workspace* workspace, WorkspaceFrameBase* frame, bool wantsFocus, std::string tabType,
                   std::u16string const& name, OS_EventFunction eventFunction, bool createWindow, bool keptFlag)
    : OS_TabPanel(frame, frame ? frame->GetTabPanelRect() : RectT<int>(), createWindow),
      mWorkspace(workspace),
      mFrame(frame),
      mID(workspace->NewUniqueID()),
      mTabType(std::move(tabType)),
      mName(name),
      mWantsFocus(wantsFocus),
      mKeptFlag(keptFlag)
{
    ConstructionGuard const guard(*this);
    // Reads the member, because the parameter `tabType` has been moved from by now.
    UI_SetNodeID(mTabType);
    if (eventFunction)
        UI_SetClientOSEventFunc(eventFunction);
    if (frame)
    {
        UI_SetDPISelectionType(frame->UI_GetDPISelectionType());
        mTimeStamp = workspace->FreshTabTimeStamp();
    }
}

WorkspaceFrameBase* TabPanel::GetFrame() const
{
    return mFrame.Get();
}

// Only stores the group. Adding the tab and stamping the panel are up to the caller.
void TabPanel::SetFrame(WorkspaceFrameBase* frame)
{
    mFrame = frame;
}

/// A panel knows its group from birth, but has a tab there only once it has been added.
WorkspaceFrameBase* TabPanel::GetFrameShowingTab() const
{
    unsigned int index = 0;
    return GetTabIndex(&index) ? GetFrame() : nullptr;
}

// A panel without a group keeps its old stamp, so a closed one does not pass for recently used.
void TabPanel::Touch()
{
    if (GetFrame())
        mTimeStamp = mWorkspace->FreshTabTimeStamp();
}

void TabPanel::SetName(std::u16string const& name)
{
    if (name == mName)
        return;
    mName = name;
    if (auto* frame = GetFrameShowingTab())
        frame->TabPanelNameChanged(*this);
}

void TabPanel::SetLabel(std::u16string const& label)
{
    if (label == mLabel)
        return;
    mLabel = label;
    if (auto* frame = GetFrameShowingTab())
        frame->TabPanelLabelChanged(*this);
}

// Unlike a name or label, a colour is passed on even when it is unchanged.
void TabPanel::SetTabColor(quelm::ColorRGBA const& color)
{
    mTabColor = color;
    if (auto* frame = GetFrameShowingTab())
        frame->TabColorChanged(*this);
}

void TabPanel::SetLocked(bool locked)
{
    if (locked == mLocked)
        return;
    mLocked = locked;
    auto* frame = dynamic_cast<WorkspaceFrame*>(GetFrameShowingTab());
    // The flag is stored for any panel, but the group hears of it only if the panel is lockable.
    if (frame && IsLockable())
        frame->TabPanelLockedChanged(*this);
}

// This and the next two are asked anew on each call. The panel stores no answer, so a subclass
// that wants its own must override them.
bool TabPanel::HideWhenClosed() const
{
    return mWorkspace->TabTypeHidesWhenClosed(mTabType);
}

bool TabPanel::ObliterateWhenClosed() const
{
    return mWorkspace->TabTypeObliteratesWhenClosed(mTabType);
}

bool TabPanel::SaveStateWhenObliterated() const
{
    return mWorkspace->TabTypeSavesStateWhenObliterated(mTabType);
}

void TabPanel::SaveStateData(PropList* list)
{
    // The group's view state goes into the same list as the subclass's entries, so
    // `DoSaveStateData` must keep off this key. `LoadStateData` does not apply it.
    if (WorkspaceFrame const* frame = TabbedFrameOf(this))
        list->SetValue(kFrameViewFlagsKey, static_cast<int>(frame->GetStackedViewState().GetValue()));
    DoSaveStateData(list);
}

void TabPanel::LoadStateData(PropList* list)
{
    DoLoadStateData(list);
}

void TabPanel::GetSnapSizes(std::vector<PointT<int>>& sizes) const
{
    // Collected apart, so that only this panel's sizes are scaled and not those that the caller
    // already had in the list. At a scale of 2, 200 by 25 becomes 400 by 50, and a zero stays
    // zero.
    std::vector<PointT<int>> unscaled;
    DoGetSnapSizes(unscaled);

    PointT<float> const scale = UI_GetScaleMatrix().scale;
    for (PointT<int> const& size : unscaled)
        sizes.push_back(kivcore::geom::ToIntPoint({size.x * scale.x, size.y * scale.y}));
}

int TabPanel::GetDimension(TabPanelDimension dimension) const
{
    switch (dimension)
    {
    case TabPanelDimension::kHeightIsResizable:
        return 1;
    case TabPanelDimension::kMinimumHeight:
        return kDefaultMinimumPanelHeight;
    case TabPanelDimension::kMinimumWidth:
        return kDefaultMinimumPanelWidth;
    case TabPanelDimension::kMaximumHeight:
    case TabPanelDimension::kMaximumWidth:
        // Stands for no limit. Adding to it would overflow, so compare with it before doing sums.
        return std::numeric_limits<int>::max();
    default:
        // Serves the preferred height and the preferred width.
        return kDefaultPreferredPanelExtent;
    }
}

void TabPanel::InvalidateDimensions()
{
    if (auto* stack = dynamic_cast<StackedWorkspaceFrame*>(GetFrame()))
        stack->InvalidateTabPanelDimensions(this, /*recompute=*/true);
}

RectT<float> TabPanel::GetContentRect()
{
    return GetInverseScaledRect(UI_GetLocalRectF());
}

RectT<float> TabPanel::GetInverseScaledRect(RectT<float> const& rect) const
{
    RectT<float> unscaled = rect;
    UI_GetInverseScaleMatrix().TransformRect(unscaled);
    return unscaled;
}

bool TabPanel::GetTabIndex(unsigned int* index) const
{
    WorkspaceFrameBase const* frame = GetFrame();
    for (unsigned int i = 0; frame && i < frame->GetTabCount(); ++i)
    {
        if (frame->GetTabPanel(i) == this)
        {
            *index = i;
            return true;
        }
    }
    return false;
}

bool TabPanel::InStackedFrame() const
{
    return dynamic_cast<StackedWorkspaceFrame const*>(GetFrame()) != nullptr;
}

bool TabPanel::InStackedFrameOpenAndVisible() const
{
    auto const* stack = dynamic_cast<StackedWorkspaceFrame const*>(GetFrame());
    bool open = false;
    // The order matters: the call fills in `open`, which may be read only afterwards.
    return stack && stack->IsTabPanelVisible(this, &open) && open;
}

bool TabPanel::IsContentVisible() const
{
    WorkspaceFrameBase const* frame = GetFrame();
    if (!frame || !frame->IsFrameShown())
        return false;
    // In a stack several panels can show their content at once; elsewhere only the front one does.
    return InStackedFrame() ? InStackedFrameOpenAndVisible() : frame->GetFrontTabPanel() == this;
}

bool TabPanel::IsFrontmost() const
{
    WorkspaceFrame const* tabbed = TabbedFrameOf(this);
    // A panel in a group without tabs has nothing in front of it, so belonging to the group is
    // enough.
    if (!tabbed)
        return GetFrame() != nullptr;

    kivui::controls::UI_TabWell const* well = tabbed->GetTabWell(*this);
    return well && well->FrontmostIsValid() && tabbed->GetFrontTabPanel() == this;
}

bool TabPanel::IsFocused() const
{
    // The focus usually sits in a control inside the panel, so the search goes upwards from there
    // to the panel around it.
    return FindSelfOrAncestor<TabPanel>(UI_GetKeyboardFocusLeafNode()) == this;
}

void TabPanel::UI_Show(bool show)
{
    OS_TabPanel::UI_Show(show);
    // Being shown behind another panel does not count as use.
    if (show && IsFrontmost())
        Touch();
}

bool TabPanel::UI_AreAllParentsVisible() const
{
    // A panel behind another one counts as hidden, even in a visible window.
    return OS_TabPanel::UI_AreAllParentsVisible() && IsFrontmost();
}

quelm::SupplierInterface const* TabPanel::UI_GetDrawSupplier() const
{
    return mWorkspace->GetDrawSupplier();
}

bool TabPanel::UI_DoMouseEvent(UI_Node* /*target*/, MouseEvent const& event)
{
    // Answers true only for a press that brings the focus here. Once the panel has it, presses
    // answer false.
    if (!event.IsAction(PointerEvent::Action::kPress) || !WantsFocus() || IsFocused())
        return false;
    mWorkspace->SetFocusedTabPanel(this);
    return true;
}

bool TabPanel::UI_DoMouseActivate()
{
    if (WantsFocus())
        mWorkspace->SetFocusedTabPanel(this);
    return true;
}

void TabPanel::UI_FocusChanged(FocusChangeReason reason)
{
    if (UI_HasKeyboardFocus())
    {
        // Stamped before the workspace is told, so that it already finds this panel to be the
        // latest.
        Touch();
        mWorkspace->TabPanelGainedFocus(this);
    }
    OS_TabPanel::UI_FocusChanged(reason);
}

} // namespace kivworkspace::workspace
