/*
 * Turns pointer positions into bar placements and lays out what each bar divides. Begin surveys
 * both sides of a bar for the frames and splitters that set its range and snap points, so it has
 * to come before Track. Track prepares all bars, moves them one after the other and updates the
 * window at the end of the step. Bars and snap points are raw pointers into the tree, so both
 * calls do nothing once the manager is gone or its tree revision differs from the one at
 * construction.
 */
#include <kivworkspace/layout/SplitterTrackerMark2.h>

#include <kivworkspace/layout/MeasuredTree.h>

#include <algorithm>

namespace kivworkspace::workspace {

namespace {

/// A horizontal bar snaps this far beyond a frame's snap height.
constexpr int kSnapHeightAllowance = 4;

/// What lies on one side of a dragged bar.
class SideSurvey
{
public:
    SideSurvey(MeasuredTree::Node const& dragged, Side side)
        : mAnchor(dragged.splitter), mAxis(mAnchor->GetAxis()), mSide(side)
    {
        Walk(dragged.VisibleChild(side));
    }

    std::vector<Splitter*> const& ParallelSplitters() const { return mParallelSplitters; }

    void AppendSubtreeSnapPoints(std::vector<SnapPoint>& points) const
    {
        points.insert(points.end(), mSubtreeSnapPoints.begin(), mSubtreeSnapPoints.end());
    }

    void AppendFrameSnapPoints(std::vector<SnapPoint>& points) const
    {
        // A stretchy frame takes whatever room it gets, so it offers no preferred size to snap to.
        if (!mNearestFrame || mNearestFrame->IsStretchy(mAxis.isY))
            return;

        std::vector<PointT<int>> sizes;
        mNearestFrame->GetSnapSizes(sizes);
        for (PointT<int> const& size : sizes)
            if (int const extent = mAxis.Of(size); extent != 0)
                points.emplace_back(mAnchor, mNearestFrame, mAxis.isY ? extent + kSnapHeightAllowance : extent, mSide);
    }

private:
    // Goes down from one side of the bar. A fully split splitter across the bar ends the walk and
    // offers at most one snap point, for its whole extent. A parallel one is counted and entered
    // only if it is fixed along the axis. A splitter with a hidden side is not counted, but its
    // visible child is still walked.
    void Walk(MeasuredTree::Node const* node)
    {
        if (!node)
            return;
        if (auto* const frame = dynamic_cast<Frame*>(node->element))
            return Consider(*frame);
        if (!node->splitter)
            return;

        bool const isFixed = !mAxis.Of(node->stretchy);
        if (node->splitter->IsVisible())
        {
            if (node->splitter->GetAxis() != mAxis)
            {
                if (int const extent = mAxis.Of(node->constraintSize); isFixed && extent != 0)
                    mSubtreeSnapPoints.emplace_back(mAnchor, node->splitter, extent, mSide);
                return;
            }
            mParallelSplitters.push_back(node->splitter);
        }
        if (isFixed)
            for (Side const side : kBothSides)
                Walk(node->VisibleChild(side));
    }

    void Consider(Frame& frame)
    {
        // Of frames that start at 100 and 300, the one at 300 is nearer to a bar after them, and
        // the one at 100 to a bar before them. A tie keeps the frame found first.
        auto const nearness = [this](Frame const& f) {
            int const start = mAxis.Start(f.GetFrameLocalRect());
            return mSide == Side::kFirst ? start : -start;
        };

        if (!mNearestFrame || nearness(frame) > nearness(*mNearestFrame))
            mNearestFrame = &frame;
    }

