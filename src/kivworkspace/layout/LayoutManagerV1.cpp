/*
 * Lays out a window from the outside in: border frames take strips off the rectangle, a tabless
 * frame is placed in what is left, and the base class fits the tree into that same rest. Layout
 * remembers its rectangle, from which the next call derives the growth and which ReLayout uses
 * again. The frame setters change only what is stored, unless they are asked to lay out at once.
 */
#include <kivworkspace/layout/LayoutManagerV1.h>

#include <kivcore/utility/ScopeExit.h>

namespace kivworkspace::workspace {

LayoutManagerV1::LayoutManagerV1(LayoutManagerHostInterface* host) : LayoutManager(host) {}

// Starts with `rect` as the last rectangle, since a ReLayout on the copy would otherwise find an
// empty one and do nothing.
LayoutManagerV1::LayoutManagerV1(LayoutManagerV1 const& other, LayoutManagerHostInterface* host,
                                 std::unique_ptr<Splitter> rootHolder, RectT<int> const& rect)
    : LayoutManager(other, host, std::move(rootHolder), rect), mLastLayoutRect(rect)
{}

std::unique_ptr<LayoutManager> LayoutManagerV1::CreateLayoutManager(LayoutManager const& other,
                                                                    LayoutManagerHostInterface* host,
                                                                    std::unique_ptr<Splitter> rootHolder,
                                                                    RectT<int> const& rect) const
{
    auto const* const sameKind = dynamic_cast<LayoutManagerV1 const*>(&other);
    if (!sameKind)
        return nullptr;
    return std::unique_ptr<LayoutManager>(new LayoutManagerV1(*sameKind, host, std::move(rootHolder), rect));
}

void LayoutManagerV1::Layout(RectT<int> const& rect, bool distribute, bool prepare, bool keepPositions)
{
    if (!LayoutEnabled() || rect.IsEmpty())
        return;

    // Has to be read before mLastLayoutRect is overwritten: going from 800 by 600 to 1000 by 600
    // gives a growth of 200 by 0. ReLayout passes the remembered rectangle itself, which gives
    // none.
    PointT<int> const growth = rect.Size() - mLastLayoutRect.Size();
    mLastLayoutRect = rect;
    SetContainingRect(rect);
    LayoutCentre(PlaceStaticFrames(rect), growth, distribute, prepare, keepPositions);
}

void LayoutManagerV1::ReLayout(bool distribute, bool prepare, bool keepPositions)
{
    Layout(mLastLayoutRect, distribute, prepare, keepPositions);
}

RectT<int> LayoutManagerV1::PlaceStaticFrames(RectT<int> const& rect)
{
    kivcore::utility::ScopedValue const placing(mPlacingStaticFrames, true);

    // Each strip shortens the next: with 1000 by 600, a top frame 30 high, a bottom one 20 high
    // and a left one 50 wide, 950 by 550 remains.
    RectT<int> rest = rect;
    auto const place = [&](InsertionType border, InsertionType side) {
        if (Frame* const frame = GetStaticBorderFrame(border))
            LayoutFrame(frame, TakeBorderStrip(rest, side, frame->GetMinimumSize()));
    };

    place(InsertionType::kTop, InsertionType::kTop);

    // A resizable top frame ends in its own handle. The frames below count as lying on the border, and get no strip.
    if (IsTopResizable())
        SetContainingRect(rest);

    if (mLeftAsSecondTop)
        place(InsertionType::kLeft, InsertionType::kTop);
    place(InsertionType::kBottom, InsertionType::kBottom);
    if (!mLeftAsSecondTop)
    {
        place(InsertionType::kLeft, InsertionType::kLeft);
        place(InsertionType::kRight, InsertionType::kRight);
    }

    if (mTablessFrame)
        LayoutFrame(mTablessFrame.Get(), rest);
    return rest;
}

int LayoutManagerV1::GetEdgeSize(unsigned edge, bool atBorder) const
{
    // While the static frames are being placed, the top strip keeps its normal size; the zero is
    // for the frames of the tree, which are fitted afterwards.
    if (edge == FrameZones::kTop && atBorder && !mPlacingStaticFrames && IsTopResizable())
        return 0;
    return LayoutManager::GetEdgeSize(edge, atBorder);
}

bool LayoutManagerV1::IsTopResizable() const
{
    auto const top = mBorders.find(InsertionType::kTop);
    return top != mBorders.end() && top->second.resizable;
}

void LayoutManagerV1::SetStaticBorderFrame(Frame* frame, RectT<int> const& rect, InsertionType side, bool relayout)
{
    // A new frame keeps the resizable flag of its side, but clearing the side drops the flag too.
    if (frame)
        mBorders[side].frame = frame;
    else
        mBorders.erase(side);

    if (relayout)
        Layout(rect, /*distribute=*/false, /*prepare=*/true, /*keepPositions=*/true);
}

void LayoutManagerV1::SetStaticBorderFrameResizable(InsertionType side, bool resizable)
{
    // Creates the entry if the side has none, so the flag can be set before the frame.
    mBorders[side].resizable = resizable;
}

Frame* LayoutManagerV1::GetStaticBorderFrame(InsertionType side) const
{
    auto const border = mBorders.find(side);
    return border != mBorders.end() ? border->second.frame.Get() : nullptr;
}

void LayoutManagerV1::SetStaticTablessFrame(Frame* frame, RectT<int> const& rect, bool relayout)
{
    mTablessFrame = frame;
    if (relayout)
        Layout(rect, /*distribute=*/false, /*prepare=*/true, /*keepPositions=*/true);
}

} // namespace kivworkspace::workspace
