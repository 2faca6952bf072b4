#pragma once

#include <kivworkspace/layout/FrameHostInterface.h>
#include <kivworkspace/layout/LayoutManagerElement.h>

namespace kivworkspace::workspace {

/// A strip of a touch window that lies inside its border frames. It is never in the tree, and its host may be null.
class KIVWORKSPACE_API SecondaryUIFrame : public LayoutManagerElement
{
public:
    SecondaryUIFrame(FrameHostInterface* host, LayoutManager* layoutManager);

    void SetSizeAndPos(FrameZones const& zones);

protected:
    PointT<int> DoGetMinimumSize() const override;
    void DoGetSnapSizes(std::vector<PointT<int>>& sizes) const override;
    void DoGetConstraintSize(PointT<int>&) const override {}
    bool DoGetIsStretchy(bool) const override { return false; }

private:
    FrameHostInterface* mHost;
};

} // namespace kivworkspace::workspace
