/*
 * Runs long random sequences of edits, resizes and drags, and checks the whole layout after each
 * one. Start empties the tree and seeds the generator, Step performs one action chosen by number,
 * and the Check methods compare the tree and the groups' rectangles with rules that hold for any
 * layout. mArea must match the area of the last layout, because the tiling and minimum checks
 * measure against it. A failure names its seed and step, and the same seed repeats the same
 * choices.
 */
#include "LayoutFixture.h"

#include <random>

namespace kivworkspace::workspace::test {
namespace {

/// Does what a user and a host might, in a random order, and checks after every step what must always hold.
class RandomSequence : public LayoutTest
{
protected:
    using Leaves = std::vector<LayoutManagerElement*>;

    void Start(unsigned seed)
    {
        // Has to come before the first NewFrame, which already draws numbers.
        mRandom.seed(seed);
        mArea = kArea;
        // Empties the tree before the groups, and with them the frames, are destroyed. Clearing
        // the map also makes names start at 0 again.
        Build("-");
        groups.clear();
        manager->SetRootFrame(NewFrame(), mArea);
    }

    void Step()
    {
        std::vector<Frame*> const frames = manager->GetFrames();
        // Past this point there is a frame to pick; with an empty list, Pick would divide by zero.
        if (frames.empty())
            return manager->SetRootFrame(NewFrame(), mArea);

        Frame* const frame = Pick(frames);
        switch (Between(0, 9))
        {
        case 0:
        case 1:
            // At the limit, an addition turns into a removal, so the tree cannot grow without end.
            // Reanimate does not ask for the limit, so a tree may hold a few more.
            return frames.size() < kMaxFrames ? Add(frame) : Remove(NameOf(frame));
        case 2:
            return RemoveSomehow(frame);
        case 3:
            return Reanimate();
        case 4:
            return ToggleShown(frame);
        case 5:
            return manager->SwapFrame(frame, NewFrame());
        case 6:
            // Maximizes only a frame that is shown, and that half of the time; otherwise it ends
            // any maximized state.
            return manager->SetMaximizedFrame(frame->IsFrameShown() && Chance(2) ? frame : nullptr);
        case 7:
            // Stored before the layout, for the checks. Areas go down to 1 by 1, far below what
            // the minimums need.
            mArea = {Between(0, 50), Between(0, 50), Between(1, 2500), Between(1, 1500)};
            return Resize(mArea);
        // Covers 8 and 9, so two steps in ten are drags.
        default:
            return DragSomeBar();
        }
    }

    // Collects frames and placeholders in the order of the tree, leaving out the splitters.
    Leaves GetLeaves() const
    {
        Leaves leaves;
        ForEachElement<LayoutManagerElement>(manager->GetRoot(), [&](LayoutManagerElement& element) {
            if (!dynamic_cast<Splitter*>(&element))
                leaves.push_back(&element);
        });
        return leaves;
    }

    // Checks that a step does not reorder the leaves it leaves in place. Leaves that have gone are
    // dropped from the old list and new ones from the current list; the rest must match. With A B
    // C before and A N B after, both lists come down to A B.
    void CheckOrder(std::vector<kivcore::utility::WeakRef<LayoutManagerElement>> const& before) const
    {
        Leaves survivors;
        for (auto const& leaf : before)
            if (manager->Contains(leaf.Get()))
                survivors.push_back(leaf.Get());

        Leaves now = GetLeaves();
        std::erase_if(now, [&](auto* leaf) { return std::ranges::count(survivors, leaf) == 0; });
        EXPECT_EQ(now, survivors);
    }

    void CheckStructure() const
    {
        ForEachElement<Splitter>(manager->GetRootSplitter(), [](Splitter const& splitter) {
            for (Side const side : kBothSides)
                EXPECT_TRUE(!splitter.GetChild(side) || splitter.GetChild(side)->GetParent() == &splitter);
            EXPECT_TRUE(splitter.GetPlacement() >= 0 && splitter.GetPlacement() <= 1);
        });
        for (auto const& [name, group] : groups)
            EXPECT_TRUE(manager->Contains(&group.frame) || !group.frame.GetParent()) << name << " has left the tree";

        std::vector<FrameDataProxy*> placeholders;
        manager->GetAllFrameDataProxies(placeholders);
        // Both lists must name the same placeholders; their order is free.
        EXPECT_TRUE(std::ranges::is_permutation(placeholders, manager->GetReanimatableFrames()));
    }

    // Proves that the shown frames fill the area exactly: each lies inside it, no two overlap, and
    // their areas add up to the whole. Together these leave no gap. It also runs with a maximized
    // frame, so the others must then be hidden or empty.
    void CheckTiling() const
    {
        std::vector<Rect> const rects = ShownRects();
        int covered = 0;
        for (auto rect = rects.begin(); rect != rects.end(); ++rect)
        {
            // The union with the area equals the area only if the rectangle does not stick out.
            EXPECT_TRUE(rect->width >= 0 && rect->height >= 0 && (*rect | mArea) == mArea) << *rect;
            for (auto other = rects.begin(); other != rect; ++other)
                EXPECT_FALSE(rect->Overlaps(*other)) << *rect << " and " << *other;
            covered += rect->width * rect->height;
        }
        EXPECT_EQ(covered, rects.empty() ? 0 : mArea.width * mArea.height);
    }

