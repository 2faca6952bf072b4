#include <kivui/utility/MonitorInfo.h>

#include <kivcore/proplist/PropList.h>

#include <algorithm>

namespace kivui::utility {
namespace {

/// How much of a window's top edge must show for the user to take hold of it.
constexpr PointT<int> kCaptionGrip(32, 8);

/// Enough for the caption of each window of a cascade to show below the one before.
constexpr int kCascadeStep = 32;

/// Less of an area than this on its monitor is no room for a window.
constexpr PointT<int> kLeastRoom(240, 160);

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
        RectT<int> const shown = monitor & RectT<int>(rect.x, rect.y, rect.width, kCaptionGrip.y);
        return shown.width >= std::min(kCaptionGrip.x, rect.width) && shown.height == kCaptionGrip.y;
    };
    if (std::ranges::any_of(mMonitors, showsCaption))
        return;

    RectT<int> const nearest = GetMonitorRectFromRect(rect);
    rect.width = std::min(rect.width, nearest.width);
    rect.height = std::min(rect.height, nearest.height);
    rect.x = std::clamp(rect.x, nearest.x, nearest.Right() - rect.width);
    rect.y = std::clamp(rect.y, nearest.y, nearest.Bottom() - rect.height);
}

RectT<int> MonitorInfo::CascadeRect(RectT<int> const& area, PointT<int> size,
                                    std::vector<PointT<int>> const& taken) const
{
    RectT<int> const monitor = mMonitors.empty() ? area : GetMonitorRectFromRect(area);
    RectT<int> room = area & monitor;
    if (room.width < kLeastRoom.x || room.height < kLeastRoom.y)
        room = monitor;
    room.SetLeft(room.x + kCascadeStep);
    room.SetTop(room.y + kCascadeStep);

    size.x = std::clamp(size.x, 1, std::max(room.width, 1));
    size.y = std::clamp(size.y, 1, std::max(room.height, 1));
    int const steps = 1 + std::max(0, std::min(room.width - size.x, room.height - size.y) / kCascadeStep);
    auto const corner = [&](int step) { return room.Origin() + PointT<int>(step * kCascadeStep, step * kCascadeStep); };

    int step = 0;
    while (step < steps && std::ranges::find(taken, corner(step)) != taken.end())
        ++step;
    if (step == steps)
        step = static_cast<int>(taken.size() % static_cast<std::size_t>(steps));
    return {corner(step), size};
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
