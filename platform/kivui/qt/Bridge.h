#pragma once

#include <kivui/ui/Types.h>

class QMainWindow;
class QWidget;

/// Where a Qt host meets the UI layer. Make the `QApplication` first, and destroy it last.
namespace kivui::qt {

/// The host's window, in the form that a workspace attaches to. The workspace becomes its central widget; the host
/// keeps the window, its menu bar and its title.
ui::PlatformWindow* ToPlatformWindow(QMainWindow& window);

/// Makes a widget the content of a panel, or of any other node. The node owns the widget from now on and keeps it at
/// its own size; the widget keeps its state wherever the node goes.
void SetContentWidget(ui::UI_Node& node, QWidget* widget);

/// The widget that a node is painted into, as a parent for the host's dialogs; null while it is in no window.
QWidget* GetWidget(ui::UI_Node const& node);

/// A length for a widget, which knows nothing of the UI scale.
int Scaled(int length);

} // namespace kivui::qt
