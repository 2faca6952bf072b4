/*
 * Connects the node tree with Qt widgets in both directions: a host's widget becomes the content
 * of a node, and a node yields the widget it is painted into. The content sits in a child view
 * that copies its parent's rectangle at the start and at each size change.
 */
#include <kivui/qt/Bridge.h>

#include <kivui/ui/UI_NodeManager.h>
#include <kivui/ui/UI_WidgetView.h>
#include <kivui/ui/qt/WidgetPeer.h>

#include <QMainWindow>

namespace kivui::qt {

namespace {

/// A host's widget that fills its parent node.
class ContentView final : public ui::UI_WidgetView
{
public:
    ContentView(ui::UI_Node& parent, QWidget* widget) : UI_WidgetView(widget)
    {
        UI_SetNodeID("ContentView");
        UI_SetScalesContentOnly(true);
        UI_SetLocalRectF(parent.UI_GetLocalRectF());
        parent.UI_InstallSizeChangedNotifyFunction(
            ConnectSlot(mSlots, [this](RectT<float> const& rect) { UI_SetLocalRectF(rect); }));
    }

private:
    kivcore::utility::SlotList<void(RectT<float> const&)> mSlots;
};

} // namespace

ui::PlatformWindow* ToPlatformWindow(QMainWindow& window)
{
    return reinterpret_cast<ui::PlatformWindow*>(&window);
}

void SetContentWidget(ui::UI_Node& node, QWidget* widget)
{
    ui::UI_Node::ConstructionGuard const guard(node);
    // Goes over a copy of the list, since ChildRemove changes the original.
    for (auto const& child : ui::UI_Node::Children(node.GetChildren()))
    {
        if (dynamic_cast<ContentView*>(child.get()))
            node.ChildRemove(child.get());
    }
    // A null widget just clears the old content.
    if (!widget)
        return;

    auto const view = MakeRef<ContentView>(node, widget);
    node.ChildPushBack(view);
    view->UI_Show(true);
}

QWidget* GetWidget(ui::UI_Node const& node)
{
    ui::UI_Node const* const host = node.UI_GetPeerNode();
    return host ? GetWidgetOf(*host) : nullptr;
}

int Scaled(int length)
{
    // At a factor of 1.25, 32 becomes 40.
    return kivcore::geom::RoundToInt(static_cast<float>(length) * ui::UI_NodeManager::Get().GetScaleFactor());
}

} // namespace kivui::qt
