#pragma once

#include <kivworkspace/layout/LayoutManager.h>
#include <kivworkspace/layout/SecondaryUIFrame.h>

#include <map>

namespace kivworkspace::workspace {

/// The layout manager of a touch window: any number of border frames on each side, stacked inwards in the order top,
/// left, right, bottom; then the secondary frames of the left side; then the centre frames and the tree.
class KIVWORKSPACE_API TouchLayoutManager : public LayoutManager
{
public:
    explicit TouchLayoutManager(LayoutManagerHostInterface* host);

    void Layout(RectT<int> const& rect, bool distribute, bool prepare, bool keepPositions) override;

    /// Adds the frame to those of the side.
    void SetStaticBorderFrame(Frame* frame, RectT<int> const& rect, InsertionType side, bool relayout) override;
    void RemoveStaticBorderFrame(Frame* frame, RectT<int> const& rect, bool relayout) override;

    /// The first frame of the side.
    Frame* GetStaticBorderFrame(InsertionType side) const override;
    std::vector<Frame*> GetStaticBorderFrames(InsertionType side) const;

    /// The top side for a frame that is on none.
    InsertionType GetInsertionType(Frame const* frame) const override;
    void ChangeInsertionType(Frame* frame, InsertionType side) override;
    void ShowAllBorderFrames(bool show, RectT<int> const& rect, bool relayout) override;

    /// Only the secondary frames of the left side are placed.
    void SetSecondaryBorderFrame(SecondaryUIFrame* frame, RectT<int> const& rect, InsertionType side, bool relayout);
    void RemoveSecondaryBorderFrame(SecondaryUIFrame* frame, RectT<int> const& rect, bool relayout);

    /// The area that the last layout left for the centre.
    RectT<int> const& GetLastCentreFrame() const { return mLastCentreRect; }

protected:
    TouchLayoutManager(TouchLayoutManager const& other, LayoutManagerHostInterface* host,
                       std::unique_ptr<Splitter> rootHolder, RectT<int> const& rect);

    std::unique_ptr<LayoutManager> CreateLayoutManager(LayoutManager const& other, LayoutManagerHostInterface* host,
                                                       std::unique_ptr<Splitter> rootHolder,
                                                       RectT<int> const& rect) const override;

private:
    template <typename Element>
    using BySide = std::map<InsertionType, std::vector<kivcore::utility::WeakRef<Element>>>;

    BySide<Frame> mBorderFrames;
    BySide<SecondaryUIFrame> mSecondaryFrames;
    RectT<int> mLastCentreRect;
};

} // namespace kivworkspace::workspace
