#pragma once

#include <kivworkspace/layout/LayoutManagerSkin.h>

namespace kivworkspace::skins::v4 {

/// Splitter bars of four pixels, and a border of one. "V5" inherits it.
class KIVWORKSPACE_API V4LayoutManagerSkin : public workspace::LayoutManagerSkin
{
public:
    std::string GetSkinName() const override { return "V4LayoutManagerSkin"; }
    int GetSplitterHalfWidthMetric() const override { return 2; }
    int GetBorderSizeMetric() const override { return 1; }
};

} // namespace kivworkspace::skins::v4
