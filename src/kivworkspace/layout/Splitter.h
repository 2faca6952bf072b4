#pragma once

#include <kivworkspace/layout/Axis.h>
#include <kivworkspace/layout/LayoutManagerElement.h>

#include <memory>
#include <optional>

namespace kivworkspace::workspace {

/// Deletes a splitter or a placeholder, and leaves a frame to its panel group.
struct KIVWORKSPACE_API ElementDeleter
{
    void operator()(LayoutManagerElement* element) const;
};

/// An element as the tree holds it.
using ElementPtr = std::unique_ptr<LayoutManagerElement, ElementDeleter>;

/// The inner node of the layout tree: it divides its location in two. A vertical splitter has a vertical bar, so its
/// children lie side by side. It owns the splitters and placeholders below it, but no frame.
class KIVWORKSPACE_API Splitter : public LayoutManagerElement
{
public:
    static constexpr float kEvenPlacement = 0.5f;

    Splitter(LayoutManager* layoutManager, bool vertical);
    ~Splitter() override;

    bool IsVertical() const { return mVertical; }
    void SetVertical(bool vertical) { mVertical = vertical; }

    /// The direction in which the bar moves.
    Axis GetAxis() const { return mVertical ? kAxisX : kAxisY; }

    /// True also for an element that is no splitter.
    bool SameOrientation(LayoutManagerElement const* element) const;

    // Children

    LayoutManagerElement* GetChild(Side side) const { return mChildren[side].get(); }
    std::optional<Side> FindSide(LayoutManagerElement const* child) const;

    /// Takes the child out of the splitter that holds it, if any, becomes its parent, and lets go of the old child.
    void SetChild(Side side, ElementPtr child);
    ElementPtr TakeChild(Side side);

    /// Makes a splitter or a placeholder on this splitter's manager and takes it as a child.
    template <typename Element, typename... Arguments>
    Element& EmplaceChild(Side side, Arguments&&... arguments)
    {
        auto* const child = new Element(GetLayoutManager(), std::forward<Arguments>(arguments)...);
        SetChild(side, ElementPtr(child));
        return *child;
    }

    LayoutManagerElement* GetLeftOrTop() const { return GetChild(Side::kFirst); }
    LayoutManagerElement* GetRightOrBottom() const { return GetChild(Side::kSecond); }
    void SetLeftOrTop(LayoutManagerElement* child) { SetChild(Side::kFirst, ElementPtr(child)); }
    void SetRightOrBottom(LayoutManagerElement* child) { SetChild(Side::kSecond, ElementPtr(child)); }

    /// Hands back `old`. When that is no child, nothing changes and the replacement is handed back.
    ElementPtr ReplaceElement(LayoutManagerElement const* old, ElementPtr replacement);

    // Visibility, as the last preparation pass found it

    bool IsSideVisible(Side side) const { return mSideVisible[side] && mChildren[side]; }
    void SetSideVisible(Side side, bool visible) { mSideVisible[side] = visible; }

    bool IsLeftOrTopSubtreeVisible() const { return IsSideVisible(Side::kFirst); }
    bool IsRightOrBottomSubtreeVisible() const { return IsSideVisible(Side::kSecond); }
    void SetLeftOrTopVisible(bool visible) { SetSideVisible(Side::kFirst, visible); }
    void SetRightOrBottomVisible(bool visible) { SetSideVisible(Side::kSecond, visible); }

    /// Whether the splitter is fully split: both sides show something, so that there is a bar.
    bool IsVisible() const { return IsLeftOrTopSubtreeVisible() && IsRightOrBottomSubtreeVisible(); }

    // Placement: the fraction of the location that goes to the first child
    //
    // What respects the children's minimum sizes has to measure the whole subtree. Code that visits many splitters
    // measures once (`MeasuredTree`) and passes the children's minimum extents along the axis.

    RectT<int> const& GetLocation() const { return mLocation; }
    void SetLocation(RectT<int> const& location) { mLocation = location; }