    Splitter* mAnchor;
    Axis mAxis;
    Side mSide;
    Frame* mNearestFrame = nullptr;
    std::vector<Splitter*> mParallelSplitters;
    std::vector<SnapPoint> mSubtreeSnapPoints;
};

} // namespace

void SplitterTrackerMark2::Create(kivcore::utility::ScopedPtr<LayoutManager::Tracker>& holder,
                                  LayoutManager* layoutManager, std::vector<Splitter*> const& splitters)
{
    holder = std::make_unique<SplitterTrackerMark2>(layoutManager, splitters);
}

SplitterTrackerMark2::SplitterTrackerMark2(LayoutManager* layoutManager, std::vector<Splitter*> const& splitters)
    : mLayoutManager(layoutManager),
      mTreeRevision(layoutManager->GetTreeRevision()),
      mMinimumTabSize(layoutManager->GetTabMinWidth(), layoutManager->GetTabMinHeight())
{
    for (Splitter* const splitter : splitters)
        mBars.push_back({.splitter = splitter});
}

bool SplitterTrackerMark2::IsInert() const
{
    return !mLayoutManager || mLayoutManager->GetTreeRevision() != mTreeRevision;
}

void SplitterTrackerMark2::Begin(PointT<int> const& point)
{
    if (IsInert())
        return;

    mLastPoint = point;
    for (DraggedBar& bar : mBars)
    {
        bar.splitter->SetConstrained(true);
        FindRangeAndSnapPoints(bar);
    }
}

void SplitterTrackerMark2::FindRangeAndSnapPoints(DraggedBar& bar) const
{
    MeasuredTree const tree(bar.splitter);
    PerSide<SideSurvey> const sides{{tree.Root(), Side::kFirst}, {tree.Root(), Side::kSecond}};

    Axis const axis = bar.splitter->GetAxis();
    auto const roomForTabs = [&](SideSurvey const& side) {
        return (static_cast<int>(side.ParallelSplitters().size()) + 1) * axis.Of(mMinimumTabSize);
    };
    // Each parallel bar adds one more tab to make room for. In a location from 0 to 1000 with tabs
    // of 50, two such bars on the first side and none on the second give a range of 150 to 950.
    bar.minimum = axis.Start(bar.splitter->GetLocation()) + roomForTabs(sides.first);
    bar.maximum = axis.End(bar.splitter->GetLocation()) - roomForTabs(sides.second);

    // The first point within reach wins: whole columns and rows, then single frames, then other bars.
    bar.snapPoints.clear();
    for (Side const side : kBothSides)
        sides[side].AppendSubtreeSnapPoints(bar.snapPoints);
    for (Side const side : kBothSides)
        sides[side].AppendFrameSnapPoints(bar.snapPoints);

    // The search stops at an excluded splitter, so this leaves out the bars below it too, which move with it.
    mLayoutManager->FindAdjacentSnapPoints(bar.splitter, /*excluded=*/{bar.splitter}, bar.snapPoints);
}

void SplitterTrackerMark2::Track(PointT<int> const& point)
{
    if (IsInert() || point == mLastPoint)
        return;

    // All bars are constrained before the first one moves, so that the layout below one bar does
    // not shift another that is being dragged.
    for (DraggedBar const& bar : mBars)
    {
        mLayoutManager->PrepareSubtreeForLayout(bar.splitter, /*clearConstraints=*/false);
        bar.splitter->SetConstrained(true);
    }

    SharedSnaps sharedSnaps;
    for (DraggedBar const& bar : mBars)
    {
        // A side can have been hidden since the drag began.
        if (bar.splitter->IsVisible())
            MoveSplitter(bar, point, sharedSnaps);
        // If the tree was edited during the move, the remaining bars may point to deleted
        // splitters.
        if (IsInert())
            return;
    }

    mLastPoint = point;
    mLayoutManager->GetHostInterface()->UpdateNow();
}

void SplitterTrackerMark2::MoveSplitter(DraggedBar const& bar, PointT<int> point, SharedSnaps& sharedSnaps) const
{
    Axis const axis = bar.splitter->GetAxis();
    bool const snapping = mLayoutManager->SplitterSnappingEnabled() && !bar.snapPoints.empty();

    std::optional<int>& sharedSnap = axis.Of(sharedSnaps);
    int coordinate = sharedSnap.value_or(0);
    if (!sharedSnap)
    {
        // Snapping comes before the range, so a snap point outside the range ends at its limit,
        // and parallel bars share that limited coordinate. A coordinate that did not snap is not
        // shared.
        bool const snapped = snapping && Snap(bar, point);
        // In a small location the minimum can exceed the maximum, which std::clamp does not allow.
        // A pointer at or past the maximum gets the maximum.
        coordinate = axis.Of(point) >= bar.maximum ? bar.maximum : std::max(axis.Of(point), bar.minimum);
        if (snapped)
            sharedSnap = coordinate;
    }

    PointT<int> change;
    // Taken before the new placement is set, because afterwards the old position is lost.
    axis.Of(change) = coordinate - bar.splitter->GetPixelPlacement();
    if (change == PointT<int>())
        return;

    // While snapping, a side made of fixed frames shares the change out; any other side keeps its bars where they are.
    auto const keepsPositions = [&](Side side) {
        return !snapping || bar.splitter->GetChild(side)->IsStretchy(axis.isY);
    };
    bar.splitter->SetPixelPlacement(coordinate);
    mLayoutManager->LayoutSplitterChildren(bar.splitter, /*distribute=*/true, keepsPositions(Side::kFirst),
                                           keepsPositions(Side::kSecond), change);
}

bool SplitterTrackerMark2::Snap(DraggedBar const& bar, PointT<int>& point) const
{
    // Measured once for all the points, but anew for each bar, since the move of an earlier bar
    // can have shifted others.
    MeasuredTree const tree(mLayoutManager->GetRoot());
    return std::ranges::any_of(bar.snapPoints, [&](SnapPoint const& target) { return target.SnapTo(point, tree); });
}

} // namespace kivworkspace::workspace
