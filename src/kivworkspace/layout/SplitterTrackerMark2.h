#pragma once

#include <kivworkspace/layout/LayoutManager.h>

namespace kivworkspace::workspace {

/// Drags one bar, or several that meet, with the pointer: each within its range, and snapping to the preferred sizes of
/// its neighbours and to other bars. Ranges and snap points are found once, in `Begin`.
class KIVWORKSPACE_API SplitterTrackerMark2 : public LayoutManager::Tracker
{
public:
    /// Replaces the tracker in `holder`.
    static void Create(kivcore::utility::ScopedPtr<LayoutManager::Tracker>& holder, LayoutManager* layoutManager,
                       std::vector<Splitter*> const& splitters);

    SplitterTrackerMark2(LayoutManager* layoutManager, std::vector<Splitter*> const& splitters);

    void Begin(PointT<int> const& point) override;
    void Track(PointT<int> const& point) override;

    /// The bars stay where the last step put them.
    void End() override {}

private:
    struct DraggedBar
    {
        Splitter* splitter = nullptr;
        int minimum = 0;
        int maximum = 0;
        std::vector<SnapPoint> snapPoints;
    };

    /// For each axis, the coordinate that a bar has snapped to in this step. The parallel bars after it follow.
    using SharedSnaps = PointT<std::optional<int>>;

    bool IsInert() const;
    void FindRangeAndSnapPoints(DraggedBar& bar) const;
    void MoveSplitter(DraggedBar const& bar, PointT<int> point, SharedSnaps& sharedSnaps) const;
    bool Snap(DraggedBar const& bar, PointT<int>& point) const;

    kivcore::utility::WeakRef<LayoutManager> mLayoutManager;
    std::uint64_t mTreeRevision;
    PointT<int> mMinimumTabSize;
    std::vector<DraggedBar> mBars;
    PointT<int> mLastPoint;
};

} // namespace kivworkspace::workspace
