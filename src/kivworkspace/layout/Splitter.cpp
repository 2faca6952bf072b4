/*
 * Divides a location between two children at a stored fraction, and keeps ownership and parent
 * pointers in step. The fraction stays as it was set: GetPlacement shifts it for the children's
 * minimum sizes without storing the result, so a bar goes back to its place when there is room
 * again. SetChild and ReplaceElement go through TakeChild, which clears the parent and tells the
 * manager of the edit. Sizes, snap sizes and stretchiness are gathered recursively from the
 * visible sides.
 */
#include <kivworkspace/layout/Splitter.h>

#include <kivworkspace/layout/LayoutManager.h>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace kivworkspace::workspace {

namespace {

float Fraction(int part, int whole)
{
    return static_cast<float>(part) / static_cast<float>(whole);
}

} // namespace

void ElementDeleter::operator()(LayoutManagerElement* element) const
{
    if (!dynamic_cast<Frame*>(element))
        delete element;
}

Splitter::Splitter(LayoutManager* layoutManager, bool vertical)
    : LayoutManagerElement(layoutManager), mVertical(vertical)
{}

Splitter::~Splitter()
{
    // The frames live on, and must not point back here.
    for (Side const side : kBothSides)
        TakeChild(side);
}

bool Splitter::SameOrientation(LayoutManagerElement const* element) const
{
    auto const* const splitter = dynamic_cast<Splitter const*>(element);
    return !splitter || splitter->mVertical == mVertical;
}

std::optional<Side> Splitter::FindSide(LayoutManagerElement const* child) const
{
    for (Side const side : kBothSides)
        if (child && GetChild(side) == child)
            return side;
    return std::nullopt;
}

void Splitter::SetChild(Side side, ElementPtr child)
{
    // A raw pointer wrapped by SetLeftOrTop can still be owned by its old parent. That parent has
    // to release it, as `child` owns it now and a second owner would delete it again.
    if (Splitter* const oldParent = child ? child->GetParent() : nullptr)
        if (auto const oldSide = oldParent->FindSide(child.get()))
            std::ignore = oldParent->TakeChild(*oldSide).release();

    ElementPtr const oldChild = TakeChild(side);
    if (child)
        child->SetParent(this);
    mChildren[side] = std::move(child);
}

ElementPtr Splitter::TakeChild(Side side)
{
    ElementPtr child = std::move(mChildren[side]);
    if (child && child->GetParent() == this)
        child->SetParent(nullptr);
    NoteTreeEdit();
    return child;
}

ElementPtr Splitter::ReplaceElement(LayoutManagerElement const* old, ElementPtr replacement)
{
    auto const side = FindSide(old);
    if (!side)
        return replacement;

    // The old child is taken out first, because SetChild would delete it if it is a splitter or a
    // placeholder.
    ElementPtr taken = TakeChild(*side);
    SetChild(*side, std::move(replacement));
    return taken;
}

void Splitter::NoteTreeEdit() const
{
    if (LayoutManager* const manager = GetLayoutManager())
        manager->NoteTreeEdit();
}

PerSide<int> Splitter::MeasureMinimums() const
{
    // A side may have no child here, so this test has to come before the children are asked.
    if (!IsVisible())
        return {};
    return {GetAxis().Of(GetLeftOrTop()->GetMinimumSize()), GetAxis().Of(GetRightOrBottom()->GetMinimumSize())};
}

float Splitter::GetPlacement(PerSide<int> const& minimums) const
{
    if (!IsVisible())
        return mPlacement;

    int const span = GetAxis().Extent(mLocation);
    if (span < minimums.first + minimums.second)
        return kEvenPlacement;
    // The minimums can both be 0 as well, so the test above does not catch an empty span, and
    // Fraction must not divide by it.
    if (span == 0)
        return mPlacement;

    PerSide<int> const extents = CalcExtents(mPlacement, mLocation);
    float placement = mPlacement;
    // With a span of 400 from 0, a placement of 0.1 gives the first child 40. If it needs 100, the
    // placement becomes 100 / 400 = 0.25.
    if (extents.first < minimums.first)
        placement = Fraction(minimums.first, span);
    else if (extents.second < minimums.second)
        placement = Fraction(span - minimums.second, span);
    return std::clamp(placement, 0.0f, 1.0f);
}

int Splitter::GetPixelPlacement(PerSide<int> const& minimums) const
{
    return CalcPixelPlacement(GetPlacement(minimums), mLocation);
}

void Splitter::SetPlacement(float placement)
{
    // std::clamp would let a NaN through, since comparisons with it are false.
    mPlacement = std::isnan(placement) ? kEvenPlacement : std::clamp(placement, 0.0f, 1.0f);
}

void Splitter::SetPixelPlacement(int pixel)
{
    if (float placement = 0; CalcPlacement(pixel, placement))
        SetPlacement(placement);
}

int Splitter::CalcPixelPlacement(float placement, RectT<int> const& rect) const
{
    // Single precision and truncation decide which pixel a stored placement means.
    auto const extent = static_cast<float>(GetAxis().Extent(rect));
    auto const start = static_cast<float>(GetAxis().Start(rect));
    // A location from 100 to 301 with a placement of 0.5 gives 100.5 + 100 + 0.5 = 201.
    return static_cast<int>(extent * placement + start + 0.5f); // NOLINT(bugprone-incorrect-roundings)
}

