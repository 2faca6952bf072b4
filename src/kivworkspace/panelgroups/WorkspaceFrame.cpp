// The tabbed group's construction, stacked-view state, drawing, focus and mouse handling.

#include <kivworkspace/panelgroups/WorkspaceFrame.h>

#include <kivworkspace/panelgroups/TabPanelContainer.h>
#include <kivworkspace/panelgroups/WorkspaceFrameSkin.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>

#include <kivui/controls/tabwell/UI_TabWell.h>
#include <kivui/ui/Casts.h>
#include <quelm/Quelm.h>

namespace kivworkspace::workspace {

using kivcore::utility::MakeRef;
using kivui::controls::TabItemAction;
using kivui::controls::UI_TabWell;
using kivui::ui::ThemeColor;

namespace {

// `CreateChildren` must push the tab well first and the container second, as both are later looked
// up by these positions.
constexpr std::size_t kTabWellChild = 0;
constexpr std::size_t kContainerChild = 1;

// `plain` outranks `focused`, so a plain band does not show the focus. Each case has a theme
// colour to fall back on when there is no skin.
ThemeColor GetBandColorID(bool plain, bool focused)
{
    WorkspaceFrameSkin const* const skin = GetWorkspaceFrameSkin();
    if (plain)
        return skin ? skin->GetThirdBorderColorID() : ThemeColor::kFrameBorder;
    if (focused)
        return skin ? skin->GetSecondBorderColorID() : ThemeColor::kFocusBand;
    return skin ? skin->GetFirstBorderColorID() : ThemeColor::kUnfocusedBand;
}

} // namespace

// A state at or above `kDefaultStackedView` is replaced by small tabs. Without `createChildren`
// the group has neither children nor zones when the constructor ends, which is why later hooks
// check `ChildCount()` before they reach for the tab well.
WorkspaceFrame::WorkspaceFrame(TopLevelWindow* window, RectT<int> const& rect, bool createChildren,
                               StackedViewState state)
    : WorkspaceFrameBase(window, rect),
      mStackedViewState(state.GetValue() < kDefaultStackedView ? state : StackedViewState(kSmallTabs)),
      mTabActionCallback(ConnectSlot(mTabActionSlots, std::bind_front(&WorkspaceFrame::HandleTabItemAction, this)))
{
    ConstructionGuard const guard(*this);
    UI_SetNodeID("WorkspaceFrame");
    if (createChildren)
    {
        CreateChildren();
        WorkspaceFrame::SetSizeAndPos(window->GetLayoutManager()->ConstructFrameZones(rect));
    }
}

WorkspaceFrame::~WorkspaceFrame()
{
    DetachHiddenTabs();
}

void WorkspaceFrame::CreateChildren()
{
    auto const well = MakeRef<UI_TabWell>(mTabActionCallback, /*draggable=*/true);
    well->SetIsReorderable(true);
    well->SetTabMovedCallbackHandler(
        ConnectSlot(mTabMovedSlots, std::bind_front(&WorkspaceFrame::HandleTabItemMoved, this)));
    well->SetDisableScaling(true);
    well->UI_Show(true);
    ChildPushBack(well);

    auto const container = MakeRef<TabPanelContainer>();
    container->UI_Show(true);
    ChildPushBack(container);
}

UI_TabWell* WorkspaceFrame::GetTabWell() const
{
    return kivui::ui::GetChild<UI_TabWell>(*this, kTabWellChild);
}

UI_TabWell* WorkspaceFrame::GetTabWell(TabPanel const& /*panel*/) const
{
    // All panels share the one well, so the panel makes no difference here.
    return GetTabWell();
}

TabPanelContainer* WorkspaceFrame::GetTabPanelContainer(bool plain) const
{
    // `plain` is passed on as `noThrow`, for callers that can deal with a missing container.
    return kivui::ui::GetChild<TabPanelContainer>(*this, kContainerChild, /*noThrow=*/plain);
}

void* WorkspaceFrame::GetHostData()
{
    return this;
}

bool WorkspaceFrame::IsStacked() const
{
    return mStackedViewState.Test(kStacked);
}

bool WorkspaceFrame::IsStackedSolo() const
{
    return mStackedViewState.Test(kSolo);
}

bool WorkspaceFrame::IsStackedSmall() const
{
    return mStackedViewState.Test(kSmallTabs);
}

StackedViewState WorkspaceFrame::GetStackedViewState() const
{
    return mStackedViewState;
}

void WorkspaceFrame::SetStackedViewState(StackedViewState state, bool on)
{
    // Switching off clears all the flags, whatever `state` holds. Nothing is laid out or announced
    // here; `UpdateViewForStackedFrame` and `NotifiyStackedStateChanged` do that separately.
    mStackedViewState = on ? state : StackedViewState();
}

bool WorkspaceFrame::GetStackedViewComponentState(StackedViewComponentFlag flag) const
{
    return mStackedViewState.Test(flag);
}

void WorkspaceFrame::SetStackedViewComponentState(StackedViewComponentFlag flag, bool on)
{
    // Changes one flag and leaves the others, unlike `SetStackedViewState`.
    mStackedViewState.Set(flag, on);
}

void WorkspaceFrame::UpdateViewForStackedFrame()
{
    // The layout comes first, so that what is invalidated afterwards is the new arrangement.
    UpdateLayout();
    InvalidateView();
}

void WorkspaceFrame::NotifiyStackedStateChanged()
{
    for (intrusive_ptr<TabPanel> const& panel : GetTabPanels())
        panel->NotifyStackedStateChanged(IsStacked());
}

void WorkspaceFrame::InvalidateView()
{
    GetTabPanelContainer()->UI_DispatchNodeChange(kivui::ui::NodeChange::kMoved);
    UI_Invalidate();
}

void WorkspaceFrame::DrawBorders(quelm::Quelm* drawer, bool plain) const
{
    WorkspaceFrameBase::DrawBorders(drawer, plain);

    float const stroke = UI_TabWell::GetFrontmostFocusedStrokeSize();
    RectT<float> const panel = ToFloatRect(GetTabPanelRect());
    // Deflating by a negative stroke grows the rectangle. A panel at 10, 30 of 100 by 50 with a
    // stroke of 2 gives a band at 8, 28 of 104 by 54.
    RectT<float> const band = panel.Deflated(-stroke, -stroke);
    quelm::ColorRGBA const color = GetColor(GetBandColorID(plain, UI_HasKeyboardFocus()));

    // The tab well draws its own side of the band.
    if (GetTabPosition() == TabPosition::kTop)
        drawer->FillRect({band.x, band.y, stroke, band.height}, color);
    else
        drawer->FillRect({band.x, band.y, band.width, stroke}, color);
    // The right strip starts at the panel's right edge, and the bottom strip at its lower one. In
    // the example above they begin at x 110 and y 80, each 2 thick, and so end exactly at the
    // band's edge.
    drawer->FillRect({panel.Right(), band.y, stroke, band.height}, color);
    drawer->FillRect({band.x, panel.Bottom(), band.width, stroke}, color);
}

void WorkspaceFrame::UI_Draw(quelm::Quelm* drawer) const
{
    // The borders lie outside the tab well, so they must be drawn before the clip below is set.
    DrawBorders(drawer, /*plain=*/IsStacked());

    RectT<float> const well = ToFloatRect(GetTabWellRect());
    if (GetFrameRect().IsEmpty() || !drawer->NeedsPainting(well))
        return;

    quelm::Quelm::StateSaver const saver(*drawer);
    // Clipping keeps the base class's painting within the tab well. The saver puts the old clip
    // back on return.
    drawer->ClipRect(well);
    WorkspaceFrameBase::UI_Draw(drawer);
}

std::array<RectT<int>, FrameZones::kEdgeCount> WorkspaceFrame::GetBandedEdges() const
{
    int const inset = TabPanelInset();
    // The array is indexed by the `FrameZones` constants, so its order must match theirs.
    std::array edges{GetFrameZoneRect(FrameZones::kLeft), GetFrameZoneRect(FrameZones::kTop),
                     GetFrameZoneRect(FrameZones::kRight), GetFrameZoneRect(FrameZones::kBottom)};
    edges[FrameZones::kLeft].width += inset;
    edges[FrameZones::kTop].height += inset;
    // Edges grow inwards, over the band. With an inset of 3, a right zone that starts at 200 now
    // starts at 197 and keeps its outer side; the left and top zones simply get thicker.
    edges[FrameZones::kRight].SetLeft(edges[FrameZones::kRight].x - inset);
    edges[FrameZones::kBottom].SetTop(edges[FrameZones::kBottom].y - inset);
    return edges;
}

void WorkspaceFrame::UI_GetDrawSegments(std::vector<RectT<int>>& segments) const
{
    if (GetFrameRect().IsEmpty())
        return;

    auto edges = GetBandedEdges();
    auto const wellSide = GetTabPosition() == TabPosition::kTop ? FrameZones::kTop : FrameZones::kLeft;
    // On the tab well's side the widened edge is replaced by the plain zone joined with the whole
    // well, because the well covers the band there.
    edges[wellSide] = GetFrameZoneRect(wellSide) | GetTabWellRect();
    segments.insert(segments.end(), edges.begin(), edges.end());
}

void WorkspaceFrame::UI_FocusChanged(kivui::ui::FocusChangeReason reason)
{
    if (ChildCount() > 0)
    {
        GetTabWell()->InvalidateDueToFocusChange();

        // Only the band changes; invalidating the whole group would repaint the panel as well.
        for (RectT<int> const& edge : GetBandedEdges())
            UI_Invalidate(&edge);
    }
    WorkspaceFrameBase::UI_FocusChanged(reason);
}

void WorkspaceFrame::UI_GainKeyboardFocus(kivui::ui::FocusChangeReason reason)
{
    // Focus goes on to the front panel, and the group takes it itself only when it has none.
    if (TabPanel* const front = GetFrontTabPanel())
        front->UI_GainKeyboardFocus(reason);
    else
        WorkspaceFrameBase::UI_GainKeyboardFocus(reason);
}

void WorkspaceFrame::UI_ScaleChanged(float newScale, float oldScale, RectT<int> const& rect)
{
    // The base class handles the new scale before the layout below is made.
    WorkspaceFrameBase::UI_ScaleChanged(newScale, oldScale, rect);

    // The tab well's height follows the scale even where the zones stay as they are.
    if (ChildCount() > 0)
    {
        UpdateLayout();
        InvalidateView();
    }
}

bool WorkspaceFrame::UI_DoMouseEvent(UI_Node* target, kivui::ui::MouseEvent const& event)
{
    // Events aimed at a child are left to it; the group deals with those on its own surface, such
    // as the splitters.
    if (target != this)
        return false;

    // Ending or starting a drag may change the layout and release this group, so it is held until
    // the return.
    intrusive_ptr<WorkspaceFrame> const self(this);
    Workspace& workspace = *GetWorkspace();
    // Any event but a cancel ends a drag still under way, and ends it as completed, not as
    // cancelled.
    if (!event.IsAction(kivui::ui::PointerEvent::Action::kCancel))
        workspace.ReleaseTracker(/*cancel=*/false);

    TopLevelWindow* const window = GetTopLevelWindow();
    if (window && event.IsLeftButtonSingleDown())
    {
        PointT<int> const point = UI_LocalToGlobal(ToIntPoint(event.GetPosition()));
        // The splitter is looked up in the window's coordinates, while the tracker starts from the
        // global point.
        if (workspace.AcquireSplitterDragger(window, window->UI_GlobalToLocal(point)))
            workspace.BeginTracker(point);
    }
    // The event counts as handled while a tracker exists, which may be one that a cancel event
    // left running.
    return workspace.GetTracker() != nullptr;
}

} // namespace kivworkspace::workspace
