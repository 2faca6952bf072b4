#pragma once

#include <kivworkspace/layout/DropZone.h>
#include <kivworkspace/layout/Frame.h>
#include <kivworkspace/layout/FrameDataProxy.h>
#include <kivworkspace/layout/InsertionType.h>
#include <kivworkspace/layout/LayoutManagerHostInterface.h>
#include <kivworkspace/layout/SnapPoint.h>
#include <kivworkspace/layout/Splitter.h>

#include <kivcore/utility/ScopedPtr.h>

#include <cstdint>
#include <iosfwd>

namespace kivworkspace::workspace {

/// How a subtree is fitted into a rectangle.
struct FitOptions
{
    /// Frames with a preferred size hold it, and the stretchy ones take the change.
    bool distribute = false;

    /// Which side holds its size when both have a preferred one.
    bool preferFirst = true;

    /// Bars go back to the pixels that the last preparation pass saved.
    bool keepPositions = false;

    /// How much the area grew. It bounds how far a distribution moves a bar.
    std::optional<PointT<int>> delta;
};

/// Divides the area of one window by a binary tree of splitters whose leaves are frames. It owns the splitters and the
/// placeholders, never a frame. Coordinates are whole pixels of the window's client area.
///
/// This class edits and fits the tree. Its subclasses add the border frames and decide, in `Layout`, what is left.
class KIVWORKSPACE_API LayoutManager : public kivcore::utility::WeakTarget
{
public:
    using InsertionType = workspace::InsertionType;

    /// What lies under the pointer.
    enum class CursorType
    {
        kNone,
        kVerticalSplitter,
        kHorizontalSplitter,
        kSeveralSplitters
    };

    /// Moves bars with the pointer. It turns inert when the tree is edited or the manager is destroyed.
    class Tracker
    {
    public:
        virtual ~Tracker() = default;

        virtual void Begin(PointT<int> const& point) = 0;
        virtual void Track(PointT<int> const& point) = 0;
        virtual void End() = 0;
    };

    explicit LayoutManager(LayoutManagerHostInterface* host);
    virtual ~LayoutManager();

    // The window

    LayoutManagerHostInterface* GetHostInterface() const { return mHost; }
    bool LayoutEnabled() const { return mHost->GetLayoutEnabled(); }
    bool SplitterSnappingEnabled() const { return mHost->GetSplitterSnappingEnabled(); }
    int GetTabMinHeight() const { return mHost->GetTabMinHeight(); }
    int GetTabMinWidth() const { return mHost->GetTabMinWidth(); }

    RectT<int> const& GetContainingRect() const { return mContainingRect; }
    void SetContainingRect(RectT<int> const& rect) { mContainingRect = rect; }

    // Edge strips: the border size on the border of the containing rectangle, half a bar everywhere else

    /// The unscaled values of the default skin set.
    static int GetDefaultBorderSize();
    static int GetDefaultSplitterHalfWidth();

    int GetBorderSize() const { return mBorderSize; }
    void SetBorderSize(int size) { mBorderSize = size; }
    int GetSplitterHalfWidth() const { return mSplitterHalfWidth; }
    void SetSplitterHalfWidth(int halfWidth) { mSplitterHalfWidth = halfWidth; }

    /// `edge` is a `FrameZones::Zone`.
    virtual int GetEdgeSize(unsigned edge, bool atBorder) const;
    FrameZones ConstructFrameZones(RectT<int> const& rect) const;

    // Layout

    /// With `prepare`, the tree is prepared first (`PrepareSubtreeForLayout`); `FitOptions` tells the other two.
    virtual void Layout(RectT<int> const& rect, bool distribute, bool prepare, bool keepPositions);
    virtual void ReLayout(bool distribute, bool prepare, bool keepPositions);

    /// Saves where the bars are, finds out which sides show something and what size each frame prefers. Tells whether
    /// the subtree shows anything.
    bool PrepareSubtreeForLayout(LayoutManagerElement* element, bool clearConstraints);

    void FitNodeToRect(LayoutManagerElement* element, RectT<int> const& rect, FitOptions const& options);
    void LayoutFrame(Frame* frame, RectT<int> const& rect);

    /// Fits `child` into a side of the splitter. With `update` the window repaints at once.
    void LayoutSplitterChild(Splitter* splitter, LayoutManagerElement* child, Side side, FitOptions options,
                             bool update);

