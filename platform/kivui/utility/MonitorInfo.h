#pragma once

#include <kivui/ui/Types.h>

#include <vector>

namespace kivcore::proplist {
class PropList;
}

namespace kivui::utility {

/// The monitors as they were at the last `Update`, in screen coordinates; the primary one is number 0.
class MonitorInfo
{
public:
    /// With `workAreas` the rectangles leave out the desktop's own bars.
    explicit MonitorInfo(bool workAreas = false);

    void Update();

    bool GetMonitorRect(std::size_t index, RectT<int>& rect) const;
    /// The monitor that holds the point, or else the nearest.
    RectT<int> GetMonitorRectFromPoint(PointT<int> const& point) const;
    /// The monitor that holds most of the rectangle, or else the nearest.
    RectT<int> GetMonitorRectFromRect(RectT<int> const& rect) const;

    /// Shrinks and moves a window's rectangle that was saved on other monitors, so that the window is no larger than
    /// the desktop and its caption is within reach. With `mayOverhang`, one that covers a whole monitor stays as it is.
    void FitRectToMonitors(RectT<int>& rect, bool mayOverhang) const;
    void SaveToPropList(kivcore::proplist::PropList& list) const;

private:
    std::vector<RectT<int>> mMonitors;
    bool mWorkAreas;
};

using OS_MonitorInfo = MonitorInfo;

} // namespace kivui::utility
