#pragma once

#include <kivui/utility/OS_Menu.h>

#include <QList>

class QAction;
class QMenu;

namespace kivui::qt {

/// One action for each item of the model, owned by the menu but not yet in it. A submenu goes with its action.
QList<QAction*> MakeMenuActions(utility::OS_Menu const& model, QMenu& owner,
                                std::function<void(unsigned command)> const& handler);

} // namespace kivui::qt