    /// The placement, moved as far as the children's minimum sizes demand; even when they do not fit.
    float GetPlacement() const { return GetPlacement(MeasureMinimums()); }
    float GetPlacement(PerSide<int> const& minimums) const;
    int GetPixelPlacement() const { return GetPixelPlacement(MeasureMinimums()); }
    int GetPixelPlacement(PerSide<int> const& minimums) const;

    /// Clamps to [0, 1]. What is not a number becomes the even placement.
    void SetPlacement(float placement);
    void SetPlacementNormalize(float placement) { SetPlacement(placement); }

    /// Does nothing while the location has no extent.
    void SetPixelPlacement(int pixel);

    int CalcPixelPlacement(float placement, RectT<int> const& rect) const;

    /// Not clamped. False, with `placement` untouched, while the location has no extent.
    bool CalcPlacement(int pixel, float& placement) const;

    /// The children's extents by the placement as it was set, whatever their minimum sizes.
    void GetPlacementSizes(int& first, int& second) const;

    /// The children's rectangles. Each is the whole location unless the splitter is fully split.
    PerSide<RectT<int>> GetChildRects() const { return GetChildRects(MeasureMinimums()); }
    PerSide<RectT<int>> GetChildRects(PerSide<int> const& minimums) const;

    /// Remembers the placement and the location, for a fit that keeps positions or distributes a change.
    void SavePlacementState() { SavePlacementState(MeasureMinimums()); }
    void SavePlacementState(PerSide<int> const& minimums);
    float GetPrevPlacement() const { return mPrevPlacement; }
    int GetPrevPixelPlacement() const { return CalcPixelPlacement(mPrevPlacement, mPrevLocation); }
    void GetPrevPlacementSizes(int& first, int& second) const;

    /// A constrained splitter has been put where it belongs: no distribution moves it before the next preparation.
    bool GetConstrained() const { return mConstrained; }
    void SetConstrained(bool constrained) { mConstrained = constrained; }

    // The bar

    RectT<int> GetDrawRect() const { return GetDrawRect(MeasureMinimums()); }
    RectT<int> GetDrawRect(PerSide<int> const& minimums) const;
    bool ContainsPoint(int x, int y) const { return GetDrawRect().Contains(PointT<int>(x, y)); }

    /// Whether the rectangle meets the bar.
    bool ContainsRect(RectT<int> const& rect) const { return GetDrawRect().Overlaps(rect); }

    bool AllowSnapping(bool heightDimension, Frame const* frame) const override;

    /// The room that two children of these sizes take together.
    PointT<int> CombineSizes(PointT<int> const& first, PointT<int> const& second) const;

protected:
    PointT<int> DoGetMinimumSize() const override;
    void DoGetSnapSizes(std::vector<PointT<int>>& sizes) const override;
    void DoGetConstraintSize(PointT<int>& size) const override;
    bool DoGetIsStretchy(bool heightDimension) const override;

private:
    PerSide<int> MeasureMinimums() const;
    PerSide<int> CalcExtents(float placement, RectT<int> const& rect) const;
    void NoteTreeEdit() const;

    PerSide<ElementPtr> mChildren;
    PerSide<bool> mSideVisible{true, true};
    RectT<int> mLocation;
    RectT<int> mPrevLocation;
    float mPlacement = kEvenPlacement;
    float mPrevPlacement = kEvenPlacement;
    bool mVertical;
    bool mConstrained = false;
};

/// Calls `visit` with every element of the given class in a subtree: a splitter first, then its first side, then its
/// second. `root` may be null.
template <typename Element, typename Visitor>
void ForEachElement(LayoutManagerElement* root, Visitor&& visit)
{
    if (auto* const element = dynamic_cast<Element*>(root))
        visit(*element);
    if (auto* const splitter = dynamic_cast<Splitter*>(root))
        for (Side const side : kBothSides)
            ForEachElement<Element>(splitter->GetChild(side), visit);
}

} // namespace kivworkspace::workspace
