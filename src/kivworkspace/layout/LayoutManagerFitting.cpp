/*
 * Turns an area into places for the frames of the tree and for the strips around them.
 * LayoutCentre prepares the tree on request, then FitNodeToRect measures it and hands it to a
 * FitPass. For a single frame, LayoutFrame lets ConstructFrameZones cut the rectangle into edge
 * strips and an inner part. Strip sizes depend on mContainingRect, which therefore has to be up to
 * date before frames are placed. The base Layout places nothing and leaves the choice of the area
 * to a derived manager.
 */
#include <kivworkspace/layout/LayoutManager.h>

#include <kivworkspace/layout/FitPass.h>

#include <algorithm>

namespace kivworkspace::workspace {

namespace {

struct Prepared
{
    /// By the side flags as they were before: the bars to be saved are those of the picture on the screen.
    PointT<int> oldMinimumSize;
    bool showsSomething = false;
};

// Works bottom-up and answers two questions at once: how small the subtree could get as it was
// shown before, and whether it shows anything now. A null element gives the default answer, so a
// side without a child ends up hidden.
Prepared Prepare(LayoutManagerElement* element)
{
    if (auto* const splitter = dynamic_cast<Splitter*>(element))
    {
        PerSide<Prepared> children;
        PerSide<PointT<int>> minimums;
        for (Side const side : kBothSides)
        {
            children[side] = Prepare(splitter->GetChild(side));
            // A side that was hidden until now adds no minimum, even if its child is about to
            // appear.
            if (splitter->IsSideVisible(side))
                minimums[side] = children[side].oldMinimumSize;
        }

        Axis const axis = splitter->GetAxis();
        splitter->SavePlacementState({axis.Of(minimums.first), axis.Of(minimums.second)});
        splitter->SetConstrained(false);
        for (Side const side : kBothSides)
            splitter->SetSideVisible(side, children[side].showsSomething);
        return {splitter->CombineSizes(minimums.first, minimums.second),
                children.first.showsSomething || children.second.showsSomething};
    }
    if (auto* const frame = dynamic_cast<Frame*>(element))
    {
        frame->SetConstraintSize(/*nearest=*/true);
        return {frame->GetMinimumSize(), frame->IsFrameShown()};
    }
    return {};
}

/// One of the four sides of a rectangle.
struct Edge
{
    Axis axis;
    bool atEnd;

    int Of(RectT<int> const& rect) const { return atEnd ? axis.End(rect) : axis.Start(rect); }

    RectT<int> Strip(RectT<int> const& rect, int thickness) const
    {
        int const start = atEnd ? Of(rect) - thickness : Of(rect);
        return axis.Slice(rect, start, start + thickness);
    }

    /// The thickness as far as the rectangle has room for it.
    int Fitting(RectT<int> const& rect, int thickness) const
    {
        return std::max(0, std::min(thickness, axis.Extent(rect)));
    }

