#pragma once

#include <kivworkspace/layout/LayoutManager.h>

#include <map>

namespace kivworkspace::workspace {

/// The layout manager of a classic window: at most one border frame on each side, a tabless frame over the centre, and
/// the tree in what the borders leave. The top and bottom strips span the whole width.
class KIVWORKSPACE_API LayoutManagerV1 : public LayoutManager
{
public:
    explicit LayoutManagerV1(LayoutManagerHostInterface* host);

    void Layout(RectT<int> const& rect, bool distribute, bool prepare, bool keepPositions) override;
    void ReLayout(bool distribute, bool prepare, bool keepPositions) override;

    /// A null frame clears the side.
    void SetStaticBorderFrame(Frame* frame, RectT<int> const& rect, InsertionType side, bool relayout) override;
    void SetStaticBorderFrameResizable(InsertionType side, bool resizable) override;
    Frame* GetStaticBorderFrame(InsertionType side) const override;
    void SetStaticTablessFrame(Frame* frame, RectT<int> const& rect, bool relayout) override;
    Frame* GetStaticTablessFrame() const override { return mTablessFrame.Get(); }

    int GetEdgeSize(unsigned edge, bool atBorder) const override;

    /// Lays the left border frame out as a second strip below the top one. A right border frame is then not placed.
    void EnableLeftStaticBorderAsSecondTopFrame(bool enable) { mLeftAsSecondTop = enable; }
    bool GetEnableLeftStaticBorderAsSecondTopFrame() const { return mLeftAsSecondTop; }

protected:
    LayoutManagerV1(LayoutManagerV1 const& other, LayoutManagerHostInterface* host,
                    std::unique_ptr<Splitter> rootHolder, RectT<int> const& rect);

    std::unique_ptr<LayoutManager> CreateLayoutManager(LayoutManager const& other, LayoutManagerHostInterface* host,
                                                       std::unique_ptr<Splitter> rootHolder,
                                                       RectT<int> const& rect) const override;

private:
    struct Border
    {
        kivcore::utility::WeakRef<Frame> frame;
        bool resizable = false;
    };

    bool IsTopResizable() const;
    RectT<int> PlaceStaticFrames(RectT<int> const& rect);

    std::map<InsertionType, Border> mBorders;
    kivcore::utility::WeakRef<Frame> mTablessFrame;
    RectT<int> mLastLayoutRect;
    bool mPlacingStaticFrames = false;
    bool mLeftAsSecondTop = false;
};

} // namespace kivworkspace::workspace