    void CheckMinimums() const
    {
        if (!manager->GetRoot() || manager->HasMaximizedFrame())
            return;

        for (Axis const axis : {kAxisX, kAxisY})
        {
            // Each axis is judged alone. If the tree needs 120 of 100 pixels in width, widths are
            // not checked, but heights still are.
            if (axis.Of(manager->GetRoot()->GetMinimumSize()) > axis.Extent(mArea))
                continue;
            for (Frame const* const frame : ShownFrames())
                EXPECT_GE(axis.Extent(frame->GetFrameLocalRect()), axis.Of(frame->GetMinimumSize()));
        }
    }

    // Laying out again with nothing changed must move nothing. This is the one check that triggers
    // a layout, so it runs last; the others then see what the step itself left behind.
    void CheckSettled()
    {
        std::vector<Rect> const before = ShownRects();
        ReLayout();
        EXPECT_EQ(ShownRects(), before);
    }

private:
    static constexpr std::size_t kMaxFrames = 14;

    // Not a standard distribution: those differ between libraries, and a seed should mean one sequence.
    int Between(int low, int high) { return low + static_cast<int>(mRandom() % static_cast<unsigned>(high - low + 1)); }
    bool Chance(int oneIn) { return Between(1, oneIn) == 1; }

    template <typename T>
    T Pick(std::vector<T> const& items)
    {
        return items[mRandom() % items.size()];
    }

    static std::string NameOf(Frame const* frame) { return static_cast<Group*>(frame->GetHostData())->name; }

    std::vector<Frame*> ShownFrames() const
    {
        std::vector<Frame*> frames = manager->GetFrames();
        std::erase_if(frames, [](Frame const* frame) { return !frame->IsFrameShown(); });
        return frames;
    }

    std::vector<Rect> ShownRects() const
    {
        std::vector<Rect> rects;
        for (Frame const* const frame : ShownFrames())
            rects.push_back(frame->GetFrameLocalRect());
        return rects;
    }

    Frame* NewFrame()
    {
        // The number of groups serves as a new name. That is unique only because groups are not
        // erased during a sequence, not even when their frames are removed.
        Group& group = G(std::to_string(groups.size()));
        // Braces evaluate from left to right, whereas the order of function arguments is open. Two
        // draws in one argument list could swap between compilers and change what a seed means.
        group.minimum = {Between(0, 120), Between(0, 90)};
        // Adds no size half of the time, one a quarter of the time, and so on. A zero leaves that
        // axis free, and a size may be below the minimum.
        while (Chance(2))
            group.snapSizes.push_back({Chance(3) ? 0 : Between(20, 500), Chance(3) ? 0 : Between(20, 400)});
        return &group.frame;
    }

    void Add(Frame* neighbour)
    {
        // Null adds the frame beside the whole tree rather than beside one frame.
        Frame* const relative = Chance(5) ? nullptr : neighbour;
        auto const side = static_cast<InsertionType>(Between(0, 3));
        manager->AddFrame(relative, side, NewFrame());
    }

    void RemoveSomehow(Frame const* frame)
    {
        if (Chance(2))
            Remove(NameOf(frame));
        else if (Chance(2))
            RemoveKeepingData(NameOf(frame));
        else
            RemoveKeepingFrame(NameOf(frame));
    }

    void Reanimate()
    {
        if (!manager->HasAnyReanimatableFrames())
            return;

        // Drawn in a statement of its own, so that its numbers come before the one used by Pick.
        Frame* const frame = NewFrame();
        manager->ReanimateFrame(Pick(manager->GetReanimatableFrames()), frame);
        manager->LayoutNewFrame(frame);
    }

    void ToggleShown(Frame* frame)
    {
        // Done before the flag is read, so that the toggle starts from the ordinary layout and not
        // from one with a maximized frame.
        manager->SetMaximizedFrame(nullptr);
        frame->ShowFrame(!frame->IsFrameShown());
        ReLayout();
    }

    void DragSomeBar()
    {
        std::vector<Splitter*> const splitters = manager->GetSplitters();
        // Bars cannot be grabbed beside a maximized frame, and Drag reports a missing bar as a
        // failure.
        if (splitters.empty() || manager->HasMaximizedFrame())
            return;

        // At its end, a bar meets others.
        Rect const bar = Pick(splitters)->GetDrawRect();
        // Bars are 4 pixels thick, so 2 pixels in from the corner is still on the bar.
        Point const from = Chance(2) ? bar.Center() : bar.Origin() + Point(2, 2);
        std::vector<Point> path;
        for (int steps = Between(1, 4); steps > 0; --steps)
            path.push_back(from + Point{Between(-300, 300), Between(-300, 300)});
        window.snapping = Chance(2);
        Drag(from, path);
    }

    std::mt19937 mRandom;
    Rect mArea;
};

TEST_F(RandomSequence, TheLayoutIsSoundAfterEveryStep)
{
    for (unsigned seed = 1; seed <= 40; ++seed)
    {
        Start(seed);
        for (int step = 0; step < 250; ++step)
        {
            Leaves const before = GetLeaves();
            // Weak references, because the step may destroy placeholders, and a plain pointer
            // could then dangle or match a new element at the same address.
            std::vector<kivcore::utility::WeakRef<LayoutManagerElement>> const watched(before.begin(), before.end());
            Step();

            CheckStructure();
            CheckOrder(watched);
            CheckTiling();
            CheckMinimums();
            CheckSettled();
            // The checks only record failures. Stopping here keeps the first broken step, its seed
            // and its tree from being buried under later ones.
            ASSERT_FALSE(HasFailure()) << "seed " << seed << ", step " << step << ": " << Arrangement();
        }
    }
}

} // namespace
} // namespace kivworkspace::workspace::test
