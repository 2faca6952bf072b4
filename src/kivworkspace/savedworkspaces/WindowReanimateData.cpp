/*
 * Remembers closed windows as layout text, tab types and kept panels, and rebuilds a window from
 * them on request. A record is made either from a closing window or from saved data, and the
 * workspace holds the records in mRemovedWindows. During a rearrangement FindAllHiddenTabs offers
 * the kept panels to a shared pool, and ReclaimRemovedWindowTabs afterwards settles which ones the
 * records still own. Reanimate goes through RestoreWindow, which either completes the window or
 * undoes it.
 */
#include <kivworkspace/savedworkspaces/WindowReanimateData.h>

#include <kivworkspace/layout/FrameDataProxy.h>
#include <kivworkspace/layout/Splitter.h>
#include <kivworkspace/panelgroups/WorkspaceFrame.h>
#include <kivworkspace/savedworkspaces/detail/LayoutReader.h>
#include <kivworkspace/savedworkspaces/detail/LayoutWriter.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>

#include <kivcore/utility/ScopeExit.h>

#include <algorithm>

namespace kivworkspace::workspace {
namespace {

using kivcore::utility::MakeRef;

// Walks the whole layout tree, so types of tabs that were already closed count too. A type that
// occurs in several places is listed as often.
std::vector<std::string> CollectTabTypes(TopLevelWindow const& window)
{
    std::vector<std::string> types;
    ForEachElement<LayoutManagerElement>(window.GetLayoutManager()->GetRootSplitter(), [&](auto& element) {
        std::vector<TabData> visible, removed, hidden;
        if (auto const* const frame = dynamic_cast<Frame*>(&element))
            frame->GetTabData(visible, removed, hidden);
        else if (auto const* const proxy = dynamic_cast<FrameDataProxy*>(&element))
            removed = proxy->GetTabData();

        for (auto const* tabs : {&visible, &removed, &hidden})
            std::ranges::transform(*tabs, std::back_inserter(types), &TabData::tabType);
    });
    return types;
}

std::string WriteClosedLayout(TopLevelWindow const& window)
{
    PropList list;
    StoreTopLevelFrame(window, list, StoreAs::kProxy);
    return list.OutputAsXMLFragment();
}

} // namespace

// The types and the layout are read in the initializers, before the body detaches panels from the
// groups. Read afterwards, they would miss the panels taken.
Workspace::WindowReanimateData::WindowReanimateData(TopLevelWindow* window)
    : mTabTypes(CollectTabTypes(*window)), mLayout(WriteClosedLayout(*window))
{
    for (TopLevelWindow::FrameList const& groups : {window->GetFrames(), window->GetHiddenFrames()})
    {
        for (intrusive_ptr<WorkspaceFrame> const& group : groups)
            KeepPanelsOf(*group);
    }
}

Workspace::WindowReanimateData::WindowReanimateData(PropList const& record, TabPanelPool& pool, Workspace* workspace)
    : mTabTypes(format::GetStrings(record, format::kRecordTabTypes)),
      mLayout(record.GetValueOr(format::kRecordLayout, std::string()))
{
    std::vector<std::string> const keptTypes = format::GetStrings(record, format::kRecordKeptTabs);
    TopLevelWindow* const main = workspace->GetMainTopLevelWindow();
    // Without a main window no panels are kept, but the types and layout just read still let the
    // window be reopened by tab type.
    if (keptTypes.empty() || !main)
        return;

    // A creator needs a group to make its panel in.
    auto const scratchGroup =
        MakeRef<WorkspaceFrame>(main, RectT<int>(), /*createChildren=*/true, StackedViewComponentFlag::kSmallTabs);
    for (std::string const& type : keptTypes)
    {
        // Taking a panel removes it from the pool, so two records cannot get the same one. A type
        // with neither a pooled panel nor a creator is dropped.
        if (intrusive_ptr<TabPanel> const panel = TakeOrCreateTabPanel(*workspace, scratchGroup.get(), type, pool))
            Keep(panel);
    }
}

Workspace::WindowReanimateData::~WindowReanimateData() = default;

void Workspace::WindowReanimateData::KeepPanelsOf(WorkspaceFrame& group)
{
    // The index advances only past a panel that stays. With tabs A and B, detaching A moves B to
    // index 0, which must be looked at next.
    for (unsigned i = 0; i < group.GetTabCount();)
    {
        if (group.GetTabPanel(i)->HideWhenClosed())
            Keep(group.DetachTabPanel(i));
        else
            ++i;
    }
    for (intrusive_ptr<TabPanel> const& panel : group.GetHiddenTabs())
        Keep(panel);
}

// Cuts the ties to the group and the parent window, because the record may hold the panel after
// both are gone. This includes the scratch group of the reading constructor.
void Workspace::WindowReanimateData::Keep(intrusive_ptr<TabPanel> const& panel)
{
    panel->SetFrame(nullptr);
    panel->UI_SetParent(nullptr);
    mPanels.push_back(panel);
}

void Workspace::WindowReanimateData::Save(PropList& record) const
{
    std::vector<std::string> keptTypes;
    for (intrusive_ptr<TabPanel> const& panel : mPanels)
        keptTypes.push_back(panel->GetTabType());

    record.SetValue(format::kRecordTabTypes, mTabTypes);
    record.SetValue(format::kRecordLayout, mLayout);
    record.SetValue(format::kRecordKeptTabs, keptTypes);
}

bool Workspace::WindowReanimateData::CanReanimate(std::string const& tabType) const
{
    return std::ranges::find(mTabTypes, tabType) != mTabTypes.end();
}

// Compares pointers, so another panel of the same type does not match. The overload for a type
// also accepts tabs whose panels were not kept.
bool Workspace::WindowReanimateData::CanReanimate(intrusive_ptr<TabPanel> const& panel) const
{
    return std::ranges::find(mPanels, panel) != mPanels.end();
}

bool Workspace::WindowReanimateData::Reanimate(Workspace& workspace, std::string const& tabType)
{
    return CanReanimate(tabType) && RestoreWindow(workspace, [&](TopLevelWindow& window) {
               // If the restored layout cannot bring the tab back, a root frame is created for it
               // instead.
               return window.ReanimateFrame(tabType) ||
                      window.CreateRootFrame(tabType, /*show=*/true, /*sizeToPreferred=*/false);
           });
}

bool Workspace::WindowReanimateData::Reanimate(Workspace& workspace, intrusive_ptr<TabPanel> const& panel)
{
    return CanReanimate(panel) && RestoreWindow(workspace, [&](TopLevelWindow& window) {
               return window.CanReanimateFrame(panel) && window.ReanimateFrame(panel);
           });
}

bool Workspace::WindowReanimateData::RestoreWindow(Workspace& workspace,
                                                   std::function<bool(TopLevelWindow&)> const& showTab)
{
    // The layout is checked before a window is added, so unreadable text leaves nothing to undo.
    std::optional<PropList> const layout = format::ReadFragment(mLayout);
    if (!layout || !format::IsValidWindow(*layout))
        return false;

    intrusive_ptr<TopLevelWindow> const window =
        workspace.AddTopLevelWindow(/*interim=*/!workspace.GetMainTopLevelWindow(), nullptr);

    // The record holds on to its panels until the window stands, so that a failure loses none of them.
    bool shown = false;
    // Runs on every way out, including an exception, where shown is still false. It refers to
    // shown and window, so both must be declared before it.
    kivcore::utility::ScopeExit const settle([&] {
        if (shown)
            return mPanels.clear();

        window->DestroyTabPanels();
        // The kept panels are unparented before the window is removed, so that they do not go with
        // it. Passing false for keepData avoids leaving a new record of this failed attempt.
        for (intrusive_ptr<TabPanel> const& panel : mPanels)
            panel->UI_SetParent(nullptr);
        workspace.RemoveWindow(window.get(), /*keepData=*/false);
    });

    // Restoring takes panels out of this copy, while mPanels keeps its references until the
    // outcome is known.
    TabPanelPool pool = mPanels;
    RestoreTopLevelFrame(*window, *layout, pool, {.applyPlacement = true});
    shown = showTab(*window);
    return shown;
}

void Workspace::WindowReanimateData::AppendHiddenTabs(TabPanelPool& pool)
{
    pool.insert(pool.end(), mPanels.begin(), mPanels.end());
    mPanelsOnOffer = true;
}

void Workspace::WindowReanimateData::ReclaimHiddenTabs(TabPanelPool& pool)
{
    // Removing from the pool returns 0 for a panel that was placed elsewhere. If A and B were
    // offered and B is left, A is dropped from the record and B leaves the pool but stays here.
    // The flag matters because a record that offered nothing would find none of its panels in the
    // pool and drop them all.
    if (std::exchange(mPanelsOnOffer, false))
        mPanels.remove_if([&](intrusive_ptr<TabPanel> const& panel) { return pool.remove(panel) == 0; });
}

void Workspace::ClearRemovedWindowData()
{
    // A panel's destructor may ask the workspace about its records.
    std::exchange(mRemovedWindows, {});
}

void Workspace::SaveWorkspaceData(PropList& list) const
{
    for (std::size_t i = 0; i < mRemovedWindows.size(); ++i)
        mRemovedWindows[i]->Save(list.NewSubList(format::IndexedKey(format::kRecordPrefix, i)));
    list.SetValue(format::kRecordCount, static_cast<int>(mRemovedWindows.size()));
}

void Workspace::ReadWorkspaceData(PropList const& list, TabPanelPool& pool)
{
    // Clearing first means that the list read replaces the old records instead of adding to them.
    // The new records then draw on the pool in their saved order.
    ClearRemovedWindowData();
    for (PropList const* record : format::GetNumberedLists(list, format::kRecordPrefix, format::kRecordCount))
        mRemovedWindows.push_back(MakeRef<WindowReanimateData>(*record, pool, this));
}

void Workspace::FindAllHiddenTabs(TabPanelPool& pool)
{
    for (intrusive_ptr<TopLevelWindow> const& window : GetTopLevelWindows())
        CollectHiddenTabs(*window, pool);
    // Hidden tabs of open windows come first in the pool, so they are reused before a record's
    // panel of the same type. The records keep their references, so ReclaimRemovedWindowTabs has
    // to follow once the panels are placed.
    for (intrusive_ptr<WindowReanimateData> const& record : mRemovedWindows)
        record->AppendHiddenTabs(pool);
}

void Workspace::ReclaimRemovedWindowTabs(TabPanelPool& pool)
{
    for (intrusive_ptr<WindowReanimateData> const& record : mRemovedWindows)
        record->ReclaimHiddenTabs(pool);
}

} // namespace kivworkspace::workspace