bool Splitter::CalcPlacement(int pixel, float& placement) const
{
    int const span = GetAxis().Extent(mLocation);
    if (span == 0)
        return false;

    placement = Fraction(pixel - GetAxis().Start(mLocation), span);
    return true;
}

PerSide<int> Splitter::CalcExtents(float placement, RectT<int> const& rect) const
{
    int const pixel = CalcPixelPlacement(placement, rect);
    // Both extents come from the same rounded pixel, so the children meet without a gap or an
    // overlap.
    return {pixel - GetAxis().Start(rect), GetAxis().End(rect) - pixel};
}

void Splitter::GetPlacementSizes(int& first, int& second) const
{
    PerSide<int> const extents = CalcExtents(mPlacement, mLocation);
    first = extents.first;
    second = extents.second;
}

void Splitter::GetPrevPlacementSizes(int& first, int& second) const
{
    PerSide<int> const extents = CalcExtents(mPrevPlacement, mPrevLocation);
    first = extents.first;
    second = extents.second;
}

PerSide<RectT<int>> Splitter::GetChildRects(PerSide<int> const& minimums) const
{
    if (!IsVisible())
        return {mLocation, mLocation};

    // Truncation rounds a negative coordinate up, which can be past the end.
    Axis const axis = GetAxis();
    // An empty location at -5 gives -4.5, which becomes -4.
    int const bar = std::min(GetPixelPlacement(minimums), axis.End(mLocation));
    return {axis.Slice(mLocation, axis.Start(mLocation), bar), axis.Slice(mLocation, bar, axis.End(mLocation))};
}

void Splitter::SavePlacementState(PerSide<int> const& minimums)
{
    // This is the placement after the minimum sizes have had their say, so GetPrevPlacementSizes
    // tells what was shown, while GetPlacementSizes goes by the stored fraction.
    mPrevPlacement = GetPlacement(minimums);
    mPrevLocation = mLocation;
}

RectT<int> Splitter::GetDrawRect(PerSide<int> const& minimums) const
{
    int const bar = GetPixelPlacement(minimums);
    // The slice has no thickness; the negative inset grows it by half the bar's width. Without a
    // manager or a first child it stays as thin as it is.
    RectT<int> rect = GetAxis().Slice(mLocation, bar, bar);
    if (LayoutManager const* const manager = GetLayoutManager(); manager && GetLeftOrTop())
        rect.Inset(-manager->GetSplitterHalfWidth());
    return rect;
}

bool Splitter::AllowSnapping(bool heightDimension, Frame const* frame) const
{
    // A hidden side has no say, and with both sides hidden snapping is allowed.
    return std::ranges::all_of(kBothSides, [&](Side side) {
        return !IsSideVisible(side) || GetChild(side)->AllowSnapping(heightDimension, frame);
    });
}

PointT<int> Splitter::CombineSizes(PointT<int> const& first, PointT<int> const& second) const
{
    // The bar adds nothing: it is made of the edge strips of the frames.
    Axis const across = GetAxis().Across();
    PointT<int> size = first + second;
    // Side by side, 100 x 50 and 80 x 70 take 180 x 70: the sum holds along the axis, and the
    // larger size replaces it across.
    across.Of(size) = std::max(across.Of(first), across.Of(second));
    return size;
}

PointT<int> Splitter::DoGetMinimumSize() const
{
    PerSide<PointT<int>> sizes;
    for (Side const side : kBothSides)
        if (IsSideVisible(side))
            sizes[side] = GetChild(side)->GetMinimumSize();
    return CombineSizes(sizes.first, sizes.second);
}

void Splitter::DoGetConstraintSize(PointT<int>& size) const
{
    PerSide<PointT<int>> sizes;
    for (Side const side : kBothSides)
        if (IsSideVisible(side))
            sizes[side] = GetChild(side)->GetConstraintSize();
    size = CombineSizes(sizes.first, sizes.second);
}

void Splitter::DoGetSnapSizes(std::vector<PointT<int>>& sizes) const
{
    if (IsLeftOrTopSubtreeVisible())
        GetLeftOrTop()->GetSnapSizes(sizes);
    if (!IsRightOrBottomSubtreeVisible())
        return;

    // Collected apart, so that the bar's position is added only to the second side's sizes and not
    // to those already in `sizes`.
    std::vector<PointT<int>> secondSizes;
    GetRightOrBottom()->GetSnapSizes(secondSizes);
    PointT<int> offset;
    GetAxis().Of(offset) = GetPixelPlacement();
    for (PointT<int> const& size : secondSizes)
        sizes.push_back(size + offset);
}

bool Splitter::DoGetIsStretchy(bool heightDimension) const
{
    return std::ranges::any_of(
        kBothSides, [&](Side side) { return IsSideVisible(side) && GetChild(side)->IsStretchy(heightDimension); });
}

} // namespace kivworkspace::workspace