    RectT<int> WithoutStrip(RectT<int> const& rect, int thickness) const
    {
        // The rest is the strip of the opposite edge: taking 10 off the start of 0 to 100 leaves
        // the 90 at the end, which is 10 to 100. Taking 150 leaves an empty range, not a reversed
        // one.
        return Edge{axis, !atEnd}.Strip(rect, axis.Extent(rect) - Fitting(rect, thickness));
    }
};

/// Indexed by `FrameZones::Zone`.
constexpr Edge kZoneEdges[FrameZones::kEdgeCount] = {{kAxisX, false}, {kAxisY, false}, {kAxisX, true}, {kAxisY, true}};

Edge EdgeAt(InsertionType side)
{
    return {side == InsertionType::kTop || side == InsertionType::kBottom ? kAxisY : kAxisX,
            side == InsertionType::kBottom || side == InsertionType::kRight};
}

} // namespace

int LayoutManager::GetEdgeSize(unsigned, bool atBorder) const
{
    return atBorder ? mBorderSize : mSplitterHalfWidth;
}

FrameZones LayoutManager::ConstructFrameZones(RectT<int> const& rect) const
{
    FrameZones zones;
    RectT<int> inner = rect;
    for (unsigned zone = 0; zone < FrameZones::kEdgeCount; ++zone)
    {
        Edge const& edge = kZoneEdges[zone];
        // An edge lies on the border only if its coordinate equals that of the containing
        // rectangle exactly.
        int const size = GetEdgeSize(zone, /*atBorder=*/edge.Of(rect) == edge.Of(mContainingRect));
        zones.SetEdgeSize(zone, size);
        zones[zone] = edge.Strip(rect, edge.Fitting(rect, size));
        // The strips are cut from the full rectangle and so overlap in the corners, while the
        // inner part shrinks edge by edge: strips of 4 around 100 by 50 leave 92 by 42.
        inner = edge.WithoutStrip(inner, size);
    }
    zones[FrameZones::kInner] = inner.IsEmpty() ? RectT<int>() : inner;
    zones[FrameZones::kWhole] = rect;
    return zones;
}

RectT<int> LayoutManager::TakeBorderStrip(RectT<int>& rest, InsertionType side, PointT<int> const& minimumSize)
{
    Edge const edge = EdgeAt(side);
    int const thickness = edge.axis.Of(minimumSize);
    RectT<int> const strip = edge.Strip(rest, thickness);
    rest = edge.WithoutStrip(rest, thickness);
    return strip;
}

void LayoutManager::Layout(RectT<int> const&, bool, bool, bool) {}

void LayoutManager::ReLayout(bool distribute, bool prepare, bool keepPositions)
{
    // Hands over a copy, because an override may change mContainingRect while it still reads its
    // argument.
    Layout(RectT<int>(mContainingRect), distribute, prepare, keepPositions);
}

void LayoutManager::LayoutCentre(RectT<int> const& area, PointT<int> const& growth, bool distribute, bool prepare,
                                 bool keepPositions)
{
    if (HasMaximizedFrame())
        return LayoutFrame(GetMaximizedFrame(), area);

    if (prepare)
        PrepareTree();

    FitOptions options{.distribute = distribute, .preferFirst = true, .keepPositions = keepPositions};
    if (growth != PointT<int>())
        options.delta = growth;
    FitNodeToRect(GetRoot(), area, options);
}

bool LayoutManager::PrepareSubtreeForLayout(LayoutManagerElement* element, bool clearConstraints)
{
    // Clearing is for an element that is itself a frame. Under a splitter, Prepare sets the
    // constraint sizes of the frames whatever the flag says.
    if (auto* const frame = dynamic_cast<Frame*>(element); frame && clearConstraints)
    {
        frame->ClearConstraintSize();
        return frame->IsFrameShown();
    }
    return Prepare(element).showsSomething;
}

void LayoutManager::FitNodeToRect(LayoutManagerElement* element, RectT<int> const& rect, FitOptions const& options)
{
    // A null element would give a measured tree without nodes, on which Root() must not be called.
    if (!element || !LayoutEnabled())
        return;

    MeasuredTree const tree(element);
    FitPass(*this).Fit(tree.Root(), RectT<int>(rect), options);
}

void LayoutManager::LayoutFrame(Frame* frame, RectT<int> const& rect)
{
    if (LayoutEnabled())
        frame->SetSizeAndPos(ConstructFrameZones(rect));
}

void LayoutManager::LayoutSplitterChild(Splitter* splitter, LayoutManagerElement* child, Side side, FitOptions options,
                                        bool update)
{
    if (!LayoutEnabled())
        return;

    // The caller gives the delta as the first child sees it; for the second child it is mirrored
    // along the splitter's axis.
    if (side == Side::kSecond)
        options.delta = FitPass::Mirrored(options.delta, splitter->GetAxis());
    FitNodeToRect(child, splitter->GetChildRects()[side], options);
    if (update)
        mHost->UpdateNow();
}

void LayoutManager::LayoutSplitterChildren(Splitter* splitter, bool distribute, bool keepPositionsFirst,
                                           bool keepPositionsSecond, PointT<int> const& delta)
{
    // Of two fixed frames, the one next to the moved bar holds its size.
    PerSide<FitOptions> const options{
        {distribute, /*preferFirst=*/false, keepPositionsFirst, delta},
        {distribute, /*preferFirst=*/true, keepPositionsSecond, FitPass::Mirrored(delta, splitter->GetAxis())}};

    // One measurement serves both children, and both rectangles are found before either child is
    // fitted, as fitting can change what the panel groups ask for.
    MeasuredTree const tree(splitter);
    PerSide<RectT<int>> const rects = splitter->GetChildRects(tree.Root().ChildMinimums());
    FitPass const pass(*this);
    for (Side const side : kBothSides)
        if (MeasuredTree::Node const* const child = tree.Root().children[side])
            pass.Fit(*child, rects[side], options[side]);
    mHost->UpdateNow();
}

} // namespace kivworkspace::workspace
