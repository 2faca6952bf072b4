/*
 * Stands in for the windows around a layout manager, so tests can build a tree from a short text,
 * act on it and read back rectangles. LayoutTest owns a Window, which answers the manager's
 * questions, a map of named Groups, each with its Frame, and the manager itself. The manager
 * places a frame by calling SetSizeAndPos on its Group, which merely stores the zones; RectOf and
 * Widths read them from there. Groups live in the map and not in the tree, so they survive the
 * replacement of the tree or the manager.
 */
#pragma once

#include <kivworkspace/layout/LayoutManagerV1.h>

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <string_view>

namespace kivworkspace::workspace::test {

using Rect = RectT<int>;
using Point = PointT<int>;

/// A panel group without a window. Its tab well is a strip along its top.
struct Group : FrameHostInterface
{
    static constexpr int kTabWellHeight = 20;

    void SetSizeAndPos(FrameZones const& newZones) override
    {
        zones = newZones;
        // Cleared before the call, so a callback that causes another layout is not entered again
        // and may set a successor. The zones are stored first, so the callback sees the new ones.
        if (auto const callback = std::exchange(onNextPlacement, nullptr))
            callback();
    }
    void ShowFrame(bool show) override { shown = show; }
    bool IsFrameShown() const override { return shown; }
    Point GetMinimumSize() const override
    {
        // Counts calls from a const method, hence the mutable member.
        ++timesMeasured;
        return minimum;
    }
    void GetSnapSizes(std::vector<Point>& sizes) const override
    {
        sizes.insert(sizes.end(), snapSizes.begin(), snapSizes.end());
    }
    Rect FrameRectToTabPanelRect(Rect const& r) const override
    {
        return {r.x, r.y + kTabWellHeight, r.width, r.height - kTabWellHeight};
    }
    Rect FrameRectToTabWellRect(Rect const& r) const override { return {r.x, r.y, r.width, kTabWellHeight}; }
    Rect GetTabPanelFrameGlobalRect() const override { return FrameRectToTabPanelRect(GetFrameLocalRect()); }
    Rect GetFrameLocalRect() const override { return zones[FrameZones::kWhole]; }
    Rect GetTabWellGlobalRect() const override { return FrameRectToTabWellRect(GetFrameLocalRect()); }
    // Whoever casts the result back must cast to exactly Group, as NameOf and Describe do.
    void* GetHostData() override { return this; }
    void DoGetTabData(std::vector<TabData>& visible, std::vector<TabData>& removed,
                      std::vector<TabData>& hidden) const override
    {
        // One visible tab, named after the group; removed and hidden tabs come from the lists a
        // test fills.
        visible.push_back({name, "<visible/>"});
        removed.insert(removed.end(), removedTabs.begin(), removedTabs.end());
        hidden.insert(hidden.end(), hiddenTabs.begin(), hiddenTabs.end());
    }

    std::string name;
    Point minimum{10, 10};
    std::vector<Point> snapSizes;
    std::vector<TabData> removedTabs;
    std::vector<TabData> hiddenTabs;
    bool shown = true;
    FrameZones zones;
    std::function<void()> onNextPlacement;
    mutable int timesMeasured = 0;
    // Holds the address of its group, so a Group must not be copied or moved; the map creates it
    // in place and keeps it there. Declared last, the frame is destroyed while the other members
    // still exist.
    Frame frame{nullptr, this};
};

struct Window : LayoutManagerHostInterface
{
    void SuspendRedraws(bool) override {}
    void UpdateNow() override { ++updates; }
    bool GetSplitterSnappingEnabled() const override { return snapping; }
    bool GetLayoutEnabled() const override { return layoutEnabled; }
    // Height and width differ, so a result tells which of them was used.
    int GetTabMinHeight() const override { return 25; }
    int GetTabMinWidth() const override { return 35; }

    bool snapping = true;
    bool layoutEnabled = true;
    int updates = 0;
};

/// A layout manager over an 800 by 600 window. Groups have names, and are made when they are first named.
///
/// Trees are written as "V(A H(B C))": V has a vertical bar, "_" is a placeholder and "-" an empty slot.
class LayoutTest : public testing::Test
{
protected:
    static constexpr Rect kArea{0, 0, 800, 600};

    Group& G(std::string const& name)
    {
        // An unknown name creates a group with default sizes instead of failing, so a misspelt
        // name in a test yields a group that was never placed. After an erase, the same name gives
        // a fresh group.
        Group& group = groups[name];
        group.name = name;
        return group;
    }

    Frame* F(std::string const& name) { return &G(name).frame; }
    Rect RectOf(std::string const& name) { return G(name).GetFrameLocalRect(); }
    Splitter* ParentOf(std::string const& name) { return F(name)->GetParent(); }

