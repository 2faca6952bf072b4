/*
 * Answers look-ups by tool id and by button id from two maps. An entry holds no button, only the
 * tab and the button's index in it, and the button is fetched from the tab at each request. The
 * indexes must therefore stay as they were when the button was added.
 */
#include <kivworkspace/tools/ToolMap.h>

#include <kivworkspace/tools/ToolPictureButton.h>
#include <kivworkspace/tools/ToolsTab.h>

#include <kivcore/config/Error.h>

namespace kivworkspace::sharedui {

ToolPictureButton* ToolMap::ToolData::GetButton() const
{
    return tab->GetToolPictureButton(buttonIndex);
}

void ToolMap::AddButtonToToolTab(ToolsTab* tab, intrusive_ptr<ToolPictureButton> const& button)
{
    // The tab has to take the button first, because `AddToMaps` reads the index that the button
    // has there.
    tab->AddItem(button);
    AddToMaps(tab, *button);
}

void ToolMap::AddToMaps(ToolsTab* tab, ToolPictureButton const& button)
{
    int const buttonIndex = button.UI_GetIndex();
    mButtons.insert({button.GetID(), {ToolsTab::kNone, buttonIndex, tab}});
    for (int index = 0; std::cmp_less(index, button.GetSubToolSize()); ++index)
        mTools.insert({button.GetTool(index)->GetID(), {index, buttonIndex, tab}});
}

void ToolMap::RemoveAllButtonsFromToolTab(ToolsTab* tab)
{
    // The entries go before the buttons do, so a look-up made during the removal raises the error
    // instead of following an index that no longer fits.
    mTools.clear();
    mButtons.clear();
    tab->RemoveAllItems();
}

intrusive_ptr<Tool> ToolMap::GetToolFromToolID(int toolID) const
{
    ToolData const& data = FindToolID(toolID);
    return data.GetButton()->GetTool(data.subToolIndex);
}

intrusive_ptr<ToolPictureButton> ToolMap::GetToolButtonFromToolID(int toolID) const
{
    return FindToolID(toolID).GetButton();
}

int ToolMap::GetToolButtonIDFromToolID(int toolID) const
{
    return FindToolID(toolID).GetButton()->GetID();
}

intrusive_ptr<ToolPictureButton> ToolMap::GetToolButtonFromToolButtonID(int buttonID) const
{
    return FindToolButtonID(buttonID).GetButton();
}

ToolMap::ToolData const& ToolMap::Find(Entries const& entries, int id)
{
    auto const entry = entries.find(id);
    if (entry == entries.end())
        ThrowInvalidAccessError();
    // The reference points into the map. Later insertions leave it valid, but clearing the maps
    // does not.
    return entry->second;
}

void ToolMap::ThrowInvalidAccessError()
{
    constexpr int kSharedUIErrorDomain = 108;
    constexpr int kInvalidAccess = 20;
    kivcore::config::ThrowError(kivcore::config::ErrorLevel::kError,
                                "$$$/kivworkspace/sharedui/Error/InvalidToolMapAccess=Invalid tool map access.",
                                kSharedUIErrorDomain, kInvalidAccess);
}

} // namespace kivworkspace::sharedui