    /// Fits both children after the bar has moved by `delta`, and repaints.
    void LayoutSplitterChildren(Splitter* splitter, bool distribute, bool keepPositionsFirst, bool keepPositionsSecond,
                                PointT<int> const& delta);

    // Frames outside the tree. This class keeps none; with `relayout`, a subclass lays itself out in `rect` at once.

    virtual void SetStaticBorderFrame(Frame* frame, RectT<int> const& rect, InsertionType side, bool relayout);
    virtual void SetStaticBorderFrameResizable(InsertionType side, bool resizable);
    virtual bool HasStaticBorderFrame(InsertionType side) const;
    virtual Frame* GetStaticBorderFrame(InsertionType side) const;
    virtual void RemoveStaticBorderFrame(Frame* frame, RectT<int> const& rect, bool relayout);
    virtual InsertionType GetInsertionType(Frame const* frame) const;
    virtual void ChangeInsertionType(Frame* frame, InsertionType side);
    virtual void ShowAllBorderFrames(bool show, RectT<int> const& rect, bool relayout);
    virtual void SetStaticTablessFrame(Frame* frame, RectT<int> const& rect, bool relayout);
    virtual bool HasStaticTablessFrame() const;
    virtual Frame* GetStaticTablessFrame() const;

    // Reading the tree

    /// The root holder: a splitter that is never split, and whose first child is the root of the tree.
    Splitter* GetRootSplitter() const { return mRootHolder.get(); }
    LayoutManagerElement* GetRoot() const { return mRootHolder->GetLeftOrTop(); }

    /// Whether the element is in this manager's tree.
    bool Contains(LayoutManagerElement const* element) const;

    /// In order, shown or not.
    std::vector<Frame*> GetFrames() const;

    /// The fully split ones, in pre-order.
    std::vector<Splitter*> GetSplitters() const;
    void GetAllFrameDataProxies(std::vector<FrameDataProxy*>& proxies) const;

    /// Changes with every edit of the tree, so that whoever points into it can tell when to stop.
    std::uint64_t GetTreeRevision() const { return mTreeRevision; }

    /// Aborts, in a build with assertions, if the tree's links, placements or placeholders are inconsistent.
    void AssertStructureOK() const;

    /// Writes the tree in the dot language.
    void DumpToGraphvis(std::ostream& stream) const;

    // Editing the tree. Adding, removing, swapping and reanimating a frame first restore a maximized one.

    /// Does nothing while the tree shows a frame. Otherwise the frame joins whatever the tree holds.
    void SetRootFrame(Frame* frame, RectT<int> const& rect);

    /// Docks `newFrame` beside `relative`, or beside the whole tree when that is null.
    void AddFrame(Frame* relative, InsertionType type, Frame* newFrame);

    /// Lays out around a frame that has just entered the tree. False when the frame has no shown neighbour.
    bool LayoutNewFrame(Frame* frame);

    /// Does nothing for a frame that is not in the tree. A placeholder keeps either the frame itself, which then lives
    /// on hidden, or all of its tab data.
    void RemoveFrame(Frame* frame, bool leavePlaceholder, bool placeholderKeepsFrame);

    void SwapFrame(Frame* old, Frame* replacement);

    /// Replaces the whole tree. The caller lays out.
    void SwapRoot(std::unique_ptr<Splitter> rootHolder);

    /// Makes the splitter the outermost of its run of parallel splitters. The picture stays as it is.
    void MajorizeSplitter(Splitter* splitter);
    static Splitter* FindMajorSplitter(Splitter* splitter);

    /// Roughly where a frame would land; nothing real is touched. Empty for a frame that is not in the tree.
    RectT<int> PreviewAddFrame(Frame* relative, InsertionType type, Frame* newFrame) const;

    /// Roughly where `other`, or else the frame's sibling, would lie once the frame is removed.
    RectT<int> PreviewRemoveFrame(Frame* frame, Frame* other) const;

    // Placeholders

    bool HasAnyReanimatableFrames() const { return !mPlaceholders.empty(); }

    /// In the order in which they were left.
    std::vector<FrameDataProxy*> const& GetReanimatableFrames() const { return mPlaceholders; }
    FrameDataProxy* FindFrameForReanimation(std::string const& tabType) const;
    FrameDataProxy* FindFrameForReanimation(Frame const* hiddenFrame) const;

