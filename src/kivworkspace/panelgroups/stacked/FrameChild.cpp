/*
 * Makes up one section of a stacked group: a header with a single tab, the container of its panel,
 * a gripper and a separator. The group asks for the section's height and gives it a rectangle,
 * from which the parts are placed; opening, closing or resizing a section is reported back to the
 * group, which can then lay out anew. Presses on the header change focus and open state and may
 * begin a drag, while scrolling is handed to captures. Methods that act on the group first check
 * that the section is still in one.
 */
#include <kivworkspace/panelgroups/stacked/FrameChild.h>

#include <kivworkspace/panelgroups/StackedWorkspaceFrame.h>
#include <kivworkspace/panelgroups/TabPanelContainer.h>
#include <kivworkspace/panelgroups/WorkspaceFrameSkin.h>
#include <kivworkspace/panelgroups/stacked/StackedCaptures.h>
#include <kivworkspace/panelgroups/stacked/StackedViews.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>

#include <kivui/controls/UI_ScrollBar.h>
#include <kivui/controls/tabwell/UI_TabWell.h>
#include <kivui/ui/Casts.h>
#include <quelm/Quelm.h>

namespace kivworkspace::workspace {

using kivcore::utility::MakeRef;
using kivui::controls::TabItemAction;
using kivui::controls::UI_TabWell;
using kivui::ui::FocusChangeReason;
using kivui::ui::GetChild;
using kivui::ui::MouseEvent;
using kivui::ui::PointerEvent;
using kivui::ui::UI_NodeManager;
using kivui::utility::ModKey;

namespace {

// These indexes must match the order in which the constructor adds the children, since the getters
// cast whatever lies at them.
constexpr std::size_t kHeaderChild = 0;
constexpr std::size_t kContainerChild = 1;
constexpr std::size_t kGripperChild = 2;
constexpr std::size_t kSeparatorChild = 3;

// In unscaled pixels; a closed section counts it as 0.
constexpr int kGripperHeight = 3;

} // namespace

FrameChild::FrameChild(StackedWorkspaceFrame* frame, kivui::controls::TabItemActionCallback actionCallback)
    : mFrame(frame), mActionCallback(std::move(actionCallback))
{
    ConstructionGuard const guard(*this);
    UI_SetNodeID("FrameChild");
    SetIgnoreScale(true);

    auto const header = MakeRef<UI_TabWell>(
        ConnectSlot(mHeaderSlot, std::bind_front(&FrameChild::HandleTabItemAction, this)), /*draggable=*/true);
    header->SetHandleScrollWheel(false);
    header->SetSingleWideTab(true);
    header->SetDisableScaling(true);
    header->UI_Show(true);

    ChildPushBack(header);
    ChildPushBack(MakeRef<TabPanelContainer>());
    ChildPushBack(MakeRef<FrameChildGripper>(this));
    ChildPushBack(MakeRef<FrameChildSeparator>(frame));
    // The separator shows in closed sections too. Container and gripper are shown and hidden by
    // ShowContent.
    GetSeparator()->UI_Show(true);

    kivui::ui::InstallThemeChangedFunction(ConnectSlot(mThemeChangedSlot, [this] { UI_Invalidate(); }));
}

StackedWorkspaceFrame* FrameChild::GetFrame() const
{
    // Null as soon as the section has no parent, even while mFrame is still set. Code reached from
    // events tests this to notice that the section has been taken out.
    return UI_GetParentContainer() ? mFrame.Get() : nullptr;
}

bool FrameChild::IsLastChild() const
{
    return UI_GetParentContainer() && UI_GetParentContainer()->GetChildren().back() == this;
}

UI_TabWell* FrameChild::GetTabWell() const
{
    return GetChild<UI_TabWell>(*this, kHeaderChild);
}

TabPanelContainer* FrameChild::GetTabPanelContainer() const
{
    return GetChild<TabPanelContainer>(*this, kContainerChild);
}

FrameChildGripper* FrameChild::GetGripper() const
{
    return GetChild<FrameChildGripper>(*this, kGripperChild);
}

FrameChildSeparator* FrameChild::GetSeparator() const
{
    return GetChild<FrameChildSeparator>(*this, kSeparatorChild);
}

TabPanel* FrameChild::GetTabPanel() const
{
    return GetChild<TabPanel>(*GetTabPanelContainer(), 0, /*noThrow=*/true);
}

void FrameChild::Open()
{
    StackedWorkspaceFrame* const frame = GetFrame();
    if (mOpen || !frame)
        return;

    // Set before the group is told, because the section's height depends on it. The content is
    // shown only after the group has reacted; Close goes the other way and hides it first.
    mOpen = true;
    frame->FrameChildChanged(this);
    ShowContent(true);
}

void FrameChild::Close()
{
    StackedWorkspaceFrame* const frame = GetFrame();
    // The only section of a stack cannot be closed, so a stack of one always keeps its content in
    // view.
    if (!mOpen || !frame || frame->GetTabCount() < 2)
        return;

    mOpen = false;
    ShowContent(false);
    frame->FrameChildChanged(this);
}

void FrameChild::SetOpen(bool open)
{
    if (open)
        Open();
    else
        Close();
}

void FrameChild::ShowContent(bool show)
{
    if (TabPanel* const panel = GetTabPanel())
        panel->UI_Show(show);
    GetTabPanelContainer()->UI_Show(show);
    GetGripper()->UI_Show(show);
}

int FrameChild::GetClientHeight()
{
    // The panel is asked once, when a height is first needed and none is set; the clamped answer
    // is then kept. Without a panel nothing is stored, so a later call can still ask.
    if (TabPanel const* const panel = GetTabPanel(); panel && !mClientHeight)
    {
        int const preferred = panel->GetDimension(TabPanelDimension::kPreferredHeight);
        mClientHeight = std::clamp(preferred, kMinClientHeight, kMaxClientHeight);
    }
    // Picks the const overload, which only reads and falls back to the minimum; without as_const
    // the method would call itself forever.
    return std::as_const(*this).GetClientHeight();
}

int FrameChild::GetClientHeight() const
{
    return mClientHeight.value_or(kMinClientHeight);
}

void FrameChild::SetClientHeight(int height, bool notify)
{
    // A negative height drops the stored one instead of being clamped to the minimum.
    if (height < 0)
        ResetClientHeight();
    else
        mClientHeight = std::clamp(height, kMinClientHeight, kMaxClientHeight);

    if (StackedWorkspaceFrame* const frame = GetFrame(); frame && notify)
        frame->FrameChildChanged(this);
}

kivcore::geom::ScaleMatrixT<float> FrameChild::GetScaleMatrix() const
{
    // Uses mFrame and not GetFrame, so a section that is not yet or no longer in the stack still
    // gets the group's scale.
    return mFrame ? mFrame->GetScaleMatrix() : kivcore::geom::ScaleMatrixT<float>();
}

int FrameChild::Scaled(int height) const
{
    return kivcore::geom::RoundToInt(static_cast<double>(height) * GetScaleMatrix().scale.y);
}

int FrameChild::GetSectionHeight()
{
    int const content = mOpen ? GetClientHeight() + GetGripperHeight(/*raw=*/true) : 0;
    // The raw heights are added first and rounded once. A client height of 201, a gripper of 3 and
    // a separator of 4 at a scale of 1.1 give 228.8, so 229; rounding each would give 221 + 3 + 4
    // = 228. The header's height is already scaled.
    return GetHeaderRect().height + Scaled(content + GetSeparatorHeight(/*raw=*/true));
}

int FrameChild::GetSeparatorHeight(bool raw) const
{
    // An open last section has nothing below it to be set apart from. A closed one keeps its
    // separator even when last; with an inset of 2 it is 4 high.
    int const height = mOpen && IsLastChild() ? 0 : 2 * WorkspaceFrame::TabPanelInset();
    return raw ? height : Scaled(height);
}

int FrameChild::GetGripperHeight(bool raw) const
{
    int const height = mOpen ? kGripperHeight : 0;
    return raw ? height : Scaled(height);
}

RectT<int> FrameChild::GetHeaderRect() const
{
    return {0, 0, UI_GetLocalRect().width, mFrame ? mFrame->GetCurrentTabWellHeight(GetTabWell()) : 0};
}

void FrameChild::Place(RectT<int> const& rect)
{
    RectT<int> const old = UI_GetLocalRect(/*inParent=*/true);
    UI_SetLocalRect(rect);
    // A new size reaches PlaceParts through UI_SizeChanged, so placing them here as well would do
    // the work twice.
    if (rect.Size() != old.Size())
        return;

    // With the size unchanged the parts may still be out of place, for instance after a change of
    // scale.
    PlaceParts();
    if (rect != old)
        GetTabPanelContainer()->UI_DispatchNodeChange(kivui::ui::NodeChange::kMoved);
}

void FrameChild::UI_SizeChanged(RectT<float> const& /*rect*/)
{
    if (GetFrame())
        PlaceParts();
}

void FrameChild::PlaceParts()
{
    RectT<int> const header = GetHeaderRect();
    if (GetTabWell()->UI_GetMatrix() != GetScaleMatrix())
        GetTabWell()->UI_SetMatrix(GetScaleMatrix());
    GetTabWell()->UI_SetLocalRect(header);

    int const inset = WorkspaceFrame::TabPanelInset();
    // The width does not fall below the scaled minimum, so a very narrow stack gives no negative
    // width: 300 with an inset of 2 leaves 296, while 3 would leave -1.
    RectT<int> const content(inset, header.Bottom(), std::max(header.width - 2 * inset, Scaled(kMinClientHeight)),
                             Scaled(GetClientHeight()));
    GetTabPanelContainer()->UI_SetLocalRect(content);
    if (TabPanel* const panel = GetTabPanel())
        panel->UI_SetLocalRect({{}, content.Size()});

    RectT<int> const gripper(content.x, content.Bottom(), content.width, GetGripperHeight(/*raw=*/false));
    GetGripper()->UI_SetLocalRect(gripper);
    // In a closed section the separator starts one inset above the header's lower edge: with a
    // header of 30 and an inset of 2 it begins at 28. In an open one it follows the gripper.
    GetSeparator()->UI_SetLocalRect({content.x, mOpen ? gripper.Bottom() : header.Bottom() - inset, content.width,
                                     GetSeparatorHeight(/*raw=*/false)});
}

void FrameChild::HandleTabItemAction(TabItemAction action, unsigned int /*index*/, RectT<int> const* rect)
{
    // The action may close the tab and with it the section or the whole group, so both are held
    // until the method returns.
    auto const self = kivui::ui::HoldNode(this);
    auto const frame = kivui::ui::HoldNode(GetFrame());
    if (!GetFrame())
        return;

    // Read before PressHeader, which may toggle it, so that the drag knows the state from before
    // the press.
    bool const wasOpen = mOpen;
    switch (action)
    {
    case TabItemAction::kPress:
        PressHeader();
        // A press does its own work and then also prepares a drag, as the pointer may start to
        // move.
        [[fallthrough]];
    case TabItemAction::kDragGroup:
    case TabItemAction::kDragTab:
        return BeginDrag(rect, wasOpen);
    case TabItemAction::kDoubleClick:
        Open();
        [[fallthrough]];
    default:
        // Passes the section's place in the stack, not the index received, which only counts
        // within the header's own single tab.
        return (*mActionCallback)(action, GetIndex(), rect);
    }
}

void FrameChild::PressHeader()
{
    StackedWorkspaceFrame& frame = *GetFrame();
    Workspace& workspace = *frame.GetWorkspace();
    // Has to come before the focus moves below, or the panel that had it would be lost.
    frame.SaveLastTabPanel(workspace.GetFocusedTabPanel());

    bool const wasOpen = mOpen;
    kivui::utility::ModKeys const keys = kivui::utility::GetCurrentModKeys();
    // With this key all sections follow the new state of the pressed one, and neither front tab
    // nor focus changes.
    if (keys.Test(ModKey::kNoDock))
        return frame.ToggleAllChildren(!wasOpen);

    bool const togglesSolo = keys.Test(ModKey::kSnapInvert);
    if (togglesSolo)
        frame.SetStackedViewComponentState(kSolo, !frame.IsStackedSolo());
    frame.BringTabToFront(GetIndex());
    workspace.SetFocusedTabPanel(GetTabPanel());
    // A press that switches solo leaves the open state alone; a plain one toggles it, using the
    // value read before the other calls could change it.
    if (!togglesSolo)
        SetOpen(!wasOpen);
}

void FrameChild::BeginDrag(RectT<int> const* pointer, bool wasOpen)
{
    // Asked again because the press handled just before may have taken the section out of its
    // group.
    TopLevelWindow* const window = GetFrame() ? GetFrame()->GetTopLevelWindow() : nullptr;
    if (!pointer || !window)
        return;

    PointT<float> const point = ToFloatPoint(pointer->Origin());
    // The event carries the position both in the window's coordinates and in global ones; only the
    // origin of the rectangle counts.
    MouseEvent const press(PointerEvent::Action::kPress, window->UI_GlobalToLocalF(point), point);
    UI_NodeManager::Get().BeginInputCapture(MakeRef<StackedTabReorderMouseCapture>(window, press, this, wasOpen));
}

bool FrameChild::UI_DoPointerEvent(UI_Node* target, PointerEvent const& event)
{
    auto const* const gesture = kivui::ui::GestureEvent::GetGestureEventForPointerEvent(event);
    if (!gesture || !gesture->IsAction(PointerEvent::Action::kScroll) || !GetFrame())
        return OS_ViewContainer::UI_DoPointerEvent(target, event);

    auto const capture = MakeRef<StackedGestureScrollCapture>(GetFrame(), *gesture);
    UI_NodeManager::Get().BeginGestureCapture(capture);
    // The capture is given the event that started it, so the first step of the scrolling is not
    // lost. The wheel is treated the same way below.
    return capture->DoGestureEvent(*gesture);
}

bool FrameChild::UI_DoMouseEvent(UI_Node* /*target*/, MouseEvent const& event)
{
    if (!event.IsWheelOrScroll() || !GetFrame())
        return false;

    auto const latch = MakeRef<StackedWheelScrollCapture>(GetFrame()->GetScrollBar(), event);
    UI_NodeManager::Get().BeginInputCapture(latch);
    return latch->DoMouseEvent(event);
}

void FrameChild::UI_FocusChanged(FocusChangeReason reason)
{
    StackedWorkspaceFrame* const frame = GetFrame();
    bool const deliberate = reason == FocusChangeReason::kMouse || reason == FocusChangeReason::kProgram;
    // Scrolls only for focus given by mouse or program, and only if this section's panel is the
    // one the workspace has in focus. Other reasons just repaint the outline, whose colour depends
    // on the focus.
    if (frame && deliberate && frame->GetWorkspace()->GetFocusedTabPanel() == GetTabPanel())
        frame->ScrollIntoView(this);
    UI_Invalidate();
}

void FrameChild::UI_Draw(quelm::Quelm* drawer) const
{
    OS_ViewContainer::UI_Draw(drawer);

    if (WorkspaceFrameSkin const* const skin = GetWorkspaceFrameSkin(GetSkinSet()))
    {
        auto const color =
            GetColor(UI_HasKeyboardFocus() ? skin->GetSecondBorderColorID() : skin->GetHandleHotColorID());
        // Drawn after the base class, so the outline lies on top of what that has painted. Its
        // width is the stroke that TabPanelInset leaves room for.
        drawer->FrameRoundedRect(UI_GetLocalRectF(), /*radius=*/0,
                                 {color, UI_TabWell::GetFrontmostFocusedStrokeSize()});
    }
}

} // namespace kivworkspace::workspace
