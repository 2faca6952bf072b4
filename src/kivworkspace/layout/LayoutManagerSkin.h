#pragma once

#include <kivworkspace/Common.h>

#include <kivui/skins/core/SkinBase.h>

namespace kivworkspace::workspace {
class LayoutManager;
}

/// The thickness of the strips around panel groups, in unscaled pixels.
template <>
class KIVWORKSPACE_API kivui::skins::core::SkinInterface<kivworkspace::workspace::LayoutManager> : public SkinBase
{
public:
    /// The strip of a side that faces another group. Two of them make a splitter bar.
    virtual int GetSplitterHalfWidthMetric() const = 0;

    /// The strip of a side that lies on the window's border.
    virtual int GetBorderSizeMetric() const = 0;
};

namespace kivworkspace::workspace {

using LayoutManagerSkin = kivui::skins::core::SkinInterface<LayoutManager>;

} // namespace kivworkspace::workspace
