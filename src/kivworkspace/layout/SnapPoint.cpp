/*
 * Pulls a dragged position onto a target along one axis and leaves the other coordinate alone. The
 * target is another bar's pixel placement, or the edge at which a neighbour gets the wanted
 * extent. The overloads of SnapTo differ only for a bar: one measures it afresh, the other reads a
 * tree already measured.
 */
#include <kivworkspace/layout/SnapPoint.h>

#include <kivworkspace/layout/Frame.h>
#include <kivworkspace/layout/MeasuredTree.h>

#include <cstdlib>

namespace kivworkspace::workspace {

namespace {

bool Pull(PointT<int>& position, Axis axis, int target)
{
    // With a target of 100, a position of 81 snaps and 80 does not.
    if (std::abs(target - axis.Of(position)) >= SnapPoint::kSnapDistance)
        return false;

    axis.Of(position) = target;
    return true;
}

} // namespace

SnapPoint::SnapPoint(Splitter* anchor, Splitter* splitter, int offset, Side side)
    : mAnchor(anchor), mSplitter(splitter), mOffset(offset), mSide(side)
{}

SnapPoint::SnapPoint(Splitter* anchor, Frame* frame, int offset, Side side)
    : mAnchor(anchor), mFrame(frame), mOffset(offset), mSide(side)
{}

bool SnapPoint::SnapTo(PointT<int>& position) const
{
    if (IsBarAlignment())
        return Pull(position, mSplitter->GetAxis(), mSplitter->GetPixelPlacement());

    if (mSplitter)
    {
        Axis const axis = mSplitter->GetAxis().Across();
        return Pull(position, axis, OffsetInto(mSplitter->GetLocation(), axis));
    }

    Axis const axis = mAnchor->GetAxis();
    return mAnchor->GetChild(mSide)->AllowSnapping(axis.isY, mFrame) &&
           Pull(position, axis, OffsetInto(mFrame->GetFrameLocalRect(), axis));
}

bool SnapPoint::SnapTo(PointT<int>& position, MeasuredTree const& tree) const
{
    return IsBarAlignment() ? Pull(position, mSplitter->GetAxis(), tree.Find(mSplitter).PixelPlacement())
                            : SnapTo(position);
}

int SnapPoint::OffsetInto(RectT<int> const& rect, Axis axis) const
{
    // For a rectangle from 100 to 400 and an offset of 120, this is 220 on the first side and 280
    // on the second.
    return mSide == Side::kFirst ? axis.Start(rect) + mOffset : axis.End(rect) - mOffset;
}

} // namespace kivworkspace::workspace
