/*
 * Holds a list of monitor rectangles taken from the window system and finds the one closest to a
 * point or rectangle. Lookups read the stored list alone, so a changed desktop shows only after
 * `Update`.
 */
#include <kivui/utility/MonitorInfo.h>

#include <kivui/ui/internal/WindowSystem.h>

#include <algorithm>

namespace kivui::utility {

namespace {

/// The negated area that the two share, or else the square of the gap between them: the smaller, the closer.
double Remoteness(RectT<int> const& monitor, RectT<int> const& rect)
{
    // An overlap scores below zero and so beats every gap, which scores zero or more.
    if (RectT<int> const common = monitor & rect; !common.IsEmpty())
        return -static_cast<double>(common.width) * common.height;

    // On each axis at most one difference is positive: a rectangle ending at 1900 is 20 away from
    // a monitor starting at 1920.
    double const dx = std::max({0, monitor.x - rect.Right(), rect.x - monitor.Right()});
    double const dy = std::max({0, monitor.y - rect.Bottom(), rect.y - monitor.Bottom()});
    return dx * dx + dy * dy;
}

} // namespace

MonitorInfo::MonitorInfo(bool workAreas) : mWorkAreas(workAreas)
{
    Update();
}

void MonitorInfo::Update()
{
    mMonitors = ui::windowsystem::GetMonitors(mWorkAreas);
}

bool MonitorInfo::GetMonitorRect(std::size_t index, RectT<int>& rect) const
{
    if (index >= mMonitors.size())
        return false;
    rect = mMonitors[index];
    return true;
}

RectT<int> MonitorInfo::GetMonitorRectFromPoint(PointT<int> const& point) const
{
    // One pixel each way gives the point an area that a monitor can share.
    return GetMonitorRectFromRect({point, {1, 1}});
}

RectT<int> MonitorInfo::GetMonitorRectFromRect(RectT<int> const& rect) const
{
    if (mMonitors.empty())
        return {};
    // On a tie the monitor with the lower index wins.
    return *std::ranges::min_element(mMonitors, {},
                                     [&](RectT<int> const& monitor) { return Remoteness(monitor, rect); });
}

} // namespace kivui::utility
