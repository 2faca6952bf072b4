/*
 * Docks the same panels with Qt's `QDockWidget`, one dock for each panel, to compare against. The
 * constructor makes all docks, splits the window among the back panels and then tabs each front
 * panel onto its back panel. Saving and restoring use the state bytes of `QMainWindow`.
 */
#include "Scene.h"

#include <kivcore/utility/ScopeExit.h>

#include <benchmark/benchmark.h>

#include <QDockWidget>
#include <QLayout>

namespace bench {

namespace {

class QDockScene final : public Scene
{
public:
    QDockScene(Arrangement const& arrangement, bool batched) : Scene(arrangement)
    {
        // Without animations, which would spread a step's work over later ones.
        QMainWindow& window = GetWindow();
        window.setDockOptions(QMainWindow::AllowNestedDocks | QMainWindow::AllowTabbedDocks);

        std::vector<QDockWidget*> docks;
        for (int panel = 0; panel < arrangement.PanelCount(); ++panel)
        {
            QDockWidget* const dock = docks.emplace_back(new QDockWidget(PanelName(panel), &window));
            // `saveState` and `restoreState` tell docks apart by object name, so each needs a
            // unique one that is the same in every scene.
            dock->setObjectName(dock->windowTitle());
            dock->setWidget(MakeContent(panel));
        }
        auto const backOf = [&](int group) { return docks[arrangement.BackPanel(group)]; };

        window.layout()->setEnabled(!batched);
        // Runs when the constructor is left, even by an exception. Without it a batched window
        // would keep its layout switched off and never place its docks.
        kivcore::utility::ScopeExit const layOut([&] { window.layout()->setEnabled(true); });

        // A dock that is tabbed already cannot be split, so the tabs come last.
        window.addDockWidget(Qt::LeftDockWidgetArea, backOf(0));
        // Only back panels are split; `backOf(group)` is always docked by then, starting with
        // group 0 above.
        arrangement.ForEachSplit([&](int group, int newGroup, bool sideBySide) {
            window.splitDockWidget(backOf(group), backOf(newGroup), sideBySide ? Qt::Horizontal : Qt::Vertical);
        });
        for (int group = 0; group < arrangement.groupCount; ++group)
            window.tabifyDockWidget(backOf(group), docks[arrangement.FrontPanel(group)]);
    }

    std::string Save() const override { return GetWindow().saveState().toStdString(); }
    void Restore(std::string const& saved) override { GetWindow().restoreState(QByteArray::fromStdString(saved)); }
    void SaveInMemory() const override { benchmark::DoNotOptimize(GetWindow().saveState()); }
};

} // namespace

std::unique_ptr<Scene> MakeQDockScene(Arrangement const& arrangement)
{
    return std::make_unique<QDockScene>(arrangement, /*batched=*/false);
}

std::unique_ptr<Scene> MakeBatchedQDockScene(Arrangement const& arrangement)
{
    return std::make_unique<QDockScene>(arrangement, /*batched=*/true);
}

} // namespace bench
