// One workload on this library and on QDockWidget, as <Case>/kiv/<groups> and <Case>/qdock/<groups>.

#include "Scene.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <qpa/qwindowsysteminterface.h>

#include <array>

namespace bench {

namespace {

using SceneMaker = std::unique_ptr<Scene> (*)(Arrangement const&);

constexpr QSize kResizeStep(8, 4);
constexpr QPoint kSplitterStep(4, 0);
/// Steps that are done before the clock starts, so that caches are filled and memory is touched.
constexpr int kWarmUpSteps = 4;

/// Does all that the event loop would do before it sleeps. What one round delivers may post more: a timer, then a
/// layout request, then a repaint.
void Settle()
{
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round)
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

Arrangement ArrangementOf(benchmark::State const& state)
{
    return {static_cast<int>(state.range(0))};
}

std::unique_ptr<Scene> Show(SceneMaker make, Arrangement const& arrangement)
{
    std::unique_ptr<Scene> scene = make(arrangement);
    scene->GetWindow().show();
    Settle();
    return scene;
}

/// Steps go there and back.
int Alternating(std::int64_t step)
{
    return static_cast<int>(step % 2);
}

/// Fails the benchmark when a step did not do its work, and reports how many panels a step moves and paints.
bool Check(benchmark::State& state, Scene& scene)
{
    StepEffect const effect = scene.TakeEffect();
    auto const count = [&](char const* name, int amount) {
        state.counters.try_emplace(name, 0, benchmark::Counter::kAvgIterations).first->second.value += amount;
    };
    count("moved", effect.moved);
    count("painted", effect.painted);
    count("width", scene.GetWindow().width());

    char const* const fault = effect.inSight != state.range(0)          ? "Not every group shows one panel."
                              : effect.moved == 0                       ? "A step moved no panel."
                              : effect.painted == 0 || effect.stale > 0 ? "A step left a panel unpainted."
                                                                        : nullptr;
    if (fault)
        state.SkipWithError(fault);
    return !fault;
}

/// Calls `step(1)`, `step(2)` and so on, and times each with the events that it causes.
template <typename Step>
void TimeSteps(benchmark::State& state, Scene& scene, Step const& step)
{
    std::int64_t number = 0;
    while (number < kWarmUpSteps)
    {
        step(++number);
        Settle();
    }
    scene.TakeEffect();

    for (auto _ : state)
    {
        step(++number);
        Settle();

        state.PauseTiming();
        if (!Check(state, scene))
            break;
        state.ResumeTiming();
    }
}

void Build(benchmark::State& state, SceneMaker make)
{
    for (auto _ : state)
    {
        std::unique_ptr<Scene> scene = Show(make, ArrangementOf(state));

        state.PauseTiming();
        if (!Check(state, *scene))
            break;
        scene.reset();
        Settle();
        state.ResumeTiming();
    }
}

void Resize(benchmark::State& state, SceneMaker make)
{
    auto const scene = Show(make, ArrangementOf(state));
    QMainWindow& window = scene->GetWindow();
    QSize const start = window.size();
    TimeSteps(state, *scene, [&](std::int64_t step) { window.resize(start + kResizeStep * Alternating(step)); });
}

/// `QDockWidget` fills the window with the minimum widths of 128 groups, which leaves its bar nowhere to go.
void MakeRoomForBar(QMainWindow& window)
{
    constexpr int kRoom = 32;
    window.resize(window.size().expandedTo({window.minimumWidth() + kRoom, 0}));
    Settle();
}

void SendMouse(QWidget& window, QEvent::Type type, QPoint const& point)
{
    // A second apart, so that the presses of two runs make no double click.
    static ulong milliseconds = 0;
    milliseconds += 1000;
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        window.windowHandle(), milliseconds, point, window.mapToGlobal(point),
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, type);
}

void Splitter(benchmark::State& state, SceneMaker make)
{
    auto const scene = Show(make, ArrangementOf(state));
    QMainWindow& window = scene->GetWindow();
    MakeRoomForBar(window);

    QPoint const bar = scene->FindRootBar();
    SendMouse(window, QEvent::MouseButtonPress, bar);
    // QDockWidget ignores a move back to the very point of the press.
    TimeSteps(state, *scene, [&](std::int64_t step) {
        SendMouse(window, QEvent::MouseMove, bar + kSplitterStep * (1 + Alternating(step)));
    });
    SendMouse(window, QEvent::MouseButtonRelease, bar);
}

/// Fails the benchmark unless the scene saves the same bytes as ever.
bool CheckSaved(benchmark::State& state, Scene const& scene)
{
    std::string const fault = scene.FindSaveFault();
    if (!fault.empty())
        state.SkipWithError(fault.c_str());
    return fault.empty();
}

void Switch(benchmark::State& state, SceneMaker make)
{
    Arrangement const arrangement = ArrangementOf(state);
    auto otherScene = Show(make, {arrangement.groupCount, /*isOther=*/true});
    std::string const other = otherScene->Save();
    bool const savedAsEver = CheckSaved(state, *otherScene);
    otherScene.reset();
    Settle();
    if (!savedAsEver)
        return;

    auto const scene = Show(make, arrangement);
    std::array const saved{scene->Save(), other};
    TimeSteps(state, *scene, [&](std::int64_t step) { scene->Restore(saved[Alternating(step)]); });
}

/// A save causes no event and no painting, so there is nothing to settle between steps.
void Save(benchmark::State& state, SceneMaker make)
{
    auto const scene = Show(make, ArrangementOf(state));
    if (!CheckSaved(state, *scene))
        return;

    for (auto _ : state)
        scene->SaveInMemory();
}

void GroupCounts(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(32)->Arg(128)->Unit(benchmark::kMillisecond);
}

void SaveGroupCounts(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(8)->Arg(32)->Arg(128)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(Build, kiv, MakeKivScene)->Apply(GroupCounts);
BENCHMARK_CAPTURE(Build, qdock, MakeQDockScene)->Apply(GroupCounts);
BENCHMARK_CAPTURE(Build, qdock_batched, MakeBatchedQDockScene)->Apply(GroupCounts);
BENCHMARK_CAPTURE(Resize, kiv, MakeKivScene)->Apply(GroupCounts);
BENCHMARK_CAPTURE(Resize, qdock, MakeBatchedQDockScene)->Apply(GroupCounts);
BENCHMARK_CAPTURE(Splitter, kiv, MakeKivScene)->Apply(GroupCounts);
BENCHMARK_CAPTURE(Splitter, qdock, MakeBatchedQDockScene)->Apply(GroupCounts);
BENCHMARK_CAPTURE(Switch, kiv, MakeKivScene)->Apply(GroupCounts);
BENCHMARK_CAPTURE(Switch, qdock, MakeBatchedQDockScene)->Apply(GroupCounts);
BENCHMARK_CAPTURE(Save, kiv, MakeKivScene)->Apply(SaveGroupCounts);
BENCHMARK_CAPTURE(Save, qdock, MakeBatchedQDockScene)->Apply(SaveGroupCounts);

} // namespace

} // namespace bench
