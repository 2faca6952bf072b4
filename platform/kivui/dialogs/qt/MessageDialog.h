#pragma once

#include <kivui/dialogs/UI_MessageBox.h>

namespace kivui::qt {

/// Shows the box as a modal dialog, and writes what the user typed or chose back into it.
dialogs::UI_MessageBox::Response RunMessageDialog(dialogs::UI_MessageBox& box, ui::UI_Node const* parent);

} // namespace kivui::qt
