/*
 * Supplies the panels, creator and workspace that docking tests use in place of a host's own.
 * Panels answer from their traits, and the creator hands each new panel its own copy of them.
 * Hooks of panels and workspace end in the same log, so the order between them can be checked.
 */
#include "support/docking/TestWorkspace.h"

#include <kivcore/config/Error.h>
#include <kivcore/proplist/PropList.h>
#include <kivcore/utility/Strings.h>

namespace test {

using kivcore::proplist::PropList;
using kivcore::utility::MakeRef;

namespace {

constexpr char kTextKey[] = "Text";

void LogFor(TabPanel const& panel, std::string event)
{
    // In a workspace of another class the event is dropped.
    if (auto* workspace = dynamic_cast<TestWorkspace*>(panel.GetWorkspace()))
        workspace->Log(std::move(event), &panel);
}

} // namespace

TestPanel::TestPanel(Workspace* workspace, WorkspaceFrameBase* frame, std::string const& tabType,
                     PanelTraits panelTraits)
    : TabPanel(workspace, frame, /*wantsFocus=*/true, tabType, kivcore::utility::UTF8to16(tabType)),
      traits(std::move(panelTraits))
{
    // Read only here, so changing this trait on a living panel has no effect.
    if (traits.showCloseControl)
        SetShowCloseControl();
}

int TestPanel::GetDimension(TabPanelDimension dimension) const
{
    auto const found = traits.dimensions.find(dimension);
    return found == traits.dimensions.end() ? TabPanel::GetDimension(dimension) : found->second;
}

void TestPanel::NotifyTopLevelWindowIsClosing()
{
    LogFor(*this, "WindowClosing");
}

void TestPanel::NotifyFrameIsClosing()
{
    LogFor(*this, "FrameClosing");
}

void TestPanel::DoGetSnapSizes(std::vector<PointT<int>>& sizes) const
{
    // Appends, so sizes already in the list are kept.
    sizes.insert(sizes.end(), traits.snapSizes.begin(), traits.snapSizes.end());
}

void TestPanel::DoSaveStateData(PropList* list)
{
    list->SetValue(kTextKey, text);
}

void TestPanel::DoLoadStateData(PropList* list)
{
    // Without a saved value the text becomes empty instead of keeping what it held.
    text = list->GetValueOr(kTextKey, std::string());
}

intrusive_ptr<TabPanel> TestCreator::CreateTabPanel(Workspace* workspace, WorkspaceFrameBase* frame) const
{
    // Declining takes precedence over the border element trait.
    if (mTraits.declines)
        return nullptr;
    if (mTraits.borderElement)
        return MakeRef<TestBorderPanel>(workspace, frame, GetType(), mTraits);
    return MakeRef<TestPanel>(workspace, frame, GetType(), mTraits);
}

void TestWorkspace::NotifyWorkspaceNotSaved(std::u16string const& name, kivcore::config::kiv_exception const& error)
{
    Log("NotSaved " + kivcore::utility::UTF16to8(name) + ": " + error.what());
}

void TestWorkspace::NotifyManagerSettingsNotSaved(kivcore::config::kiv_exception const& error)
{
    Log(std::string("SettingsNotSaved: ") + error.what());
}

void TestWorkspace::Log(std::string event, TabPanel const* panel)
{
    if (panel)
        event += " " + panel->GetTabType();
    // The entry is stored before the listener runs, so the listener already finds it in the log.
    // It gets the local string, which stays valid if it empties the log, and it is called through
    // a copy, so it may replace or clear onEvent meanwhile.
    events.push_back(event);
    if (auto const listener = onEvent)
        listener(event);
}

} // namespace test
