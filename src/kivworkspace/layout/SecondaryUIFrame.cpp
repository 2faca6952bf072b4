/*
 * Passes placement, minimum size and snap sizes on to the host of a layout element; without a
 * host, placing does nothing, the minimum is a default point and no snap size is added.
 */
#include <kivworkspace/layout/SecondaryUIFrame.h>

namespace kivworkspace::workspace {

SecondaryUIFrame::SecondaryUIFrame(FrameHostInterface* host, LayoutManager* layoutManager)
    : LayoutManagerElement(layoutManager), mHost(host)
{}

void SecondaryUIFrame::SetSizeAndPos(FrameZones const& zones)
{
    if (mHost)
        mHost->SetSizeAndPos(zones);
}

PointT<int> SecondaryUIFrame::DoGetMinimumSize() const
{
    return mHost ? mHost->GetMinimumSize() : PointT<int>();
}

void SecondaryUIFrame::DoGetSnapSizes(std::vector<PointT<int>>& sizes) const
{
    if (mHost)
        mHost->GetSnapSizes(sizes);
}

} // namespace kivworkspace::workspace
