#pragma once

#include <kivworkspace/layout/Axis.h>

namespace kivworkspace::workspace {

class Frame;
class MeasuredTree;
class Splitter;

/// A position that a dragged bar, the anchor, is pulled onto. It points into the tree, and is good until the next edit.
class KIVWORKSPACE_API SnapPoint
{
public:
    /// A bar snaps when it is nearer than this.
    static constexpr int kSnapDistance = 20;

    /// With an offset of 0, the bar of `splitter`. Otherwise the position that gives `splitter`, which lies on that
    /// side of the anchor and across it, the offset as its extent.
    SnapPoint(Splitter* anchor, Splitter* splitter, int offset, Side side);

    /// The position that gives `frame`, which lies on that side of the anchor, the offset as its extent.
    SnapPoint(Splitter* anchor, Frame* frame, int offset, Side side);

    Splitter* GetSplitter() const { return mSplitter; }

    /// Moves the position onto the point if it is near enough, and tells whether it was.
    bool SnapTo(PointT<int>& position) const;

    /// The same for a caller who tries many points and has measured the whole tree.
    bool SnapTo(PointT<int>& position, MeasuredTree const& tree) const;

private:
    bool IsBarAlignment() const { return mSplitter && mOffset == 0; }
    int OffsetInto(RectT<int> const& rect, Axis axis) const;

    Splitter* mAnchor;
    Splitter* mSplitter = nullptr;
    Frame* mFrame = nullptr;
    int mOffset;
    Side mSide;
};

} // namespace kivworkspace::workspace
