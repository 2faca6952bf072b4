#pragma once

#include <kivworkspace/layout/LayoutManager.h>
#include <kivworkspace/layout/MeasuredTree.h>

namespace kivworkspace::workspace {

/// One top-down walk that positions the bars of a measured subtree and places its frames.
///
/// Placing a frame runs the host's code. If that edits the tree or disables layout, the rest of the pass is dropped.
class FitPass
{
public:
    using Node = MeasuredTree::Node;

    explicit FitPass(LayoutManager& manager);

    void Fit(Node const& node, RectT<int> const& rect, FitOptions const& options) const;

    /// The growth of a splitter's second side when the first grows by `delta`.
    static std::optional<PointT<int>> Mirrored(std::optional<PointT<int>> delta, Axis axis);

private:
    bool CanContinue() const;
    void FitSplitterToRect(Node const& node, RectT<int> const& rect, FitOptions const& options) const;
    void PositionBar(Node const& node, FitOptions const& options, PerSide<FitOptions>& childOptions) const;
    bool ChildKeepsPositions(Splitter const& splitter, Side side) const;

    kivcore::utility::WeakRef<LayoutManager> mManager;
    std::uint64_t mTreeRevision;
};

} // namespace kivworkspace::workspace
