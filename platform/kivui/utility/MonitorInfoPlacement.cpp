/*
 * Brings a saved window rectangle back onto the present monitors, and writes their rectangles to a
 * property list. Fitting first limits the size to that of the whole desktop, then keeps the
 * position if enough of the caption shows on one monitor, and otherwise moves the window into the
 * nearest.
 */
#include <kivui/utility/MonitorInfo.h>

#include <kivcore/proplist/PropList.h>

#include <algorithm>

namespace kivui::utility {
namespace {

/// How much of a window's top edge must show for the user to take hold of it.
constexpr PointT<int> kCaptionGrip(32, 8);

} // namespace

void MonitorInfo::FitRectToMonitors(RectT<int>& rect, bool mayOverhang) const
{
    auto const isCovered = [&](RectT<int> const& monitor) { return (monitor & rect) == monitor; };
    if (mMonitors.empty() || (mayOverhang && std::ranges::any_of(mMonitors, isCovered)))
        return;

    RectT<int> desktop;
    for (RectT<int> const& monitor : mMonitors)
        desktop |= monitor;
    rect.width = std::min(rect.width, desktop.width);
    rect.height = std::min(rect.height, desktop.height);

    auto const showsCaption = [&](RectT<int> const& monitor) {
        // A window at y -4 below a desktop edge at 0 shows 4 of the 8 rows and fails. One narrower
        // than 32 must show its full width.
        RectT<int> const shown = monitor & RectT<int>(rect.x, rect.y, rect.width, kCaptionGrip.y);
        return shown.width >= std::min(kCaptionGrip.x, rect.width) && shown.height == kCaptionGrip.y;
    };
    if (std::ranges::any_of(mMonitors, showsCaption))
        return;

    RectT<int> const nearest = GetMonitorRectFromRect(rect);
    // Shrinking comes first because `std::clamp` needs a lower bound no greater than the upper. On
    // a monitor from 0 to 1920, a window 1000 wide at x 3000 moves to 920.
    rect.width = std::min(rect.width, nearest.width);
    rect.height = std::min(rect.height, nearest.height);
    rect.x = std::clamp(rect.x, nearest.x, nearest.Right() - rect.width);
    rect.y = std::clamp(rect.y, nearest.y, nearest.Bottom() - rect.height);
}

void MonitorInfo::SaveToPropList(kivcore::proplist::PropList& list) const
{
    for (std::size_t i = 0; i < mMonitors.size(); ++i)
    {
        RectT<int> const& monitor = mMonitors[i];
        list.SetValue("Monitor-" + std::to_string(i), std::vector{monitor.x, monitor.y, monitor.width, monitor.height});
    }
}

} // namespace kivui::utility
