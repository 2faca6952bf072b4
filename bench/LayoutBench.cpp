/*
 * Times the layout engine on its own, with panel groups and a host window that do next to nothing.
 * A `Scene` grows a tree of splitters over its groups, hands the tree to the manager and lays it
 * out once. Each benchmark builds its scene before the clock starts, then repeats one layout, one
 * hit test or one drag step on that same tree.
 */
#include <kivworkspace/layout/LayoutManagerV1.h>

#include <benchmark/benchmark.h>

#include <deque>

namespace kivworkspace::workspace {
namespace {

/// A panel group that costs nothing, so that the time is the engine's own.
struct TrivialGroup : FrameHostInterface
{
    void SetSizeAndPos(FrameZones const& zones) override { rect = zones[FrameZones::kWhole]; }
    void ShowFrame(bool) override {}
    bool IsFrameShown() const override { return true; }
    PointT<int> GetMinimumSize() const override { return {4, 4}; }
    void GetSnapSizes(std::vector<PointT<int>>&) const override {}
    RectT<int> FrameRectToTabPanelRect(RectT<int> const& frameRect) const override { return frameRect; }
    RectT<int> FrameRectToTabWellRect(RectT<int> const&) const override { return {}; }
    RectT<int> GetTabPanelFrameGlobalRect() const override { return rect; }
    RectT<int> GetFrameLocalRect() const override { return rect; }
    RectT<int> GetTabWellGlobalRect() const override { return {}; }
    void* GetHostData() override { return this; }
    void DoGetTabData(std::vector<TabData>&, std::vector<TabData>&, std::vector<TabData>&) const override {}

    RectT<int> rect;
    Frame frame{nullptr, this};
};

struct TrivialWindow : LayoutManagerHostInterface
{
    void SuspendRedraws(bool) override {}
    void UpdateNow() override {}
    bool GetSplitterSnappingEnabled() const override { return true; }
    bool GetLayoutEnabled() const override { return true; }
    int GetTabMinHeight() const override { return 4; }
    int GetTabMinWidth() const override { return 4; }
};

// How the splitters nest, which sets how deep a walk goes: 64 groups make a chain 63 splitters
// deep, but a balanced tree only 6 deep.
enum class Shape
{
    kChain, ///< What docking on one side again and again builds.
    kBalanced
};

class Scene
{
public:
    // Wide enough for the longest chain: 1024 groups side by side get about 15 pixels each, bar
    // included, against a minimum width of 4.
    static constexpr RectT<int> kArea{0, 0, 16000, 16000};

    Scene(Shape shape, benchmark::State const& state) : mShape(shape)
    {
        auto holder = std::make_unique<Splitter>(&manager, /*vertical=*/false);
        Grow(*holder, Side::kFirst, state.range(0), /*vertical=*/true);
        manager.SwapRoot(std::move(holder));
        // `PointOnRootBar` reads a bar's placement, so the tree must be laid out before a scene is
        // used.
        manager.Layout(kArea, /*distribute=*/false, /*prepare=*/true, /*keepPositions=*/false);
    }

    // The placement serves as x because the outermost bar is vertical, and needs no offset because
    // `kArea` starts at 0.
    PointT<int> PointOnRootBar() const { return {static_cast<Splitter*>(manager.GetRoot())->GetPixelPlacement(), 10}; }

    TrivialWindow window;
    LayoutManagerV1 manager{&window};

private:
    // Puts `frameCount` groups, at least 1, under one side of `parent`, using one splitter fewer
    // than groups. For 4 groups a chain splits 3+1, 2+1, 1+1, and a balanced tree splits 2+2, then
    // 1+1 twice.
    void Grow(Splitter& parent, Side side, std::int64_t frameCount, bool vertical)
    {
        if (frameCount == 1)
            return parent.SetChild(side, ElementPtr(&mGroups.emplace_back().frame));

        bool const isChain = mShape == Shape::kChain;
        std::int64_t const secondCount = isChain ? 1 : frameCount / 2;
        Splitter& splitter = parent.EmplaceChild<Splitter>(side, vertical);
        // In a chain all bars stay vertical; in a balanced tree the direction turns at each level.
        Grow(splitter, Side::kFirst, frameCount - secondCount, isChain || !vertical);
        Grow(splitter, Side::kSecond, secondCount, isChain || !vertical);
    }

    Shape mShape;
    // The tree points at the frames inside these groups, so a group must not move. A deque leaves
    // its elements in place while `emplace_back` adds more, which a vector would not.
    std::deque<TrivialGroup> mGroups;
};

/// One step of resizing the window.
void Layout(benchmark::State& state, Shape shape)
{
    Scene scene(shape, state);
    RectT<int> area = Scene::kArea;
    for (auto _ : state)
    {
        // The width runs 16007, 16000, 16007 and so on, so no step repeats the size of the step
        // before.
        area.width = area == Scene::kArea ? area.width + 7 : Scene::kArea.width;
        scene.manager.Layout(area, /*distribute=*/true, /*prepare=*/true, /*keepPositions=*/false);
    }
}

/// What every move of the mouse over a panel group costs.
void HitTest(benchmark::State& state, Shape shape)
{
    Scene scene(shape, state);
    PointT<int> const point = scene.PointOnRootBar();
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.manager.HitCheckCursor(point.x, point.y));
}

/// One step of dragging the outermost bar.
void DragStep(benchmark::State& state, Shape shape)
{
    Scene scene(shape, state);
    PointT<int> const start = scene.PointOnRootBar();
    // Declared after the scene, so that it is destroyed before the manager it came from.
    std::unique_ptr<LayoutManager::Tracker> tracker;
    scene.manager.AcquireTracker(start.x, start.y, tracker);
    scene.manager.SetUserAdjustingSplitter(true);
    tracker->Begin(start);

    PointT<int> offset(50, 0);
    for (auto _ : state)
    {
        // The pointer swings between 50 pixels right and 50 left of the start, so each step after
        // the first moves it by 100.
        tracker->Track(start + offset);
        offset = -offset;
    }
}

void FrameCounts(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(64)->Arg(1024)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(Layout, chain, Shape::kChain)->Apply(FrameCounts);
BENCHMARK_CAPTURE(Layout, balanced, Shape::kBalanced)->Apply(FrameCounts);
BENCHMARK_CAPTURE(HitTest, chain, Shape::kChain)->Apply(FrameCounts);
BENCHMARK_CAPTURE(DragStep, chain, Shape::kChain)->Apply(FrameCounts);

} // namespace
} // namespace kivworkspace::workspace
