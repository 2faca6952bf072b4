#pragma once

#include <kivworkspace/layout/FrameHostInterface.h>
#include <kivworkspace/layout/LayoutManagerElement.h>

namespace kivworkspace::workspace {

/// The leaf that stands for a panel group. The group owns it; a frame that is destroyed leaves its tree.
class KIVWORKSPACE_API Frame : public LayoutManagerElement
{
public:
    Frame(LayoutManager* layoutManager, FrameHostInterface* host);
    ~Frame() override;

    FrameHostInterface* GetHostInterface() const { return mHost; }

    bool AllowSnapping(bool heightDimension, Frame const* frame) const override;

    /// Takes the nearest or the greatest snap size as the size to hold on to. Without one the frame is stretchy.
    void SetConstraintSize(bool nearest);
    void ClearConstraintSize();

    /// Each dimension is chosen on its own, and is 0 when no snap size has a preference there.
    PointT<int> GetGreatestSnapSize() const;
    PointT<int> GetNearestSnapSize() const;
    void GetGreatestSnapSize(PointT<int>& size) const { size = GetGreatestSnapSize(); }
    void GetNearestSnapSize(PointT<int>& size) const { size = GetNearestSnapSize(); }

    void SetSizeAndPos(FrameZones const& zones) { mHost->SetSizeAndPos(zones); }
    void ShowFrame(bool show) { mHost->ShowFrame(show); }
    bool IsFrameShown() const { return mHost->IsFrameShown(); }
    RectT<int> FrameRectToTabPanelRect(RectT<int> const& rect) const { return mHost->FrameRectToTabPanelRect(rect); }
    RectT<int> FrameRectToTabWellRect(RectT<int> const& rect) const { return mHost->FrameRectToTabWellRect(rect); }
    RectT<int> GetTabPanelFrameGlobalRect() const { return mHost->GetTabPanelFrameGlobalRect(); }
    RectT<int> GetFrameLocalRect() const { return mHost->GetFrameLocalRect(); }
    RectT<int> GetTabWellGlobalRect() const { return mHost->GetTabWellGlobalRect(); }
    void* GetHostData() const { return mHost->GetHostData(); }

    void GetTabData(std::vector<TabData>& visible, std::vector<TabData>& removed, std::vector<TabData>& hidden) const
    {
        mHost->DoGetTabData(visible, removed, hidden);
    }

protected:
    PointT<int> DoGetMinimumSize() const override;
    void DoGetSnapSizes(std::vector<PointT<int>>& sizes) const override;
    void DoGetConstraintSize(PointT<int>& size) const override;
    bool DoGetIsStretchy(bool heightDimension) const override;

private:
    FrameHostInterface* mHost;
    PointT<int> mConstraintSize;
    PointT<bool> mStretchy{true, true};
};

} // namespace kivworkspace::workspace
