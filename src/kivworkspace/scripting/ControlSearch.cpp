/*
 * Resolves a control path to a node, exactly if possible and otherwise by a depth-first search of
 * the main window's workspace for the node whose chain of ids matches the longest end of the path.
 */
#include <kivworkspace/scripting/ControlSearch.h>

#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>
#include <kivworkspace/workspace/WorkspaceUtils.h>

#include <kivui/automateui/ParentToChildIdContainer.h>

namespace kivworkspace::scripting {

namespace {

using kivui::ui::UI_Node;
using Path = std::vector<kivui::automateui::ChildIdentifier>;

struct Match
{
    int depth = 0;
    UI_Node* node = nullptr;
};

/// How many elements, from the path's last one backwards, the node and its parents match.
int GetMatchDepth(UI_Node const* node, Path const& path)
{
    // For the path A, B, C, a node C inside B inside X gives 2, and a node whose own id is not C
    // gives 0.
    int depth = 0;
    for (auto element = path.rbegin(); element != path.rend() && node && node->UI_GetNodeID() == element->GetID();
         ++element)
    {
        ++depth;
        node = node->UI_GetParentNode();
    }
    return depth;
}

void FindBestPathMatch(kivui::ui::UI_Container const& container, Path const& path, Match& best)
{
    for (auto const& child : container.GetChildren())
    {
        // A hidden child cannot match itself, yet its children are still searched.
        int const depth = child->UI_IsShown() ? GetMatchDepth(child.get(), path) : 0;
        // Depth 0 is no match; a later node of equal depth replaces the earlier one.
        if (depth > 0 && depth >= best.depth)
            best = {depth, child.get()};
        FindBestPathMatch(*child, path, best);
    }
}

} // namespace

UI_Node* FindControlByPath(std::u16string_view pathText)
{
    kivui::automateui::ParentToChildIdContainer path;
    if (!path.Deserialize(pathText))
        return nullptr;
    // An exact hit is returned without asking whether the node is shown.
    if (UI_Node* const node = path.GetNode())
        return node;

    Match best;
    if (auto const* const mainWindow = workspace::WorkspaceUtils::FindMainTopLevelWindow())
        FindBestPathMatch(*mainWindow->GetWorkspace(), path.GetElements(), best);
    return best.node;
}

} // namespace kivworkspace::scripting
