#pragma once

#include <kivworkspace/layout/Splitter.h>

#include <deque>
#include <unordered_map>

namespace kivworkspace::workspace {

/// What each element of a subtree asks for, found bottom-up in one walk. Asking the elements themselves walks a subtree
/// for every question, which is quadratic on the chain that repeated docking on one side builds.
///
/// It serves one pass and no more: a panel group's minimum size depends on the edge strips that it was last given.
class MeasuredTree
{
public:
    struct Node
    {
        LayoutManagerElement* element = nullptr;
        Splitter* splitter = nullptr; ///< The element, if it is a splitter.
        PerSide<Node const*> children;

        PointT<int> minimumSize;
        PointT<int> constraintSize;
        PointT<bool> stretchy;

        /// Null for a side that shows nothing.
        Node const* VisibleChild(Side side) const;

        /// The minimum extents of a splitter's children along its axis.
        PerSide<int> ChildMinimums() const;

        int PixelPlacement() const { return splitter->GetPixelPlacement(ChildMinimums()); }
    };

    /// `root` may be null, which gives a tree without nodes.
    explicit MeasuredTree(LayoutManagerElement* root);

    MeasuredTree(MeasuredTree const&) = delete;
    MeasuredTree& operator=(MeasuredTree const&) = delete;

    /// In pre-order, hidden sides included.
    std::deque<Node> const& Nodes() const { return mNodes; }
    Node const& Root() const { return mNodes.front(); }

    /// The element has to be in the subtree.
    Node const& Find(LayoutManagerElement const* element) const;

private:
    Node const* Measure(LayoutManagerElement* element);

    std::deque<Node> mNodes;
    mutable std::unordered_map<LayoutManagerElement const*, Node const*> mIndex;
};

} // namespace kivworkspace::workspace
