/*
 * Looks a tool up by its ID, then its button both directly and through the button's own ID.
 */
#include <kivworkspace/tools/ToolMap.h>

using namespace kivworkspace::sharedui;

bool KnowsTool(ToolMap const& tools, int toolID)
{
    return tools.GetToolFromToolID(toolID) && tools.GetToolButtonFromToolID(toolID) &&
           tools.GetToolButtonFromToolButtonID(tools.GetToolButtonIDFromToolID(toolID));
}