    /// The widths of groups whose names are single letters.
    std::vector<int> Widths(std::string_view names)
    {
        std::vector<int> widths;
        for (char const name : names)
            widths.push_back(RectOf({name}).width);
        return widths;
    }

    /// Builds a tree of evenly placed splitters and single-letter groups, and lays it out.
    void Build(std::string_view tree)
    {
        // Only a carrier: the tree becomes its first child, and SwapRoot takes it from there.
        auto holder = std::make_unique<Splitter>(manager.get(), /*vertical=*/false);
        Parse(tree, *holder, Side::kFirst);
        manager->SwapRoot(std::move(holder));
        manager->Layout(kArea, /*distribute=*/false, /*prepare=*/true, /*keepPositions=*/false);
    }

    std::string Arrangement() const { return Describe(manager->GetRoot()); }

    // Repeats the layout from the stored placements for the last area. Resize instead distributes
    // the change in size by the frames' preferred sizes.
    void ReLayout() { manager->ReLayout(/*distribute=*/false, /*prepare=*/true, /*keepPositions=*/false); }
    void Resize(Rect const& r) { manager->Layout(r, /*distribute=*/true, /*prepare=*/true, /*keepPositions=*/false); }
    void Remove(std::string const& name) { manager->RemoveFrame(F(name), false, false); }
    void RemoveKeepingData(std::string const& name) { manager->RemoveFrame(F(name), true, false); }
    void RemoveKeepingFrame(std::string const& name)
    {
        manager->RemoveFrame(F(name), true, true);
        // The group survives outside the tree, so it is marked hidden by hand.
        G(name).shown = false;
    }

    void MoveBar(Splitter* splitter, int pixel)
    {
        // Takes effect on screen only with the layout that follows.
        splitter->SetPixelPlacement(pixel);
        ReLayout();
    }

    /// Null when there is no bar at the point.
    std::unique_ptr<LayoutManager::Tracker> Grab(Point const& point)
    {
        std::unique_ptr<LayoutManager::Tracker> tracker;
        manager->AcquireTracker(point.x, point.y, tracker);
        // Begin is called here, so callers go straight on to Track.
        if (tracker)
            tracker->Begin(point);
        return tracker;
    }

    void Drag(Point const& from, std::vector<Point> const& path)
    {
        auto const tracker = Grab(from);
        // Leaves only Drag, not the calling test, which runs on with a recorded failure.
        ASSERT_TRUE(tracker) << "no bar at " << from;
        manager->SetUserAdjustingSplitter(true);
        // The points are absolute positions, tracked one after the other, and not offsets from the
        // start.
        for (Point const& point : path)
            tracker->Track(point);
        tracker->End();
        manager->SetUserAdjustingSplitter(false);
    }

    // The order matters on destruction: the manager goes first, then the groups with their frames,
    // and last the window, to which the manager has a pointer.
    Window window;
    std::map<std::string, Group> groups;
    std::unique_ptr<LayoutManager> manager = std::make_unique<LayoutManagerV1>(&window);

private:
    // Reads one element and recurses for the two children of a splitter, consuming the shared text
    // as it goes. For "V(A H(B C))" it takes V, sees the bracket and makes a vertical splitter;
    // the first child call takes A, the second skips the space, takes H and reads B and C. The
    // text must still hold a symbol at each call.
    void Parse(std::string_view& text, Splitter& parent, Side side)
    {
        // Skips opening and closing brackets alike, so they are not checked for balance.
        text.remove_prefix(text.find_first_not_of(" ()"));
        char const symbol = text.front();
        text.remove_prefix(1);
        if (text.starts_with('('))
        {
            Splitter& splitter = parent.EmplaceChild<Splitter>(side, symbol == 'V');
            for (Side const childSide : kBothSides)
                Parse(text, splitter, childSide);
        }
        else if (symbol == '_')
        {
            parent.EmplaceChild<FrameDataProxy>(side, std::vector<TabData>());
        }
        else if (symbol != '-')
        {
            // A frame is found by its one-letter name. For "-" nothing is done and the slot stays
            // empty.
            parent.SetChild(side, ElementPtr(F({symbol})));
        }
    }

    // The reverse of Parse for single-letter names. Longer names are printed as well, but Parse
    // could not read them back.
    static std::string Describe(LayoutManagerElement const* element)
    {
        if (auto const* const splitter = dynamic_cast<Splitter const*>(element))
            return (splitter->IsVertical() ? "V(" : "H(") + Describe(splitter->GetLeftOrTop()) + " " +
                   Describe(splitter->GetRightOrBottom()) + ")";
        if (auto const* const frame = dynamic_cast<Frame const*>(element))
            return static_cast<Group*>(frame->GetHostData())->name;
        return element ? "_" : "-";
    }
};

} // namespace kivworkspace::workspace::test
