#pragma once

#include <kivcore/geom/Geometry.h>
#include <kivcore/utility/SlotList.h>

namespace kivui::controls {

/// What a tab well reports about one of its tabs. A rectangle that comes with it is in global coordinates.
enum class TabItemAction
{
    /// A press on a tab, with a rectangle whose origin is the pointer; or a pick from the overflow list, without one.
    kPress = 0,
    /// The tab is to come to the front because its menu is about to open.
    kSelect = 1,
    /// A press on the well's grip, reported for the front tab. The rectangle's origin is the pointer.
    kDragGroup = 2,
    kClose = 3,
    /// A click on the multi-pane mark, with the tab's rectangle.
    kMultiPane = 4,
    /// A press on the menu button, with the tab's rectangle.
    kMenu = 5,
    kBecameFront = 7,
    kLeftFront = 8,
    kToggleLock = 9,
    /// A right click. The rectangle's origin is the pointer.
    kContextMenu = 10,
    /// The wheel asks for this tab, a neighbour of the front one.
    kSelectPrevious = 11,
    kSelectNext = 12,
    /// A tab that was being reordered has left the well. The rectangle's origin is the pointer.
    kDragTab = 13,
    kDoubleClick = 14
};

using TabItemActionCallback =
    kivcore::utility::SharedFunction<void(TabItemAction, unsigned int index, kivcore::geom::RectT<int> const*)>;
using TabMovedCallback = kivcore::utility::SharedFunction<void(unsigned int from, unsigned int to)>;

} // namespace kivui::controls
