#pragma once

#include <kivui/ui/Types.h>

#include <string_view>

namespace kivworkspace::scripting {

/// The node that a control path leads to from its window. Failing that, the shown node of the workspace that has the
/// path's last id and whose nearest parents match most of the ids before it; of equals, the last. Null for none.
kivui::ui::UI_Node* FindControlByPath(std::u16string_view pathText);

} // namespace kivworkspace::scripting
