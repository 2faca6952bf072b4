/*
 * Runs a menu model as a blocking popup at a node and returns the command that was picked, or
 * `OS_Menu::kNoCommand`. While a `ScopedMenuChooser` with a function lives, that function answers
 * instead and no window opens.
 */
#include <kivui/utility/OS_Menu.h>

#include <kivui/qt/Bridge.h>
#include <kivui/ui/UI_Node.h>
#include <kivui/utility/qt/MenuActions.h>

#include <QMenu>
#include <QPointer>

namespace kivui::utility {

namespace {

ScopedMenuChooser::Function gChooser;

} // namespace

ScopedMenuChooser::ScopedMenuChooser(Function function) : mPrevious(std::exchange(gChooser, std::move(function))) {}

// Choosers must go in the reverse order of their making, since each puts back the one that it
// found.
ScopedMenuChooser::~ScopedMenuChooser()
{
    gChooser = std::move(mPrevious);
}

unsigned UI_DoContextMenu(OS_Menu const& menu, ui::UI_Node const* node, PointT<float> const& point)
{
    if (gChooser)
        return gChooser(menu);

    // The node's window, and the popup with it, may be destroyed while the popup runs.
    QPointer<QMenu> const popup = new QMenu(qt::GetWidget(*node));
    unsigned choice = OS_Menu::kNoCommand;
    popup->addActions(qt::MakeMenuActions(menu, *popup, [&choice](unsigned command) { choice = command; }));

    PointT<int> const global = kivcore::geom::ToIntPoint(node->UI_LocalToGlobalF(point));
    popup->exec({global.x, global.y});
    // Null if the window took the popup with it; deleting null does nothing.
    delete popup;
    return choice;
}

unsigned UI_DoPopupMenu(OS_Menu const& menu, ui::UI_Node const* node, RectT<float> const& rect, bool below)
{
    return UI_DoContextMenu(menu, node, {rect.x, below ? rect.Bottom() : rect.y});
}

} // namespace kivui::utility
