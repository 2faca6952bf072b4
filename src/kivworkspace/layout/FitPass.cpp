#include <kivworkspace/layout/FitPass.h>

#include <cstdlib>

namespace kivworkspace::workspace {

namespace {

/// The extent that one side of a splitter is to get.
struct SideExtent
{
    Side side;
    int extent;
};

PerSide<int> CurrentExtents(Splitter const& splitter)
{
    PerSide<int> extents;
    splitter.GetPlacementSizes(extents.first, extents.second);
    return extents;
}

PerSide<int> PreviousExtents(Splitter const& splitter)
{
    PerSide<int> extents;
    splitter.GetPrevPlacementSizes(extents.first, extents.second);
    return extents;
}

/// The extents that the children of a fully split splitter hold on to; 0 for a stretchy one.
PerSide<int> FixedExtents(MeasuredTree::Node const& node)
{
    Axis const axis = node.splitter->GetAxis();
    PerSide<int> extents;
    for (Side const side : kBothSides)
        if (MeasuredTree::Node const& child = *node.children[side]; !axis.Of(child.stretchy))
            extents[side] = axis.Of(child.constraintSize);
    return extents;
}

/// As much of the wanted change as the growth pays for.
int Bounded(int growth, int wanted)
{
    return std::clamp(wanted, std::min(growth, 0), std::max(growth, 0));
}

/// Without a known growth a fixed side simply gets its size. With one it only moves towards it, so that a frame which
/// the user has dragged to another size does not jump back.
SideExtent ChooseExtent(PerSide<int> const& fixed, PerSide<int> const& previous, bool preferFirst,
                        std::optional<int> growth)
{
    bool const bothFixed = fixed.first != 0 && fixed.second != 0;
    Side const preferred = (bothFixed ? preferFirst : fixed.first != 0) ? Side::kFirst : Side::kSecond;
    if (!growth)
        return {preferred, fixed[preferred]};

    auto const shortfall = [&](Side side) { return fixed[side] - previous[side]; };
    Side side = preferred;
    if (bothFixed)
    {
        int const otherShortfall = shortfall(Opposite(preferred));
        bool const growthHelpsOther = std::abs(otherShortfall - *growth) <= std::abs(otherShortfall);
        if (otherShortfall == 0 || !growthHelpsOther)
            side = Opposite(preferred);
    }
    return {side, previous[side] + Bounded(*growth, shortfall(side))};
}

/// Moves the bar so that a child with a preferred size holds it.
void DistributeSplitterResize(MeasuredTree::Node const& node, FitOptions const& options)
{
    Splitter& splitter = *node.splitter;
    Axis const axis = splitter.GetAxis();
    std::optional<int> const growth = options.delta ? std::optional(axis.Of(*options.delta)) : std::nullopt;
    PerSide<int> const fixed = FixedExtents(node);
    if (splitter.GetConstrained() || growth == 0 || (fixed.first == 0 && fixed.second == 0))
        return;

    RectT<int> const& location = splitter.GetLocation();
    auto const [side, extent] = ChooseExtent(fixed, PreviousExtents(splitter), options.preferFirst, growth);
    if (extent == axis.Extent(location))
        return;

    splitter.SetPixelPlacement(side == Side::kFirst ? axis.Start(location) + extent : axis.End(location) - extent);
    splitter.SetPlacement(splitter.GetPlacement(node.ChildMinimums()));
    splitter.SetConstrained(true);
}

} // namespace

FitPass::FitPass(LayoutManager& manager) : mManager(&manager), mTreeRevision(manager.GetTreeRevision()) {}

std::optional<PointT<int>> FitPass::Mirrored(std::optional<PointT<int>> delta, Axis axis)
{
    if (delta)
        axis.Of(*delta) *= -1;
    return delta;
}

bool FitPass::CanContinue() const
{
    LayoutManager const* const manager = mManager.Get();
    return manager && manager->GetTreeRevision() == mTreeRevision && manager->LayoutEnabled();
}

void FitPass::Fit(Node const& node, RectT<int> const& rect, FitOptions const& options) const
{
    if (!CanContinue())
        return;

    if (node.splitter)
        FitSplitterToRect(node, rect, options);
    else if (auto* const frame = dynamic_cast<Frame*>(node.element))
        mManager->LayoutFrame(frame, rect);
}

void FitPass::FitSplitterToRect(Node const& node, RectT<int> const& rect, FitOptions const& options) const
{
    Splitter& splitter = *node.splitter;
    PerSide<int> const minimums = node.ChildMinimums();

    bool const isFirstFit = splitter.GetLocation().Size() == PointT<int>();
    splitter.SetLocation(rect);
    if (isFirstFit)
        splitter.SavePlacementState(minimums);

    PerSide<FitOptions> childOptions{options, options};
    childOptions.second.delta = Mirrored(options.delta, splitter.GetAxis());
    if (splitter.IsVisible())
    {
        PositionBar(node, options, childOptions);
        for (Side const side : kBothSides)
            childOptions[side].keepPositions = options.keepPositions && ChildKeepsPositions(splitter, side);
    }

    // The splitter may be gone once the first child has been placed.
    PerSide<RectT<int>> const rects = splitter.GetChildRects(minimums);
    PerSide<Node const*> const children{node.VisibleChild(Side::kFirst), node.VisibleChild(Side::kSecond)};
    for (Side const side : kBothSides)
        if (children[side])
            Fit(*children[side], rects[side], childOptions[side]);
}

void FitPass::PositionBar(Node const& node, FitOptions const& options, PerSide<FitOptions>& childOptions) const
{
    Splitter& splitter = *node.splitter;
    Axis const axis = splitter.GetAxis();

    if (options.keepPositions || (mManager->GetUserAdjustingSplitter() && axis.Of(node.stretchy)))
    {
        splitter.SetPixelPlacement(splitter.GetPrevPixelPlacement());
        splitter.SetConstrained(true);
        return;
    }
    if (!options.distribute)
        return;

    DistributeSplitterResize(node, options);
    if (options.delta)
        for (Side const side : kBothSides)
            axis.Of(*childOptions[side].delta) = CurrentExtents(splitter)[side] - PreviousExtents(splitter)[side];
}

/// During a drag, kept positions do not carry across a change of orientation.
bool FitPass::ChildKeepsPositions(Splitter const& splitter, Side side) const
{
    return !mManager->GetUserAdjustingSplitter() ||
           (splitter.SameOrientation(splitter.GetParent()) && splitter.SameOrientation(splitter.GetChild(side)));
}

} // namespace kivworkspace::workspace
