/*
 * Divides a window's rectangle among frames held by side in two maps of weak references. The
 * setters and removers edit the maps and, when asked to relayout, run Layout, which reads them and
 * cuts strip after strip off the rectangle until the centre is left. Frames are not owned here, so
 * a list may hold dead entries: readers skip them, and a removal sweeps them out.
 */
#include <kivworkspace/layout/TouchLayoutManager.h>

#include <algorithm>

namespace kivworkspace::workspace {

using kivcore::utility::WeakRef;

namespace {

/// A copy of a side's list, since a frame that is being placed may change the list.
template <typename BySide>
typename BySide::mapped_type ListAt(BySide const& bySide, InsertionType side)
{
    // A lookup with find adds no empty list for a side that has never been used, and works on a
    // const map.
    auto const found = bySide.find(side);
    return found != bySide.end() ? found->second : typename BySide::mapped_type();
}

// Besides the element itself, in however many places it stands, this drops each entry whose target
// is gone. A side left empty keeps its key.
template <typename BySide, typename Element>
void RemoveFromEverySide(BySide& bySide, Element const* element)
{
    for (auto& [side, list] : bySide)
        std::erase_if(list, [&](WeakRef<Element> const& entry) { return !entry || entry.Get() == element; });
}

} // namespace

TouchLayoutManager::TouchLayoutManager(LayoutManagerHostInterface* host) : LayoutManager(host) {}

// Border frames, secondary frames and the last centre area are not taken over from the other
// manager: the new one starts with empty lists.
TouchLayoutManager::TouchLayoutManager(TouchLayoutManager const& other, LayoutManagerHostInterface* host,
                                       std::unique_ptr<Splitter> rootHolder, RectT<int> const& rect)
    : LayoutManager(other, host, std::move(rootHolder), rect)
{}

std::unique_ptr<LayoutManager> TouchLayoutManager::CreateLayoutManager(LayoutManager const& other,
                                                                       LayoutManagerHostInterface* host,
                                                                       std::unique_ptr<Splitter> rootHolder,
                                                                       RectT<int> const& rect) const
{
    auto const* const sameKind = dynamic_cast<TouchLayoutManager const*>(&other);
    // With a manager of another kind the result is null, and the splitter passed in is destroyed
    // with the parameter.
    if (!sameKind)
        return nullptr;
    // The constructor is protected, so std::make_unique could not call it.
    return std::unique_ptr<LayoutManager>(new TouchLayoutManager(*sameKind, host, std::move(rootHolder), rect));
}

void TouchLayoutManager::Layout(RectT<int> const& rect, bool distribute, bool prepare, bool keepPositions)
{
    // Leaving here keeps the old containing rectangle, so the next layout that does run measures
    // its growth from there.
    if (!LayoutEnabled() || rect.IsEmpty())
        return;

    // Must be read before the containing rectangle is replaced. Going from 900 by 800 to 1000 by
    // 800 gives a growth of (100, 0).
    PointT<int> const growth = rect.Size() - GetContainingRect().Size();
    SetContainingRect(rect);

    RectT<int> rest = rect;
    auto const placeStrips = [&](auto const& bySide, InsertionType side) {
        for (auto const& frame : ListAt(bySide, side))
            if (frame)
                frame->SetSizeAndPos(ConstructFrameZones(TakeBorderStrip(rest, side, frame->GetMinimumSize())));
    };
    // The order settles the corners: top strips span the full width, and bottom strips get only
    // what left and right have not taken.
    for (auto const side : {InsertionType::kTop, InsertionType::kLeft, InsertionType::kRight, InsertionType::kBottom})
        placeStrips(mBorderFrames, side);
    placeStrips(mSecondaryFrames, InsertionType::kLeft);

    mLastCentreRect = rest;
    // Centre frames are not stacked: each one is given the same area, which the tree then receives
    // too.
    for (WeakRef<Frame> const& frame : ListAt(mBorderFrames, InsertionType::kCentre))
        if (frame)
            LayoutFrame(frame.Get(), rest);
    LayoutCentre(rest, growth, distribute, prepare, keepPositions);
}

void TouchLayoutManager::SetStaticBorderFrame(Frame* frame, RectT<int> const& rect, InsertionType side, bool relayout)
{
    // Nothing looks for an earlier entry, so a frame that changes sides has to be removed first,
    // as ChangeInsertionType does.
    mBorderFrames[side].emplace_back(frame);
    if (relayout)
        Layout(rect, /*distribute=*/false, /*prepare=*/true, /*keepPositions=*/true);
}

void TouchLayoutManager::RemoveStaticBorderFrame(Frame* frame, RectT<int> const& rect, bool relayout)
{
    RemoveFromEverySide(mBorderFrames, frame);
    if (relayout)
        Layout(rect, /*distribute=*/false, /*prepare=*/true, /*keepPositions=*/false);
}

Frame* TouchLayoutManager::GetStaticBorderFrame(InsertionType side) const
{
    std::vector<Frame*> const frames = GetStaticBorderFrames(side);
    return frames.empty() ? nullptr : frames.front();
}

std::vector<Frame*> TouchLayoutManager::GetStaticBorderFrames(InsertionType side) const
{
    std::vector<Frame*> frames;
    for (WeakRef<Frame> const& frame : ListAt(mBorderFrames, side))
        if (frame)
            frames.push_back(frame.Get());
    return frames;
}

InsertionType TouchLayoutManager::GetInsertionType(Frame const* frame) const
{
    // The null test sends a null frame straight to the fallback. An answer of kTop therefore does
    // not prove that the frame is on the top side.
    for (auto const& [side, frames] : mBorderFrames)
        if (frame && std::ranges::find(frames, frame, &WeakRef<Frame>::Get) != frames.end())
            return side;
    return InsertionType::kTop;
}

void TouchLayoutManager::ChangeInsertionType(Frame* frame, InsertionType side)
{
    RectT<int> const rect = GetContainingRect();
    RemoveStaticBorderFrame(frame, rect, /*relayout=*/false);
    // Only this second step lays out, so the frame is never placed while it belongs to no side. It
    // joins the end of the list, innermost on its side, even if the side is the one it had. As the
    // rectangle is unchanged, the growth is zero.
    SetStaticBorderFrame(frame, rect, side, /*relayout=*/true);
}

void TouchLayoutManager::ShowAllBorderFrames(bool show, RectT<int> const& rect, bool relayout)
{
    // Walks a copy of the whole map, since showing a frame may change the lists. Centre frames are
    // included; secondary frames are not.
    for (auto const& [side, frames] : BySide<Frame>(mBorderFrames))
        for (WeakRef<Frame> const& frame : frames)
            if (frame)
                frame->ShowFrame(show);

    if (relayout)
        Layout(rect, /*distribute=*/false, /*prepare=*/true, /*keepPositions=*/true);
}

void TouchLayoutManager::SetSecondaryBorderFrame(SecondaryUIFrame* frame, RectT<int> const& rect, InsertionType side,
                                                 bool relayout)
{
    mSecondaryFrames[side].emplace_back(frame);
    if (relayout)
        Layout(rect, /*distribute=*/false, /*prepare=*/true, /*keepPositions=*/true);
}

void TouchLayoutManager::RemoveSecondaryBorderFrame(SecondaryUIFrame* frame, RectT<int> const& rect, bool relayout)
{
    RemoveFromEverySide(mSecondaryFrames, frame);
    if (relayout)
        Layout(rect, /*distribute=*/false, /*prepare=*/true, /*keepPositions=*/false);
}

} // namespace kivworkspace::workspace
