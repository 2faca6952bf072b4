/*
 * Turns a press, wheel turn or finger scroll on a stacked group into a lasting interaction that
 * receives the events after it. A header press ends as a click, a reorder or a docking drag, and
 * `mMoved` decides whether `End` has a state to restore. A gripper press sets the section's height
 * from the total distance dragged. The wheel capture lives as long as its timer is renewed, while
 * the gesture capture lasts until the gesture's end event. Sections are held weakly, because a
 * section can leave its group or be destroyed in mid-drag, so the group is looked up again for new
 * events.
 */
#include <kivworkspace/panelgroups/stacked/StackedCaptures.h>

#include <kivworkspace/panelgroups/StackedWorkspaceFrame.h>
#include <kivworkspace/panelgroups/stacked/FrameChild.h>
#include <kivworkspace/panelgroups/stacked/StackedPanelScrollArea.h>
#include <kivworkspace/workspace/TabPanel.h>

#include <kivcore/debug/DebugDatabase.h>
#include <kivui/controls/UI_ScrollBar.h>
#include <kivui/ui/Casts.h>
#include <kivui/ui/UI_NodeManager.h>

namespace kivworkspace::workspace {

using kivui::ui::GestureEvent;
using kivui::ui::MouseEvent;
using kivui::ui::UI_Node;
using kivui::ui::UI_NodeManager;
using Action = kivui::ui::PointerEvent::Action;

namespace {

/// A section moves down once the pointer is this many header heights below its top.
constexpr float kMoveDownFactor = 1.1f;
constexpr float kAutoScrollBand = 10;
// In unscaled pixels. A snap height exactly this far away no longer attracts.
constexpr float kSnapDistance = 20;
constexpr double kWheelLatchSeconds = 0.5;

double GetMoveThreshold()
{
    constexpr double kDefault = 6.0;
    return GetDebugDoubleValue(kivcore::debug::DebugDatabase::Get(), "StackedPanel_MoveMinMouseMoveThresh", kDefault);
}

/// The panel's nearest snap height if that is near enough, else the height as it is. Both are unscaled.
float SnapHeight(TabPanel const& panel, float height)
{
    // At a scale of 1.5 a snap size of 300 becomes a candidate of 200. A height of 185 is 15 away
    // and snaps to it, while 180 is exactly 20 away and stays. Of two equally near candidates the
    // first one listed wins, and sizes without a positive height are skipped.
    std::vector<PointT<int>> sizes;
    panel.GetSnapSizes(sizes);

    float snapped = height;
    float nearest = kSnapDistance;
    for (PointT<int> const& size : sizes)
    {
        float const candidate = std::round(static_cast<float>(size.y) / panel.UI_GetScaleMatrix().scale.y);
        if (size.y > 0 && std::abs(candidate - height) < nearest)
        {
            nearest = std::abs(candidate - height);
            snapped = candidate;
        }
    }
    return snapped;
}

/// In solo mode the host may have opened another section since the press.
void SetSectionOpen(FrameChild& section, bool open)
{
    // Opening reads the section's group, so callers must have made sure that there still is one.
    // In solo mode the opening goes through the group rather than straight to the section.
    if (open && !section.IsOpen() && section.GetFrame()->IsStackedSolo())
        section.GetFrame()->BringTabToFront(section.GetIndex());
    else
        section.SetOpen(open);
}

} // namespace

StackedTabReorderMouseCapture::StackedTabReorderMouseCapture(UI_Node* window, MouseEvent const& press,
                                                             FrameChild* section, bool wasOpen)
    : InputCapture(window, press),
      mSection(section),
      mStartPoint(press.GetGlobalPosition()),
      mPreviousPoint(mStartPoint),
      mWasOpen(wasOpen)
{}

// Null both when the section is destroyed and when it has left its group. A non-null result also
// means that `mSection` may be dereferenced, and the helpers below rely on that check by
// `DoMouseEvent`.
StackedWorkspaceFrame* StackedTabReorderMouseCapture::GetFrame() const
{
    return mSection ? mSection->GetFrame() : nullptr;
}

RectT<float> StackedTabReorderMouseCapture::GetSectionGlobalRect() const
{
    return mSection->UI_LocalToGlobalF(mSection->UI_GetLocalRectF());
}

bool StackedTabReorderMouseCapture::DoMouseEvent(MouseEvent const& event)
{
    auto const frame = kivui::ui::HoldNode(GetFrame());
    if (!frame)
    {
        UI_NodeManager::Get().EndInputCapture(/*cancel=*/true);
    }
    else if (event.IsAction(Action::kMove) && event.IsButton(kivui::ui::MouseButton::kPrimary))
    {
        Drag(event);
    }
    else if (event.IsRelease())
    {
        // The toggle starts from the state before the press, so the result is the same whatever
        // the press itself did to the section. A drag that passed the threshold but moved nothing
        // still counts as a click.
        if (!mMoved)
            SetSectionOpen(*mSection, !mWasOpen);
        UI_NodeManager::Get().EndInputCapture();
    }
    return true;
}

// Applies to a cancelled capture as well as to a release. `Reorder` closes the section it moves,
// so a moved section gets its state from before the press back here; a click has already been
// settled by then.
void StackedTabReorderMouseCapture::End()
{
    if (!GetFrame())
        return;

    GetFrame()->GetScrollArea()->StopAutoScroll();
    if (mMoved)
        SetSectionOpen(*mSection, mWasOpen);
}

void StackedTabReorderMouseCapture::Drag(MouseEvent const& event)
{
    PointT<float> const point = event.GetGlobalPosition();
    // Once passed, the threshold stays passed, even if the pointer returns to where it started.
    mStarted = mStarted || std::abs(point.y - mStartPoint.y) > GetMoveThreshold();
    // Leaving sideways needs no threshold, but leaving past an end does. With the default of 6, a
    // press 1 pixel below the first section's top and a move to 2 pixels above it is a distance of
    // 3 and does nothing; at 6 pixels above, the distance is 7 and docking takes over.
    if (IsBesideColumn(point) || (mStarted && IsBeyondColumnEnd(point)))
        return HandOverToDocking();
    if (!mStarted)
        return;

    // `Reorder` compares with the previous point to find the direction, so that point may only be
    // replaced afterwards.
    Reorder(point);
    mPreviousPoint = point;
    AutoScroll(event.GetPosition().y);
}

bool StackedTabReorderMouseCapture::IsBesideColumn(PointT<float> const& point) const
{
    RectT<float> const section = GetSectionGlobalRect();
    return point.x < section.x || point.x > section.Right();
}

// Only the outer edges of the column count: the top of the first section and the bottom of the
// last. A lone section has both.
bool StackedTabReorderMouseCapture::IsBeyondColumnEnd(PointT<float> const& point) const
{
    RectT<float> const section = GetSectionGlobalRect();
    return (mSection->GetIndex() == 0 && point.y < section.y) ||
           (mSection->IsLastChild() && point.y > section.Bottom());
}

void StackedTabReorderMouseCapture::Reorder(PointT<float> const& point)
{
    // With its top at 100 and a header height of 20, the section moves down once the pointer is
    // below 122, and up once it is above 100. The pointer must also be travelling that way, or the
    // section's new position after a move could trigger the opposite move at once.
    float const top = GetSectionGlobalRect().y;
    float const downLine = top + kMoveDownFactor * static_cast<float>(mSection->GetHeaderRect().height);
    bool const up = point.y < top && point.y < mPreviousPoint.y;
    bool const down = point.y > downLine && point.y > mPreviousPoint.y && !mSection->IsLastChild();
    if (!up && !down)
        return;

    unsigned int const from = mSection->GetIndex();
    // `from - 1` cannot wrap around: `Drag` has already handed a pointer above the first section
    // over to docking. One event moves the section by one place at most.
    unsigned int const to = down ? from + 1 : from - 1;
    GetFrame()->MoveTabPanel(from, to);
    GetFrame()->BringTabToFront_NoToggle(to);
    // Closing comes last, so that the section is dragged on as a closed one even if bringing it to
    // the front has opened it.
    mSection->Close();
    mMoved = true;
}

// Runs at every move of a started drag, so leaving the edge bands stops the scrolling at the next
// move.
void StackedTabReorderMouseCapture::AutoScroll(float yInWindow)
{
    StackedPanelScrollArea& area = *GetFrame()->GetScrollArea();
    if (yInWindow < kAutoScrollBand)
        area.AnimateScrollUp();
    else if (yInWindow > GetFrame()->UI_GetLocalRectF(/*inParent=*/true).Bottom() - kAutoScrollBand)
        area.AnimateScrollDown();
    else
        area.StopAutoScroll();
}

void StackedTabReorderMouseCapture::HandOverToDocking()
{
    StackedWorkspaceFrame& frame = *GetFrame();
    unsigned int const index = mSection->GetIndex();
    // `End` restores the section's state only if this is set, so it has to be set before the
    // capture ends.
    mMoved = true;
    UI_NodeManager::Get().EndInputCapture();

    // A tab drag carries the front panel.
    frame.BringTabToFront_NoToggle(index);
    // The docking drag is given the point of the press, not the pointer's present position.
    RectT<int> const pointer(ToIntPoint(mStartPoint), {});
    frame.HandleTabItemAction(kivui::controls::TabItemAction::kDragTab, index, &pointer);
}

StackedTabHeightMouseCapture::StackedTabHeightMouseCapture(UI_Node* window, MouseEvent const& press,
                                                           FrameChild* section)
    : InputCapture(window, press),
      mSection(section),
      mStartHeight(static_cast<float>(section->GetClientHeight())),
      mStartY(press.GetGlobalPosition().y)
{}

bool StackedTabHeightMouseCapture::DoMouseEvent(MouseEvent const& event)
{
    if (event.IsRelease() || !mSection || !mSection->GetFrame())
        UI_NodeManager::Get().EndInputCapture();
    else if (event.IsAction(Action::kMove))
        Resize(*mSection, event.GetGlobalPosition().y);
    else
        return false;
    return true;
}

void StackedTabHeightMouseCapture::Resize(FrameChild& section, float globalY) const
{
    TabPanel const& panel = *section.GetTabPanel();
    // Measured from the press rather than from the last move, so snapping and limits do not add up
    // over the drag. From a height of 200 at a scale of 2, 30 pixels down gives 215.
    float const dragged = mStartHeight + (globalY - mStartY) / section.GetScaleMatrix().scale.y;

    // The later limits win: a panel whose minimum is 100 and maximum is 80 gets 80, and the fixed
    // least height overrides both.
    int height = static_cast<int>(SnapHeight(panel, dragged));
    height = std::max(height, panel.GetDimension(TabPanelDimension::kMinimumHeight));
    height = std::min(height, panel.GetDimension(TabPanelDimension::kMaximumHeight));
    section.SetClientHeight(std::max(height, FrameChild::kMinClientHeight), /*notify=*/true);
    section.GetFrame()->UI_UpdateNow();
}

StackedWheelScrollCapture::StackedWheelScrollCapture(kivui::controls::UI_ScrollBar* scrollBar, MouseEvent const& event)
    : InputCapture(scrollBar, event)
{}

void StackedWheelScrollCapture::Begin()
{
    RestartTimer();
}

void StackedWheelScrollCapture::End()
{
    StopTimer();
}

void StackedWheelScrollCapture::RestartTimer()
{
    StopTimer();
    // A fresh ID for each start lets `DoTimerNotify` tell a late notification of a replaced timer
    // from the current one.
    mTimerID = UI_NodeManager::Get().GetUniqueTimerID();
    GetNode()->UI_InstallTimer(kWheelLatchSeconds, *mTimerID);
}

void StackedWheelScrollCapture::StopTimer()
{
    // The ID is cleared as it is read, so stopping twice removes the timer only once.
    if (auto const id = std::exchange(mTimerID, std::nullopt))
        GetNode()->UI_RemoveTimer(*id);
}

bool StackedWheelScrollCapture::DoTimerNotify(int id)
{
    if (id != mTimerID)
        return false;

    UI_NodeManager::Get().EndInputCapture();
    return true;
}

// False also when the scroll bar is no longer inside a group, which ends the latch.
bool StackedWheelScrollCapture::IsOverGroup(MouseEvent const& event) const
{
    auto const* const frame = kivui::ui::FindSelfOrAncestor<StackedWorkspaceFrame>(GetNode());
    return frame && frame->UI_GetLocalRectF().ContainsInclusive(frame->UI_GlobalToLocalF(event.GetGlobalPosition()));
}

bool StackedWheelScrollCapture::DoMouseEvent(MouseEvent const& event)
{
    // A press ends the latch too, or the moves of the drag that it begins would be swallowed.
    if (!IsOverGroup(event) || event.IsAction(Action::kPress))
    {
        UI_NodeManager::Get().EndInputCapture();
        return false;
    }
    // Moves are consumed but do not renew the timer. Wheel events at 0 and 0.4 seconds keep the
    // latch until 0.9, however much the pointer moves in between.
    if (!event.IsWheelOrScroll())
        return event.IsAction(Action::kMove);

    RestartTimer();
    // The event goes to the scroll bar, whichever node lies under the pointer.
    return GetNode()->UI_DoMouseEvent(GetNode(), event);
}

StackedGestureScrollCapture::StackedGestureScrollCapture(StackedWorkspaceFrame* frame, GestureEvent const& event)
    : GestureCapture(frame, event)
{}

bool StackedGestureScrollCapture::DoGestureEvent(GestureEvent const& event)
{
    if (event.IsAction(Action::kGestureEnd))
    {
        UI_NodeManager::Get().EndGestureCapture();
        return true;
    }
    if (!event.IsAction(Action::kScroll))
        return false;

    StackedPanelScrollArea& area = *kivui::ui::CheckedDynamicCast<StackedWorkspaceFrame>(GetNode())->GetScrollArea();
    // Subtracting makes the content follow the finger: an amount of 30 takes a scroll value of 100
    // to 70.
    area.SetScroll(area.GetScrollValue() - event.GetScrollAmount().y);
    return true;
}

} // namespace kivworkspace::workspace
