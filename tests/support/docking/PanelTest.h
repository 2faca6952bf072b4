#pragma once

#include "support/docking/DockingTest.h"

#include <kivui/qt/Bridge.h>

#include <QCoreApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace test {

/// For the tests of the panels that come with the library. They open in front of "B", beside "A".
class PanelTest : public DockingTest
{
protected:
    PanelTest() { Build("V([A] [B])"); }

    template <typename Panel>
    Panel& Open(std::unique_ptr<TabCreator> creator)
    {
        workspace->RegisterTabCreator(creator.release());
        return Reopen<Panel>();
    }

    template <typename Panel>
    Panel& Open()
    {
        return Open<Panel>(std::make_unique<typename Panel::TabCreator>());
    }

    /// A closed panel comes back with its saved state.
    template <typename Panel>
    Panel& Reopen(bool closeFirst = false)
    {
        if (closeFirst)
            CloseTab<Panel>();
        TabPanel* const panel = closeFirst ? WorkspaceUtils::CreateOrReanimateTab(*workspace, Panel::GetTabType())
                                           : GroupOf("B").AddTab(Panel::GetTabType(), /*focus=*/true);
        Settle();
        return dynamic_cast<Panel&>(*panel);
    }

    template <typename Panel>
    void CloseTab()
    {
        WorkspaceUtils::CloseTab(*workspace, WorkspaceUtils::FindFirstTabOfType(*workspace, Panel::GetTabType()));
        Settle();
    }

    /// The nodes of a class at or below a node, in tree order.
    template <typename Node>
    static std::vector<Node*> NodesOf(kivui::ui::UI_Node& root)
    {
        std::vector<Node*> nodes;
        if (auto* const node = dynamic_cast<Node*>(&root))
            nodes.push_back(node);
        for (auto const& child : root.GetChildren())
            std::ranges::copy(NodesOf<Node>(*child), std::back_inserter(nodes));
        return nodes;
    }

    /// The widgets of a class that the user sees in a panel.
    template <typename Widget>
    static std::vector<Widget*> WidgetsOf(TabPanel const& panel)
    {
        std::vector<Widget*> widgets;
        for (Widget* const widget : kivui::qt::GetWidget(panel)->findChildren<Widget*>())
            if (widget->isVisible())
                widgets.push_back(widget);
        return widgets;
    }

    static PointT<int> MiddleOf(QWidget const& widget, std::optional<QRect> const& part = {})
    {
        QPoint const point = widget.mapToGlobal(part.value_or(widget.rect()).center());
        return {point.x(), point.y()};
    }

    /// What the screen holds of a node in the main window; unlike `Picture` this paints nothing anew.
    QImage OnScreen(kivui::ui::UI_Node const& node) const
    {
        RectT<int> const rect = node.UI_GetGlobalRect();
        QImage const window = appWindow->screen()->grabWindow(appWindow->winId()).toImage();
        return window.copy({appWindow->mapFromGlobal(QPoint(rect.x, rect.y)), QSize(rect.width, rect.height)});
    }

    /// For what another thread brings about and then tells the UI thread.
    static void RunLoopUntil(std::function<bool()> const& condition)
    {
        QTimer patience;
        patience.setSingleShot(true);
        patience.start(std::chrono::seconds(30));
        while (!condition())
        {
            if (!patience.isActive())
                throw std::runtime_error("What the test waits for has not happened.");
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        Settle();
    }
};

} // namespace test
