#pragma once

#include <kivworkspace/layout/DropZone.h>
#include <kivworkspace/workspace/drag/OverlayWindow.h>

namespace kivworkspace::workspace {

class TabDragger;
class TopLevelWindow;
class Workspace;
class WorkspaceFrame;

/// A point on a slanted or horizontal side counts as inside.
KIVWORKSPACE_API bool PolygonContainsPoint(PointT<int> const& point, std::vector<PointT<int>> const& polygon);

/// Shows where a dragged tab can land, with the zone under the pointer filled. Its geometry is in screen coordinates.
class KIVWORKSPACE_API DropZoneOverlayWindow : public OverlayWindow
{
public:
    /// The outermost pixels of an overlay leave the pointer to whatever lies beside it.
    static constexpr int kInset = 1;

    DropZoneOverlayWindow(TopLevelWindow* window, kivui::ui::OS_Window* shapeSource, TabDragger* dragger,
                          PointT<int> const& point, RectT<int> const& globalRect, bool viewOnly);

    /// The first zone that holds the point, which becomes the active one.
    DropType DropZoneFromPoint(PointT<int> const& point);
    DropType GetActiveDropZone() const { return mActiveDropZone; }
    std::size_t GetZoneCount() const { return mZones.size(); }

    /// The area in which the overlay is in charge of the pointer.
    RectT<int> const& GetGlobalRect() const { return mGlobalRect; }
    void GetGlobalRect(RectT<int>* rect) const { *rect = mGlobalRect; }

    void UI_Draw(quelm::Quelm* drawer) const override;
    quelm::SupplierInterface* UI_GetDrawSupplier() const override;

protected:
    RectT<int> mGlobalRect;
    std::vector<DropZone> mZones;
    /// Drawn in place of the zone's own polygon when there is only one zone.
    std::vector<PointT<int>> mOutline;
    DropType mActiveDropZone = DropType::kNone;

private:
    Workspace* mWorkspace;
    PointT<int> mGlobalOrigin;
};

/// The one zone along an edge of a window.
class KIVWORKSPACE_API EdgeDropZoneOverlayWindow : public DropZoneOverlayWindow
{
public:
    EdgeDropZoneOverlayWindow(TopLevelWindow* window, TabDragger* dragger, PointT<int> const& point,
                              RectT<int> const& rect, std::vector<PointT<int>> const& polygon, DropType type,
                              bool viewOnly);
};

/// The zones of one panel group, less the `exclusions` that belong to the edges of its window.
class KIVWORKSPACE_API FrameDropZoneOverlayWindow : public DropZoneOverlayWindow
{
public:
    FrameDropZoneOverlayWindow(TabDragger* dragger, PointT<int> const& point, RectT<int> const& rect,
                               std::vector<int> const& exclusions, WorkspaceFrame* frame, bool viewOnly);

    /// Null once the group is gone.
    WorkspaceFrame* GetRootFrame() const { return mFrame.Get(); }

private:
    kivcore::utility::WeakRef<WorkspaceFrame> mFrame;
};

} // namespace kivworkspace::workspace
