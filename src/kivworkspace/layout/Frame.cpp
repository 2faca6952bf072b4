#include <kivworkspace/layout/Frame.h>

#include <kivworkspace/layout/Splitter.h>

#include <cstdlib>

namespace kivworkspace::workspace {

Frame::Frame(LayoutManager* layoutManager, FrameHostInterface* host) : LayoutManagerElement(layoutManager), mHost(host)
{}

Frame::~Frame()
{
    if (Splitter* const parent = GetParent())
        parent->ReplaceElement(this, nullptr);
}

bool Frame::AllowSnapping(bool heightDimension, Frame const* frame) const
{
    if (frame == this)
        return true;
    if (IsStretchy(heightDimension))
        return false;

    Axis const axis{heightDimension};
    int const extent = axis.Extent(GetFrameLocalRect());
    return extent == axis.Of(GetMinimumSize()) || extent == axis.Of(mConstraintSize);
}

void Frame::SetConstraintSize(bool nearest)
{
    ClearConstraintSize();
    if (!IsFrameShown())
        return;

    PointT<int> const minimum = GetMinimumSize();
    mConstraintSize = nearest ? GetNearestSnapSize() : GetGreatestSnapSize();
    for (Axis const axis : {kAxisX, kAxisY})
    {
        int& constraint = axis.Of(mConstraintSize);
        if (constraint == 0)
            constraint = axis.Of(minimum);
        axis.Of(mStretchy) = constraint == axis.Of(minimum);
    }
}

void Frame::ClearConstraintSize()
{
    mConstraintSize = {};
    mStretchy = {true, true};
}

PointT<int> Frame::GetGreatestSnapSize() const
{
    std::vector<PointT<int>> sizes;
    GetSnapSizes(sizes);

    PointT<int> greatest;
    for (PointT<int> const& size : sizes)
        greatest = {std::max(greatest.x, size.x), std::max(greatest.y, size.y)};
    return greatest;
}

PointT<int> Frame::GetNearestSnapSize() const
{
    std::vector<PointT<int>> sizes;
    GetSnapSizes(sizes);
    if (sizes.empty())
        return {};

    RectT<int> const current = GetFrameLocalRect();
    PointT<int> nearest;
    for (Axis const axis : {kAxisX, kAxisY})
    {
        auto const distance = [&](int extent) { return std::abs(extent - axis.Extent(current)); };
        int& best = axis.Of(nearest);
        for (PointT<int> const& size : sizes)
        {
            int const candidate = axis.Of(size);
            if (candidate != 0 && (best == 0 || distance(candidate) < distance(best)))
                best = candidate;
        }
    }
    return nearest;
}

PointT<int> Frame::DoGetMinimumSize() const
{
    return mHost->GetMinimumSize();
}

void Frame::DoGetSnapSizes(std::vector<PointT<int>>& sizes) const
{
    mHost->GetSnapSizes(sizes);
}

void Frame::DoGetConstraintSize(PointT<int>& size) const
{
    size = mConstraintSize;
}

bool Frame::DoGetIsStretchy(bool heightDimension) const
{
    return Axis{heightDimension}.Of(mStretchy);
}

} // namespace kivworkspace::workspace
