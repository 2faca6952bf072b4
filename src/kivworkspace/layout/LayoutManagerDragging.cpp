/*
 * Answers what a drag needs to know: where a frame can be dropped, which bars lie under the
 * pointer, and what a moving bar can line up with. Cursor checks and trackers share one hit test,
 * `FindSplittersContainingRect`, so the cursor promises a bar exactly where a tracker can be had.
 * Acquiring a tracker is the one step here that changes the tree, because it majorizes the bars it
 * has found.
 */
#include <kivworkspace/layout/LayoutManager.h>

#include <kivworkspace/layout/MeasuredTree.h>
#include <kivworkspace/layout/SplitterTrackerMark2.h>

#include <algorithm>
#include <functional>
#include <unordered_set>

namespace kivworkspace::workspace {

namespace {

constexpr double kMaxDropZoneDepth = 50;
constexpr double kDropZoneDepthShare = 0.2;

// Clockwise from the top left, with y growing downwards.
std::vector<PointT<int>> Corners(RectT<int> const& rect)
{
    return {{rect.Left(), rect.Top()},
            {rect.Right(), rect.Top()},
            {rect.Right(), rect.Bottom()},
            {rect.Left(), rect.Bottom()}};
}

void DoFindAdjacentSnapPoints(Splitter* anchor, Splitter* splitter, std::unordered_set<Splitter*> const& excluded,
                              std::vector<SnapPoint>& points)
{
    // Each of these conditions cuts off the whole subtree, not just the one splitter. If a
    // vertical root has a vertical and a horizontal child, a vertical anchor gets points for the
    // root and the first child, but none for a vertical splitter below the horizontal one. A frame
    // or an empty slot arrives here as null. The anchor gets a point as well unless the caller
    // excludes it.
    if (!splitter || !splitter->IsVisible() || !splitter->SameOrientation(anchor) || excluded.contains(splitter))
        return;

    points.emplace_back(anchor, splitter, /*offset=*/0, Side::kFirst);
    for (Side const side : kBothSides)
        DoFindAdjacentSnapPoints(anchor, dynamic_cast<Splitter*>(splitter->GetChild(side)), excluded, points);
}

} // namespace

std::vector<DropZone> LayoutManager::GetDropZones(Frame* frame, RectT<int> const& rect,
                                                  std::vector<int> const& exclusions)
{
    // `at` throws for a missing entry, so the vector needs at least the four sides, 0 to 3; the
    // centre is not asked for.
    auto const excluded = [&](InsertionType side) { return exclusions.at(static_cast<std::size_t>(side)); };
    auto const narrowed = [&](RectT<int> area) {
        area.SetLeft(area.Left() + excluded(InsertionType::kLeft));
        area.SetRight(area.Right() - excluded(InsertionType::kRight));
        return area;
    };

    RectT<int> const wholePanelArea = frame->FrameRectToTabPanelRect(rect);
    // A fifth of the shorter side, at most 50 pixels, with the fraction cut off: 200 by 123 gives
    // 24, and 400 by 300 gives 50 instead of 60. It is taken from the whole panel area, so
    // exclusions do not make the side zones thinner.
    auto const depth = static_cast<int>(
        std::min(kMaxDropZoneDepth, kDropZoneDepthShare * std::min(wholePanelArea.width, wholePanelArea.height)));

    // The window's top zone lies over the tab well, and its bottom zone over the panels.
    RectT<int> panelArea = narrowed(wholePanelArea);
    panelArea.height -= excluded(InsertionType::kBottom);
    RectT<int> tabWell = narrowed(frame->FrameRectToTabWellRect(rect));
    tabWell.SetTop(tabWell.Top() + excluded(InsertionType::kTop));

    std::vector<DropZone> zones;
    for (DropType const side : {DropType::kTop, DropType::kLeft, DropType::kBottom, DropType::kRight})
        zones.emplace_back(this, MakeSideTrapezoid(panelArea, side, depth), side, frame);
    zones.emplace_back(this, Corners(panelArea.Deflated(depth, depth)), DropType::kTabs, frame);
    zones.emplace_back(this, Corners(tabWell), DropType::kTabWell, frame);
    return zones;
}

std::vector<Splitter*> LayoutManager::FindSplittersContainingRect(RectT<int> const& rect) const
{
    // A maximized frame has the area to itself, so no bar can be hit, whatever positions the tree
    // still holds.
    if (HasMaximizedFrame())
        return {};

    std::vector<Splitter*> splitters;
    // Where a bar is drawn depends on the minimum sizes of its children too. The tree is measured
    // once for all the bars.
    MeasuredTree const tree(GetRoot());
    for (MeasuredTree::Node const& node : tree.Nodes())
        if (node.splitter && node.splitter->IsVisible() &&
            node.splitter->GetDrawRect(node.ChildMinimums()).Overlaps(rect))
            splitters.push_back(node.splitter);
    return splitters;
}

LayoutManager::CursorType LayoutManager::HitCheckCursor(int x, int y) const
{
    std::vector<Splitter*> const splitters = FindSplittersContainingRect({x, y, 1, 1});
    if (splitters.empty())
        return CursorType::kNone;
    if (splitters.size() > 1)
        return CursorType::kSeveralSplitters;
    return splitters.front()->IsVertical() ? CursorType::kVerticalSplitter : CursorType::kHorizontalSplitter;
}

bool LayoutManager::HasSplittersWithinRect(RectT<int> const& rect) const
{
    return !FindSplittersContainingRect(rect).empty();
}

void LayoutManager::AcquireTracker(RectT<int> const& rect, kivcore::utility::ScopedPtr<Tracker>& tracker)
{
    // Emptied first, so that each early return leaves the caller without a tracker.
    tracker.reset();
    std::vector<Splitter*> const splitters = FindSplittersContainingRect(rect);
    if (splitters.empty())
        return;

    // As the outermost of its run, a bar can travel the whole run. Majorizing places frames, which may edit the tree.
    std::vector<kivcore::utility::WeakRef<Splitter>> const watched(splitters.begin(), splitters.end());
    // The list holds plain pointers, which the next round and the tracker go on using. The weak
    // references are therefore checked after every round, and one lost bar ends the whole attempt.
    for (Splitter* const splitter : splitters)
    {
        MajorizeSplitter(splitter);
        if (std::ranges::any_of(watched, std::logical_not()))
            return;
    }
    // Comes after all the rotations, since a tracker turns inert when the tree is edited.
    SplitterTrackerMark2::Create(tracker, this, splitters);
}

void LayoutManager::AcquireTracker(int x, int y, kivcore::utility::ScopedPtr<Tracker>& tracker)
{
    AcquireTracker({x, y, 1, 1}, tracker);
}

std::vector<Splitter*> LayoutManager::FindAllSplittersInSameRowCol(Splitter const* splitter) const
{
    // The direction in which the bar runs. For a vertical bar the stretch is its top and bottom:
    // one from 0 to 400 matches another from 0 to 400, but not one from 200 to 400.
    Axis const along = splitter->GetAxis().Across();
    auto const stretch = [along](Splitter const* s) {
        return std::pair(along.Start(s->GetLocation()), along.End(s->GetLocation()));
    };

    std::vector<Splitter*> splitters = GetSplitters();
    std::erase_if(splitters,
                  [&](Splitter const* other) { return other == splitter || stretch(other) != stretch(splitter); });
    return splitters;
}

void LayoutManager::FindAdjacentSnapPoints(Splitter* anchor, std::vector<Splitter*> const& excluded,
                                           std::vector<SnapPoint>& points) const
{
    // When the root is a single frame, or there is none, the cast gives null and no point is
    // added.
    DoFindAdjacentSnapPoints(anchor, dynamic_cast<Splitter*>(GetRoot()), {excluded.begin(), excluded.end()}, points);
}

} // namespace kivworkspace::workspace
