#pragma once

#include <kivui/ui/NativePeer.h>
#include <kivui/ui/UI_Node.h>

class QWidget;

namespace kivui::ui {

/// Lets a node of any class show a stock toolkit widget in place of painting itself. The node owns the widget, which
/// follows its rectangle, visibility, enabled state and focus, and is deleted some time after it: connect the widget's
/// signals through a `WeakRef` to the node, or with `qt::Connect`.
template <typename Base>
class WithWidget : public Base
{
public:
    using Base::Base;

protected:
    /// Call once, from the constructor, with a widget that has no parent.
    void AdoptWidget(QWidget* widget);
    QWidget* GetWidget() const;
};

std::unique_ptr<NativePeer> MakeWidgetPeer(UI_Node& node, QWidget* widget);
/// The widget of a node that has one, or null.
QWidget* GetWidgetOf(UI_Node const& node);

/// A view that is a host's widget and nothing else.
class UI_WidgetView : public WithWidget<UI_SubView>
{
public:
    explicit UI_WidgetView(QWidget* widget) { AdoptWidget(widget); }

    using WithWidget::GetWidget;
};

template <typename Base>
void WithWidget<Base>::AdoptWidget(QWidget* widget)
{
    this->UI_SetPeer(MakeWidgetPeer(*this, widget));
}

template <typename Base>
QWidget* WithWidget<Base>::GetWidget() const
{
    return GetWidgetOf(*this);
}

} // namespace kivui::ui
