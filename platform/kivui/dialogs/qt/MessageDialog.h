#pragma once

#include <kivui/dialogs/UI_MessageBox.h>

namespace kivui::qt {

/// Shows the box as a modal dialog, and writes what the user typed or chose back into it.
dialogs::UI_MessageBox::Response RunMessageDialog(dialogs::UI_MessageBox& box, ui::UI_Node const* parent);

/// Shows the text in a caution box over the active window once the event loop has control again, unless such a box is
/// already due or showing.
void PostErrorDialog(std::string const& text);

} // namespace kivui::qt
