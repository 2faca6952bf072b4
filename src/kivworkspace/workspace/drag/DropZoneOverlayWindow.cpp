#include <kivworkspace/workspace/drag/DropZoneOverlayWindow.h>

#include <kivworkspace/panelgroups/WorkspaceFrame.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>
#include <kivworkspace/workspace/drag/TabDragger.h>

#include <quelm/Quelm.h>

namespace kivworkspace::workspace {

using quelm::ColorRGBA;

namespace {

// Opaque colours: the overlay's own opacity turns them into tints.
constexpr ColorRGBA kHaze(1, 1, 1);
constexpr ColorRGBA kZoneFill(0, 0, 0.6f);
constexpr ColorRGBA kTabWellFill(0, 0, 1);
constexpr ColorRGBA kEdgeFill(0, 0.7f, 0.5f);
constexpr quelm::Pen kOutlinePen{{0.1f, 0.1f, 0.1f}, 1};

constexpr double kBoundaryTolerance = 1e-12;

quelm::Path MakePath(std::vector<PointT<int>> const& polygon, PointT<int> const& origin)
{
    std::vector<PointT<float>> corners;
    corners.reserve(polygon.size());
    for (PointT<int> const& corner : polygon)
        corners.push_back(ToFloatPoint(corner - origin));
    return quelm::Path().AddPolygon(corners);
}

} // namespace

bool PolygonContainsPoint(PointT<int> const& point, std::vector<PointT<int>> const& polygon)
{
    if (std::ranges::all_of(polygon, [&](PointT<int> const& corner) { return corner == polygon.front(); }))
        return !polygon.empty() && point == polygon.front();

    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i)
    {
        PointT<int> const& a = polygon[i];
        PointT<int> const& b = polygon[(i + 1) % polygon.size()];
        if (point.x <= std::min(a.x, b.x) || point.x > std::max(a.x, b.x))
            continue;

        double const y = point.y;
        double const crossing = static_cast<double>(point.x - b.x) / (a.x - b.x) * (a.y - b.y) + b.y;
        if (std::abs(crossing - y) <= kBoundaryTolerance * std::max(std::abs(crossing), std::abs(y)))
            return true;
        if (y < crossing)
            inside = !inside;
    }
    return inside;
}

DropZoneOverlayWindow::DropZoneOverlayWindow(TopLevelWindow* window, OS_Window* shapeSource, TabDragger* /*dragger*/,
                                             PointT<int> const& /*point*/, RectT<int> const& globalRect, bool viewOnly)
    : OverlayWindow(window->GetWorkspace()->GetMainTopLevelWindow(), window, shapeSource, globalRect, viewOnly),
      mGlobalRect(globalRect),
      mWorkspace(window->GetWorkspace()),
      mGlobalOrigin(globalRect.Origin())
{
    UI_SetNodeID("DropZoneOverlayWindow");
}

DropType DropZoneOverlayWindow::DropZoneFromPoint(PointT<int> const& point)
{
    auto const zone =
        std::ranges::find_if(mZones, [&](DropZone const& z) { return PolygonContainsPoint(point, z.GetArea()); });
    mActiveDropZone = zone == mZones.end() ? DropType::kNone : zone->GetType();
    return mActiveDropZone;
}

quelm::SupplierInterface* DropZoneOverlayWindow::UI_GetDrawSupplier() const
{
    return mWorkspace->GetDrawSupplier();
}

void DropZoneOverlayWindow::UI_Draw(quelm::Quelm* drawer) const
{
    drawer->FillRect(UI_GetLocalRectF(), kHaze);
    if (mActiveDropZone == DropType::kNone)
        return;

    bool const single = mZones.size() == 1;
    quelm::Path active;
    for (DropZone const& zone : mZones)
    {
        quelm::Path const path = MakePath(single ? mOutline : zone.GetArea(), mGlobalOrigin);
        if (zone.GetType() == mActiveDropZone)
            active = path;
        else if (zone.GetType() != DropType::kTabWell)
            drawer->StrokePath(path, kOutlinePen);
    }

    ColorRGBA const groupFill = mActiveDropZone == DropType::kTabWell ? kTabWellFill : kZoneFill;
    drawer->FillPath(active, single ? kEdgeFill : groupFill);
    drawer->StrokePath(active, kOutlinePen);
}

EdgeDropZoneOverlayWindow::EdgeDropZoneOverlayWindow(TopLevelWindow* window, TabDragger* dragger,
                                                     PointT<int> const& point, RectT<int> const& rect,
                                                     std::vector<PointT<int>> const& polygon, DropType type,
                                                     bool viewOnly)
    : DropZoneOverlayWindow(window, window, dragger, point, rect, viewOnly)
{
    UI_SetNodeID("EdgeDropZoneOverlayWindow");
    mGlobalRect.Inset(kInset);
    mZones.emplace_back(window->GetLayoutManager(), polygon, type, nullptr);
    mOutline = {rect.Origin(), {rect.Right(), rect.y}, {rect.Right(), rect.Bottom()}, {rect.x, rect.Bottom()}};
    mActiveDropZone = type;
}

FrameDropZoneOverlayWindow::FrameDropZoneOverlayWindow(TabDragger* dragger, PointT<int> const& point,
                                                       RectT<int> const& rect, std::vector<int> const& exclusions,
                                                       WorkspaceFrame* frame, bool viewOnly)
    : DropZoneOverlayWindow(frame->GetTopLevelWindow(), dragger ? dragger->GetDropTargetFrame().get() : nullptr,
                            dragger, point, rect, viewOnly),
      mFrame(frame)
{
    UI_SetNodeID("FrameDropZoneOverlayWindow");
    mZones = frame->GetTopLevelWindow()->GetLayoutManager()->GetDropZones(frame->GetLMFrame(), rect, exclusions);

    auto const margin = [&](InsertionType side) { return kInset + exclusions.at(static_cast<std::size_t>(side)); };
    mGlobalRect = RectT<int>::FromEdges(rect.x + margin(InsertionType::kLeft), rect.y + margin(InsertionType::kTop),
                                        rect.Right() - margin(InsertionType::kRight),
                                        rect.Bottom() - margin(InsertionType::kBottom));
    DropZoneFromPoint(point);
}

} // namespace kivworkspace::workspace