    /// Puts the frame in the place of the placeholder, which is deleted. The caller goes on with `LayoutNewFrame`.
    void ReanimateFrame(LayoutManagerElement* placeholder, Frame* frame);

    // Maximizing

    /// Hides every other frame. Null shows them again.
    void SetMaximizedFrame(Frame* frame);
    Frame* GetMaximizedFrame() const { return mMaximizedFrame.Get(); }
    bool HasMaximizedFrame() const { return GetMaximizedFrame() != nullptr; }
    bool IsTheMaximizedFrame(Frame const* frame) const { return frame && frame == GetMaximizedFrame(); }

    // Dragging

    /// The six zones of a frame that lies at `rect`, in the order of `DropType` and in the coordinates of `rect`.
    /// `exclusions`, indexed by `InsertionType`, are the pixels on each side that belong to the window's edge zones.
    std::vector<DropZone> GetDropZones(Frame* frame, RectT<int> const& rect, std::vector<int> const& exclusions);

    CursorType HitCheckCursor(int x, int y) const;
    bool HasSplittersWithinRect(RectT<int> const& rect) const;

    /// Gives `tracker` a tracker for the bars that meet the rectangle or the point, or empties it when there are none.
    void AcquireTracker(RectT<int> const& rect, kivcore::utility::ScopedPtr<Tracker>& tracker);
    void AcquireTracker(int x, int y, kivcore::utility::ScopedPtr<Tracker>& tracker);

    /// Calls nest.
    void SetUserAdjustingSplitter(bool adjusting) { mUserAdjustingCount += adjusting ? 1 : -1; }
    bool GetUserAdjustingSplitter() const { return mUserAdjustingCount > 0; }

    /// The other fully split splitters that span the same stretch as this one's bar.
    std::vector<Splitter*> FindAllSplittersInSameRowCol(Splitter const* splitter) const;

    /// Appends a point for each bar that `anchor` can line up with: the run of parallel splitters at the root of the
    /// tree, as far as the excluded ones.
    void FindAdjacentSnapPoints(Splitter* anchor, std::vector<Splitter*> const& excluded,
                                std::vector<SnapPoint>& points) const;

protected:
    /// A manager with the edge sizes of `other`, for a copy of its tree.
    LayoutManager(LayoutManager const& other, LayoutManagerHostInterface* host, std::unique_ptr<Splitter> rootHolder,
                  RectT<int> const& rect);

    /// A manager of this kind for a copy of the tree of `other`; null when `other` is of another kind.
    virtual std::unique_ptr<LayoutManager> CreateLayoutManager(LayoutManager const& other,
                                                               LayoutManagerHostInterface* host,
                                                               std::unique_ptr<Splitter> rootHolder,
                                                               RectT<int> const& rect) const;

    /// Takes a strip as thick as `minimumSize` off a side of `rest`, which stops at nothing, and returns the strip.
    static RectT<int> TakeBorderStrip(RectT<int>& rest, InsertionType side, PointT<int> const& minimumSize);

    /// Gives the area to the maximized frame, or else to the tree. `growth` is the window's since the last layout.
    void LayoutCentre(RectT<int> const& area, PointT<int> const& growth, bool distribute, bool prepare,
                      bool keepPositions);

private:
    friend class Splitter;
    class Preview;

    void NoteTreeEdit() { ++mTreeRevision; }
    void PrepareTree() { PrepareSubtreeForLayout(GetRootSplitter(), /*clearConstraints=*/false); }
    void AdoptTree();
    void LeavePlaceholder(Frame& frame, bool keepFrame);
    void RestoreMaximizedFrame();
    void ShowFramesHiddenByMaximize();
    std::vector<Splitter*> FindSplittersContainingRect(RectT<int> const& rect) const;

    LayoutManagerHostInterface* mHost;
    std::unique_ptr<Splitter> mRootHolder;
    RectT<int> mContainingRect;
    int mBorderSize;
    int mSplitterHalfWidth;
    int mUserAdjustingCount = 0;
    std::uint64_t mTreeRevision = 0;
    std::vector<FrameDataProxy*> mPlaceholders;
    kivcore::utility::WeakRef<Frame> mMaximizedFrame;
    std::vector<kivcore::utility::WeakRef<Frame>> mHiddenByMaximize;
};

} // namespace kivworkspace::workspace
