#pragma once

#include <kivworkspace/Common.h>
#include <kivworkspace/tools/ToolPictureButton.h>

#include <map>

namespace kivworkspace::sharedui {

class ToolsTab;

/// Finds tools, their buttons and their tabs by id. It owns none of them: the tabs must outlive it, and gain and lose
/// their buttons only through it. Asking for an id that it does not hold raises "Invalid tool map access.".
class KIVWORKSPACE_API ToolMap
{
public:
    /// An id that the map already holds keeps its first meaning.
    void AddButtonToToolTab(ToolsTab* tab, intrusive_ptr<ToolPictureButton> const& button);
    /// Empties the tab, and forgets the buttons of every tab.
    void RemoveAllButtonsFromToolTab(ToolsTab* tab);

    /// Never raises.
    bool IsToolButtonFromToolID(int toolID) const { return mTools.contains(toolID); }
    intrusive_ptr<Tool> GetToolFromToolID(int toolID) const;
    /// The tool's place among those of its button.
    int GetToolIndexFromToolID(int toolID) const { return FindToolID(toolID).subToolIndex; }
    intrusive_ptr<ToolPictureButton> GetToolButtonFromToolID(int toolID) const;
    int GetToolButtonIDFromToolID(int toolID) const;
    ToolsTab* GetToolsTabFromToolID(int toolID) const { return FindToolID(toolID).tab; }

    intrusive_ptr<ToolPictureButton> GetToolButtonFromToolButtonID(int buttonID) const;
    ToolsTab* GetToolsTabFromToolButtonID(int buttonID) const { return FindToolButtonID(buttonID).tab; }

private:
    struct ToolData
    {
        int subToolIndex;
        int buttonIndex;
        ToolsTab* tab;

        ToolPictureButton* GetButton() const;
    };
    using Entries = std::map<int, ToolData>;

    void AddToMaps(ToolsTab* tab, ToolPictureButton const& button);
    ToolData const& FindToolID(int toolID) const { return Find(mTools, toolID); }
    ToolData const& FindToolButtonID(int buttonID) const { return Find(mButtons, buttonID); }
    static ToolData const& Find(Entries const& entries, int id);
    [[noreturn]] static void ThrowInvalidAccessError();

    Entries mTools;
    Entries mButtons;
};

} // namespace kivworkspace::sharedui
