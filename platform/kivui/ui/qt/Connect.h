#pragma once

#include <kivui/ui/UI_Node.h>
#include <kivui/ui/UI_NodeManager.h>

#include <QObject>

namespace kivui::qt {

/// Connects a widget's signal to a function of its node. The function is not called once the node is gone; the node is
/// held while it runs; what it throws is reported, and never reaches the event loop. It takes the signal's arguments,
/// or none.
template <typename Sender, typename Owner, typename... Arguments, typename Function>
void Connect(Sender* sender, void (Owner::*signal)(Arguments...), ui::UI_Node* node, Function function)
{
    QObject::connect(sender, signal, sender, [weak = WeakRef<ui::UI_Node>(node), function](Arguments... arguments) {
        if (!weak)
            return;
        auto const held = ui::HoldNode(weak.Get());
        ui::CallReportingErrors([&] {
            if constexpr (std::is_invocable_v<Function, Arguments...>)
                function(arguments...);
            else
                function();
        });
    });
}

} // namespace kivui::qt
