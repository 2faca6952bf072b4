// What a window does for the drags over it: edge zones, the overlay, following the pointer, grabbing splitters.

#include <kivworkspace/workspace/TopLevelWindow.h>

#include <kivworkspace/panelgroups/WorkspaceFrame.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/Workspace.h>
#include <kivworkspace/workspace/drag/DropZoneOverlayWindow.h>
#include <kivworkspace/workspace/drag/TabDragger.h>

#include <kivui/controls/tabwell/UI_TabWell.h>
#include <kivui/utility/MonitorInfo.h>

namespace kivworkspace::workspace {

using namespace kivui::ui;
using kivcore::utility::MakeRef;

namespace {

// How deep an edge strip is, in pixels; no scale factor is applied. The narrow depth serves hit
// tests, the wide one display.
struct EdgeDepth
{
    int narrow;
    int wide;
};

/// The top strip is the thinnest, since tabs lie right below it.
constexpr EdgeDepth kTopEdgeDepth{7, 12};
constexpr EdgeDepth kOtherEdgeDepth{11, 21};

/// How far the other three strips reach beyond the free area.
constexpr int kEdgeOverhang = 1;

constexpr float kDragWindowOpacity = 0.8f;

constexpr int kDefaultSplitterPenSize = 6;
constexpr int kDefaultSplitterTouchSize = 8;

// The pointer form of `any_cast` answers null instead of throwing when the stored type differs, so
// a setting that is not an `int` gives the fallback, just as a missing one does.
int ReadCustomSetting(char const* name, int fallback)
{
    CustomSettings const& settings = UI_NodeManager::Get().GetCustomSettingsManager();
    auto const found = settings.find(name);
    int const* value = found == settings.end() ? nullptr : boost::any_cast<int>(&found->second);
    return value ? *value : fallback;
}

/// In screen coordinates; empty when the group has no tab to hold it by.
RectT<int> GripperRect(WorkspaceFrame const& frame, bool wholeFrame)
{
    TabPanel const* front = frame.GetFrontTabPanel();
    kivui::controls::UI_TabWell const* well = front ? frame.GetTabWell(*front) : nullptr;
    if (!well)
        return {};
    if (wholeFrame)
        return well->GetFlyout()->GetGlobalGripperRect();

    // In a stack every panel has a well to itself.
    auto const* tab = well->GetTabItem(frame.IsStacked() ? 0 : frame.GetFrontTabIndex());
    return tab ? tab->GetGlobalGripperRect() : RectT<int>();
}

} // namespace

// The static is set on the first call and kept for the life of the process, so a custom setting
// has to be in place before then.
int GetSplitterPenSize()
{
    static int const size = ReadCustomSetting("WORKSPACE_SPLITTER_SIZE_PEN", kDefaultSplitterPenSize);
    return size;
}

int GetSplitterTouchSize()
{
    static int const size = ReadCustomSetting("WORKSPACE_SPLITTER_SIZE_TOUCH", kDefaultSplitterTouchSize);
    return size;
}

// For a free area at (100, 50) of 800 by 600, the narrow left strip is {99, 50, 11, 600} and the
// narrow bottom one starts at y = 650 + 1 - 11 = 640. A type that is not one of the four edges
// leaves `rect` as it was.
void TopLevelWindow::GetEdgeDropZoneRect(DropType type, RectT<int>& rect, bool narrow) const
{
    RectT<int> const area = UI_LocalToGlobal(GetFreeArea());
    EdgeDepth const depths = type == DropType::kTop ? kTopEdgeDepth : kOtherEdgeDepth;
    int const depth = narrow ? depths.narrow : depths.wide;

    switch (type)
    {
    case DropType::kTop:
        rect = {area.x, area.y, area.width, depth};
        break;
    case DropType::kLeft:
        rect = {area.x - kEdgeOverhang, area.y, depth, area.height};
        break;
    case DropType::kBottom:
        rect = {area.x, area.Bottom() + kEdgeOverhang - depth, area.width, depth};
        break;
    case DropType::kRight:
        rect = {area.Right() + kEdgeOverhang - depth, area.y, depth, area.height};
        break;
    default:
        break;
    }
}

RectT<int> TopLevelWindow::GetNarrowEdgeRect(DropType type) const
{
    RectT<int> rect;
    GetEdgeDropZoneRect(type, rect, /*narrow=*/true);
    return rect;
}

// Left is tried first and bottom last, so the left edge gets both its corners, the top edge the
// upper right one and the right edge the lower right one. A hit needs the narrow strip, but the
// caller receives the wide one.
DropType TopLevelWindow::GetEdgeDropZone(PointT<int> const& point, RectT<int>& rect,
                                         std::vector<PointT<int>>& polygon) const
{
    // The order settles who gets the corners.
    for (DropType const type : {DropType::kLeft, DropType::kTop, DropType::kRight, DropType::kBottom})
    {
        if (!GetNarrowEdgeRect(type).Contains(point))
            continue;
        GetEdgeDropZoneRect(type, rect, /*narrow=*/false);
        bool const upright = type == DropType::kLeft || type == DropType::kRight;
        // The depth passed on is the short side of the strip: 21 for left, right and bottom, 12
        // for the top.
        polygon = MakeSideTrapezoid(rect, type, upright ? rect.width : rect.height);
        return type;
    }
    return DropType::kNone;
}

// Four values are appended whatever the position. A group whose left side is that of the free area
// overlaps the left strip by 10, not 11, because one pixel hangs outside; the inset is then taken
// off. A group far from an edge gets a negative overlap, which becomes 0.
void TopLevelWindow::CalculateDropZoneExclusionsForEdges(RectT<int> const& frameRect,
                                                         std::vector<int>& exclusions) const
{
    for (int const overlap : {GetNarrowEdgeRect(DropType::kTop).Bottom() - frameRect.Top(),
                              GetNarrowEdgeRect(DropType::kLeft).Right() - frameRect.Left(),
                              frameRect.Bottom() - GetNarrowEdgeRect(DropType::kBottom).Top(),
                              frameRect.Right() - GetNarrowEdgeRect(DropType::kRight).Left()})
        exclusions.push_back(std::max(overlap - DropZoneOverlayWindow::kInset, 0));
}

/// Docking all that a window holds at its own edge would change nothing.
bool TopLevelWindow::OffersEdgesTo(TabDragger const& dragger) const
{
    return !dragger.EmptiesWindow(*this);
}

// The previous overlay goes first, so the window keeps one at most. An edge wins over the group
// below it; `target` has its turn when no edge is hit or when edges are not offered. The window
// owns the result, so the pointer should not be kept past the next call or
// `DestroyDropZoneOverlay`.
DropZoneOverlayWindow* TopLevelWindow::CreateDropZoneOverlay(TabDragger* dragger, PointT<int> const& point,
                                                             WorkspaceFrame* target)
{
    DestroyDropZoneOverlay();
    if (OffersEdgesTo(*dragger))
        mDropZoneOverlay = CreateEdgeDropZoneOverlay(dragger, point);
    if (!mDropZoneOverlay && target)
        mDropZoneOverlay = CreateFrameDropZoneOverlay(dragger, point, target);
    return mDropZoneOverlay.get();
}

intrusive_ptr<DropZoneOverlayWindow> TopLevelWindow::CreateEdgeDropZoneOverlay(TabDragger* dragger,
                                                                               PointT<int> const& point)
{
    RectT<int> rect;
    std::vector<PointT<int>> polygon;
    DropType const type = GetEdgeDropZone(point, rect, polygon);
    if (type == DropType::kNone)
        return nullptr;
    return MakeRef<EdgeDropZoneOverlayWindow>(this, dragger, point, rect, polygon, type, /*viewOnly=*/false);
}

intrusive_ptr<DropZoneOverlayWindow>
TopLevelWindow::CreateFrameDropZoneOverlay(TabDragger* dragger, PointT<int> const& point, WorkspaceFrame* frame)
{
    // Without a front panel or a window there is nothing to drop on, and the exclusions below need
    // that window.
    if (!frame || !frame->GetFrontTabPanel() || !frame->GetTopLevelWindow())
        return nullptr;

    // Converted to screen coordinates because the edge strips it is compared with are in them.
    RectT<int> const rect = frame->UI_LocalToGlobal(frame->GetFrameRect());
    std::vector<int> exclusions;
    frame->GetTopLevelWindow()->CalculateDropZoneExclusionsForEdges(rect, exclusions);
    return MakeRef<FrameDropZoneOverlayWindow>(dragger, point, rect, exclusions, frame, /*viewOnly=*/false);
}

void TopLevelWindow::DestroyDropZoneOverlay()
{
    // The member is emptied before the overlay is touched, so a nested call finds nothing left to
    // destroy. The local reference keeps the overlay alive until it is detached.
    if (auto const overlay = std::exchange(mDropZoneOverlay, nullptr))
    {
        overlay->UI_SetOpacity(0);
        overlay->DetachFromParent();
    }
}

EdgeDropZoneOverlayWindow* TopLevelWindow::GetEdgeDropZoneOverlay() const
{
    return dynamic_cast<EdgeDropZoneOverlayWindow*>(mDropZoneOverlay.get());
}

FrameDropZoneOverlayWindow* TopLevelWindow::GetFrameDropZoneOverlay() const
{
    return dynamic_cast<FrameDropZoneOverlayWindow*>(mDropZoneOverlay.get());
}

void TopLevelWindow::SetDragPosition(PointT<int> const& point, bool wholeFrame)
{
    WorkspaceFrame const* root = GetRootFrame();
    if (!root)
        return;

    RectT<int> const gripper = GripperRect(*root, wholeFrame);
    // An empty rectangle means that there is no grip; the window's own corner then goes to the
    // pointer.
    PointT<int> const handle = gripper == RectT<int>() ? UI_GetGlobalRect().Origin() : gripper.Center();
    // The window moves by the distance from grip to pointer. With its origin at (200, 100), the
    // grip at (260, 115) and the pointer at (500, 400), it goes to (440, 385).
    PointT<int> origin = UI_GetGlobalStructureRect().Origin() + point - handle;

    // The caption must stay within reach.
    kivui::utility::MonitorInfo& monitors = *mWorkspace->KIV_GetMonitorInfo();
    monitors.Update();
    // Only the top is limited, and by the monitor under the pointer, not the one under the window.
    // An origin of -10 on a monitor that starts at 0 becomes 0; the other sides may leave the
    // monitor.
    origin.y = std::max(origin.y, monitors.GetMonitorRectFromPoint(point).y);
    UI_Move(origin);
}

void TopLevelWindow::ShowAsDragWindow()
{
    UI_DispatchNodeChange(NodeChange::kBecameInterim);

    // It stays clear until it has been painted.
    UI_SetOpacity(0);
    UI_Show(true);
    if (WorkspaceFrame* root = GetRootFrame())
    {
        // Painting is forced here, while the window is still clear, so that the opacity set next
        // does not reveal unpainted content.
        root->UI_Invalidate();
        root->UI_UpdateNow();
    }
    UI_SetOpacity(kDragWindowOpacity);
}

// While a grab runs, only its release or cancel is consumed here; moves go on to the base class,
// and no second grab can begin.
bool TopLevelWindow::UI_DoPrePointerEvent(UI_Node* target, PointerEvent const& event)
{
    // A grab can also end by Escape, or by losing the capture.
    if (!mWorkspace->GetTracker())
        mSplitterGrabActive = false;

    if (mSplitterGrabActive)
    {
        if (event.IsAction(PointerEvent::Action::kRelease) || event.IsAction(PointerEvent::Action::kCancel))
        {
            // Cleared before the tracker is released, so that an event handled during that call no
            // longer sees a running grab.
            mSplitterGrabActive = false;
            mWorkspace->ReleaseTracker(/*cancel=*/false);
            return true;
        }
    }
    else if (target && target->UI_GetRootNode() == this && BeginSplitterGrab(event))
    {
        return true;
    }
    return OS_TopLevelWindow::UI_DoPrePointerEvent(target, event);
}

/// A bar is too thin for a pen or a finger to hit, so they grab it from a little way off.
bool TopLevelWindow::BeginSplitterGrab(PointerEvent const& event)
{
    // Null for an event that has no mouse event behind it. Presses of a real mouse are turned down
    // as well, and take the usual path.
    MouseEvent const* press = MouseEvent::GetMouseEventForPointerEvent(event);
    if (!press || !press->IsAction(PointerEvent::Action::kPress) || !mLayoutManager)
        return false;
    if (!press->IsMouseFromTouch() && !press->IsMouseFromPen())
        return false;

    int const size = press->IsMouseFromTouch() ? GetSplitterTouchSize() : GetSplitterPenSize();
    // Half the side, rounded up, so the square stays centred on the point and is no smaller than
    // the scaled setting. Touch at a scale of 1.5 gives 1.5 * 8 / 2 = 6, a square of 12; a pen at
    // 1.25 gives 3.75, so 4, a square of 8.
    int const reach = static_cast<int>(std::ceil(GetRecommendedScaleFactor() * size / 2));
    PointT<int> const screenPoint(static_cast<int>(event.GetGlobalPosition().x),
                                  static_cast<int>(event.GetGlobalPosition().y));
    // The layout manager is asked in window coordinates, while the tracker below starts from the
    // screen point.
    RectT<int> const square(UI_GlobalToLocal(screenPoint) - reach, {2 * reach, 2 * reach});
    // The dragger is acquired only once a splitter is known to be in the square.
    if (!mLayoutManager->HasSplittersWithinRect(square) || !mWorkspace->AcquireSplitterDragger(this, square))
        return false;

    // The tracker may decline to start; the flag then stays false, but the press is consumed all
    // the same.
    mSplitterGrabActive = mWorkspace->BeginTracker(screenPoint);
    return true;
}

bool TopLevelWindow::UI_DoCursor(UI_Node* target, PointT<float> const& point, ModKeys /*modKeys*/)
{
    // The bars are the edge strips of the groups on either side.
    if (!dynamic_cast<WorkspaceFrame*>(target) || !mLayoutManager)
        return false;

    PointT<int> const pixel = kivcore::geom::ToIntPoint(point);
    // The cursor shows the direction of movement, so an upright bar gets the horizontal one. Where
    // no bar is hit, false leaves the choice of cursor to others.
    switch (mLayoutManager->HitCheckCursor(pixel.x, pixel.y))
    {
    case LayoutManager::CursorType::kNone:
        return false;
    case LayoutManager::CursorType::kVerticalSplitter:
        UI_NodeManager::Get().SetCursor(Cursor::kResizeHorizontal);
        break;
    case LayoutManager::CursorType::kHorizontalSplitter:
        UI_NodeManager::Get().SetCursor(Cursor::kResizeVertical);
        break;
    case LayoutManager::CursorType::kSeveralSplitters:
        UI_NodeManager::Get().SetCursor(Cursor::kResizeBoth);
        break;
    }
    return true;
}

bool TopLevelWindow::UI_DoKeyboardEvent(UI_Node* target, KeyboardEvent const& event)
{
    // A running tracker gets the key first, and a key it takes does not move the keyboard focus.
    return mWorkspace->SendKeyToTracker(event) || UI_DoAdvanceKeyboardFocus(target, event);
}

} // namespace kivworkspace::workspace
