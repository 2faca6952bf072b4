#pragma once

#include <kivworkspace/Common.h>
#include <kivworkspace/layout/FrameZones.h>
#include <kivworkspace/layout/TabData.h>

#include <vector>

namespace kivworkspace::workspace {

/// What a leaf of the layout tree asks of the panel group that it stands for.
class KIVWORKSPACE_API FrameHostInterface
{
public:
    virtual ~FrameHostInterface() = default;

    virtual void SetSizeAndPos(FrameZones const& zones) = 0;

    /// A hidden frame is left out from the next layout that prepares the tree.
    virtual void ShowFrame(bool show) = 0;
    virtual bool IsFrameShown() const = 0;

    /// Edge strips included.
    virtual PointT<int> GetMinimumSize() const = 0;

    /// Appends the preferred whole sizes. A component of 0 means no preference in that dimension.
    virtual void GetSnapSizes(std::vector<PointT<int>>& sizes) const = 0;

    virtual RectT<int> FrameRectToTabPanelRect(RectT<int> const& frameRect) const = 0;
    virtual RectT<int> FrameRectToTabWellRect(RectT<int> const& frameRect) const = 0;

    virtual RectT<int> GetTabPanelFrameGlobalRect() const = 0;

    /// In the coordinates of the top-level window.
    virtual RectT<int> GetFrameLocalRect() const = 0;
    virtual RectT<int> GetTabWellGlobalRect() const = 0;

    /// The panel group itself. The layout engine only hands it on.
    virtual void* GetHostData() = 0;

    /// Appends to the three lists.
    virtual void DoGetTabData(std::vector<TabData>& visible, std::vector<TabData>& removed,
                              std::vector<TabData>& hidden) const = 0;
};

} // namespace kivworkspace::workspace
