/*
 * Supplies the column that holds a stacked group's sections and the plain strips drawn in and
 * below them. The column adds up section heights with a ceiling that keeps them exact as floats. A
 * press on the gripper starts a `StackedTabHeightMouseCapture`, which does the resizing from then
 * on. The strips refer weakly to their section or group and draw nothing once it is gone.
 */
#include <kivworkspace/panelgroups/stacked/StackedViews.h>

#include <kivworkspace/panelgroups/StackedWorkspaceFrame.h>
#include <kivworkspace/panelgroups/stacked/FrameChild.h>
#include <kivworkspace/panelgroups/stacked/StackedCaptures.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>

#include <kivui/ui/Casts.h>
#include <quelm/Quelm.h>

namespace kivworkspace::workspace {

using kivui::ui::UI_NodeManager;

namespace {

/// Up to here every whole number is exact as a float, which is how nodes keep their rectangles.
constexpr std::int64_t kMaxColumnHeight = 1 << 23;

} // namespace

FrameChildContainer::FrameChildContainer() : OS_ViewContainer(/*clipsChildWindows=*/true)
{
    UI_SetNodeID("FrameChildContainer");
    SetIgnoreScale(true);
}

FrameChild* FrameChildContainer::GetFrameChild(unsigned int index) const
{
    return kivui::ui::GetChild<FrameChild>(*this, index);
}

// Zero for an empty column. This can make a panel report its preferred height, since
// `GetSectionHeight` is not a const method. The ceiling applies at every addition, so the running
// total cannot overflow.
int FrameChildContainer::GetTotalHeight() const
{
    int total = 0;
    for (unsigned int index = 0; index < ChildCount(); ++index)
        total = AddHeights(total, GetFrameChild(index)->GetSectionHeight());
    return total;
}

int FrameChildContainer::AddHeights(int first, int second)
{
    // The sum is formed in 64 bits and limited before it is narrowed: 8,000,000 plus 1,000,000
    // gives 8,388,608. There is no lower limit.
    return static_cast<int>(std::min(std::int64_t{first} + second, kMaxColumnHeight));
}

FrameChildGripper::FrameChildGripper(FrameChild* section) : mSection(section)
{
    UI_SetNodeID("FrameChildGripper");
}

// True only for a section that still exists, is in a group and has a panel whose dimension is
// exactly 1; any other value counts as not resizable. A true result therefore lets the caller use
// the section and its group without further checks.
bool FrameChildGripper::CanResize() const
{
    TabPanel const* const panel = mSection && mSection->GetFrame() ? mSection->GetTabPanel() : nullptr;
    return panel && panel->GetDimension(TabPanelDimension::kHeightIsResizable) == 1;
}

void FrameChildGripper::UI_Draw(quelm::Quelm* drawer) const
{
    if (mSection && mSection->GetFrame())
        drawer->FillRect(UI_GetLocalRectF(), mSection->GetFrame()->GetTabWellColor(/*content=*/true));
}

bool FrameChildGripper::UI_DoMouseEvent(UI_Node* /*target*/, kivui::ui::MouseEvent const& event)
{
    // `CanResize` has to come before the section is dereferenced. Without a window there is
    // nothing to attach the capture to, and the press is left unhandled.
    TopLevelWindow* const window = event.IsPress() && CanResize() ? mSection->GetFrame()->GetTopLevelWindow() : nullptr;
    if (!window)
        return false;

    // The capture belongs to the window rather than to this strip, which the pointer soon leaves
    // during a drag.
    UI_NodeManager::Get().BeginInputCapture(
        kivcore::utility::MakeRef<StackedTabHeightMouseCapture>(window, event, mSection.Get()));
    return true;
}

bool FrameChildGripper::UI_DoCursor(UI_Node* /*target*/, PointT<float> const& /*point*/, kivui::ui::ModKeys /*modKeys*/)
{
    // The arrow is set explicitly for a fixed height, and the request counts as handled in both
    // cases.
    UI_NodeManager::Get().SetCursor(CanResize() ? kivui::ui::Cursor::kResizeVertical : kivui::ui::Cursor::kArrow);
    return true;
}

FrameChildSeparator::FrameChildSeparator(StackedWorkspaceFrame* frame) : mFrame(frame)
{
    UI_SetNodeID("FrameChildSeparator");
}

void FrameChildSeparator::UI_Draw(quelm::Quelm* drawer) const
{
    if (mFrame)
        drawer->FillRect(UI_GetLocalRectF(), mFrame->GetBackgroundColor());
}

StackedPanelEmptyRegion::StackedPanelEmptyRegion(StackedWorkspaceFrame* frame) : mFrame(frame)
{
    UI_SetNodeID("StackedPanelEmptyRegion");
}

// Uses the tab well's non-content colour, whereas the gripper uses the content one and so matches
// the open section above it.
void StackedPanelEmptyRegion::UI_Draw(quelm::Quelm* drawer) const
{
    if (mFrame)
        drawer->FillRect(UI_GetLocalRectF(), mFrame->GetTabWellColor(/*content=*/false));
}

} // namespace kivworkspace::workspace
