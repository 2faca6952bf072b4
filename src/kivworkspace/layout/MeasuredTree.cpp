/*
 * Measures a subtree in one recursive walk, in which each splitter combines what its children have
 * already reported. Hidden children get nodes too, but add nothing to their parent's figures. Find
 * looks nodes up by element, through an index made at the first request.
 */
#include <kivworkspace/layout/MeasuredTree.h>

namespace kivworkspace::workspace {

namespace {

MeasuredTree::Node const& VisibleChildOrNothing(MeasuredTree::Node const& node, Side side)
{
    // Static, because the callers hold on to the returned reference.
    static constexpr MeasuredTree::Node kNothing;
    MeasuredTree::Node const* const child = node.VisibleChild(side);
    return child ? *child : kNothing;
}

} // namespace

MeasuredTree::Node const* MeasuredTree::Node::VisibleChild(Side side) const
{
    return splitter && splitter->IsSideVisible(side) ? children[side] : nullptr;
}

PerSide<int> MeasuredTree::Node::ChildMinimums() const
{
    Axis const axis = splitter->GetAxis();
    return {axis.Of(VisibleChildOrNothing(*this, Side::kFirst).minimumSize),
            axis.Of(VisibleChildOrNothing(*this, Side::kSecond).minimumSize)};
}

MeasuredTree::MeasuredTree(LayoutManagerElement* root)
{
    Measure(root);
}

MeasuredTree::Node const& MeasuredTree::Find(LayoutManagerElement const* element) const
{
    if (mIndex.empty())
        for (Node const& node : mNodes)
            mIndex.emplace(node.element, &node);
    // Throws std::out_of_range for an element outside the subtree.
    return *mIndex.at(element);
}

MeasuredTree::Node const* MeasuredTree::Measure(LayoutManagerElement* element)
{
    if (!element)
        return nullptr;

    // The node is added before its children, which makes the root the front one. The reference
    // survives the recursion because a deque does not move its elements when it grows at the end.
    Node& node = mNodes.emplace_back();
    node.element = element;
    node.splitter = dynamic_cast<Splitter*>(element);
    if (!node.splitter)
    {
        node.minimumSize = element->GetMinimumSize();
        node.constraintSize = element->GetConstraintSize();
        node.stretchy = {element->IsStretchy(kAxisX.isY), element->IsStretchy(kAxisY.isY)};
        return &node;
    }

    for (Side const side : kBothSides)
        node.children[side] = Measure(node.splitter->GetChild(side));

    Node const& first = VisibleChildOrNothing(node, Side::kFirst);
    Node const& second = VisibleChildOrNothing(node, Side::kSecond);
    node.minimumSize = node.splitter->CombineSizes(first.minimumSize, second.minimumSize);
    node.constraintSize = node.splitter->CombineSizes(first.constraintSize, second.constraintSize);
    // One stretchy child is enough, as long as it is visible.
    node.stretchy = {first.stretchy.x || second.stretchy.x, first.stretchy.y || second.stretchy.y};
    return &node;
}

} // namespace kivworkspace::workspace
