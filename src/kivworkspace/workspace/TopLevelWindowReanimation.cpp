// Bringing a closed group back into the place that the tree has kept for it.

#include <kivworkspace/workspace/TopLevelWindow.h>

#include <kivworkspace/layout/FrameDataProxy.h>
#include <kivworkspace/panelgroups/WorkspaceFrame.h>
#include <kivworkspace/savedworkspaces/detail/LayoutFormat.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/Workspace.h>

#include <kivcore/utility/ScopeExit.h>

#include <algorithm>

namespace kivworkspace::workspace {

namespace {

/// The look of the group in which a panel was saved. A state that does not tell gives plain tabs.
StackedViewState ReadViewState(std::string const& savedState)
{
    // A fragment that cannot be read and one without the key both end in 0, that is, no flag set.
    auto const state = format::ReadFragment(savedState);
    int const flags = state ? state->GetValueOr(TabPanel::kFrameViewFlagsKey, 0) : 0;
    return StackedViewState::FromValue(static_cast<unsigned int>(flags));
}

} // namespace

// Order matters here: FindFrameThatCanReanimateTab() takes the first group that fits, so the one
// hidden earliest is preferred.
void TopLevelWindow::AddHiddenFrame(intrusive_ptr<WorkspaceFrame> const& frame)
{
    mHiddenFrames.push_back(frame);
}

void TopLevelWindow::DestroyHiddenFrames()
{
    // The list is emptied before the walk, so code that runs during the destruction finds no
    // half-destroyed group in it and cannot disturb the loop.
    for (auto const& frame : std::exchange(mHiddenFrames, {}))
    {
        // The placeholder must let go first, since it refers to a layout frame that ends with its
        // group.
        if (FrameDataProxy* placeholder = mLayoutManager->FindFrameForReanimation(frame->GetLMFrame()))
            placeholder->ForgetHiddenFrame();
        frame->DestroyHiddenTabs();
    }
}

bool TopLevelWindow::HasReanimatableFrames() const
{
    return mLayoutManager && mLayoutManager->HasAnyReanimatableFrames();
}

// Asks the tree for a placeholder by tab type, which also finds places whose group is gone. The
// overload for a panel looks only at groups that are still held in mHiddenFrames.
bool TopLevelWindow::CanReanimateFrame(std::string const& tabType) const
{
    return mLayoutManager && mLayoutManager->FindFrameForReanimation(tabType);
}

bool TopLevelWindow::CanReanimateFrame(intrusive_ptr<TabPanel> const& panel) const
{
    return FindFrameThatCanReanimateTab(panel) != nullptr;
}

intrusive_ptr<WorkspaceFrame> TopLevelWindow::FindFrameThatCanReanimateTab(intrusive_ptr<TabPanel> const& panel) const
{
    auto const found =
        std::ranges::find_if(mHiddenFrames, [&](auto const& frame) { return frame->CanReanimateTab(panel); });
    return found == mHiddenFrames.end() ? nullptr : *found;
}

// Finds the placeholder, gets a group for it, puts the group in place and only then brings the tab
// back. The first test also proves that the layout manager exists and that the lookup after it
// finds something.
bool TopLevelWindow::ReanimateFrame(std::string const& tabType)
{
    if (!CanReanimateFrame(tabType) || !mWorkspace->FindCreator(tabType))
        return false;

    FrameDataProxy* placeholder = mLayoutManager->FindFrameForReanimation(tabType);
    intrusive_ptr<WorkspaceFrame> const frame = FrameFor(*placeholder, tabType);
    if (!frame)
        return false;

    PutFrameBack(placeholder, frame);
    // Runs after the result is known. If the tab did not come back, the group is taken out again
    // with keep set, so its place remains for another try; otherwise the group is laid out.
    kivcore::utility::ScopeExit const settle([&] {
        if (frame->GetTabCount() == 0)
            RemoveFrame(frame, /*keep=*/true);
        else
            LayOutReanimatedFrame(*frame);
    });
    return frame->ReanimateTab(tabType);
}

// The panel itself returns, so its own hidden group is needed and no new one is made. Nothing has
// changed when the result is false.
bool TopLevelWindow::ReanimateFrame(intrusive_ptr<TabPanel> const& panel)
{
    intrusive_ptr<WorkspaceFrame> const frame = FindFrameThatCanReanimateTab(panel);
    FrameDataProxy* placeholder = frame ? mLayoutManager->FindFrameForReanimation(frame->GetLMFrame()) : nullptr;
    if (!placeholder)
        return false;

    PutFrameBack(placeholder, frame);
    frame->ReanimateTab(panel);
    LayOutReanimatedFrame(*frame);
    return true;
}

/// The hidden group that the placeholder stands for, or else a new one that knows every tab that the old one had.
intrusive_ptr<WorkspaceFrame> TopLevelWindow::FrameFor(FrameDataProxy const& placeholder, std::string const& tabType)
{
    if (placeholder.StandsForHiddenFrame())
    {
        auto const found = std::ranges::find_if(
            mHiddenFrames, [&](auto const& frame) { return placeholder.IsProxyFor(frame->GetLMFrame()); });
        return found == mHiddenFrames.end() ? nullptr : *found;
    }

    intrusive_ptr<WorkspaceFrame> frame = CreateFrameOfKind(ReadViewState(placeholder.FindTabData(tabType).state));
    // The data must be in the new group before ReanimateTab() asks it for the type.
    frame->SetRemovedTabData(placeholder.GetTabData());
    return frame;
}

// Undoes what RemoveFrame() did with keep: off the hidden list, back among the children, shown,
// and swapped for the placeholder. For a newly made group the erase finds nothing. Callers pass
// their own reference, not the list's element, which would change while std::erase() compares
// against it.
void TopLevelWindow::PutFrameBack(FrameDataProxy* placeholder, intrusive_ptr<WorkspaceFrame> const& frame)
{
    mWorkspace->CancelDrag();
    std::erase(mHiddenFrames, frame);
    ChildPushBack(frame);
    frame->ShowFrame(true);
    mLayoutManager->ReanimateFrame(placeholder, frame->GetLMFrame());
}

void TopLevelWindow::LayOutReanimatedFrame(WorkspaceFrame& frame)
{
    // When the layout manager reports that it has laid the group out, that is enough; otherwise
    // the window is repainted at once.
    if (mLayoutManager->LayoutNewFrame(frame.GetLMFrame()))
        return;
    UI_Invalidate();
    UpdateNow();
}

} // namespace kivworkspace::workspace
