/*
 * Runs a group that holds one panel in a border bar: it places the panel, minimizes it and tears
 * it out into a window. Whether the bar can be resized or is minimized is asked of the panel each
 * time through `GetBorderElement`, so an ordinary panel or an empty group has neither. Double
 * clicks, the menu, drags and the handle's message all change that state through `SetIsMinimized`,
 * which lays the window out again. `SetSizeAndPos` takes new zones and hands over to
 * `PlaceChildren`. The gripper and the menu lead to `Undock`, which detaches the panel before it
 * removes the group.
 */
#include <kivworkspace/panelgroups/TablessWorkspaceFrame.h>

#include <kivworkspace/panelgroups/PanelMenu.h>
#include <kivworkspace/panelgroups/WorkspaceFrame.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>
#include <kivworkspace/workspace/WorkspaceBorderElement.h>
#include <kivworkspace/workspace/WorkspaceUtils.h>

#include <kivui/controls/tabwell/UI_TablessDragger.h>
#include <kivui/ui/Casts.h>

namespace kivworkspace::workspace {

using kivcore::utility::MakeRef;
using kivui::controls::UI_TablessDragger;

namespace {

constexpr int kGripperWidth = 8;
/// The part of a minimized element's handle that lies above the splitter.
constexpr int kMinimizedBarHeight = 10;

/// A torn-out panel's window lies this many widths of a window frame right of the bar.
constexpr double kUndockIndent = 1.5;
// Added to the window's height only where the panel's preferred height is known.
constexpr int kUndockExtraHeight = 19;

} // namespace

TablessWorkspaceFrame::TablessWorkspaceFrame(TopLevelWindow* window, RectT<int> const& rect,
                                             kivui::ui::DPISelectionType dpi)
    : WorkspaceFrameBase(window, rect), mResizeHandle(MakeRef<WorkspaceBorderElementResizeHandle>())
{
    ConstructionGuard const guard(*this);
    UI_SetNodeID("TablessWorkspaceFrame");
    UI_SetDPISelectionType(dpi);

    // The gripper must stay the first child, because `GetGripper` finds it by index 0. The panel
    // and the handle are pushed behind it.
    ChildPushBack(MakeRef<UI_TablessDragger>(
        ConnectSlot(mGripperSlot, std::bind_front(&TablessWorkspaceFrame::HandleTabItemAction, this))));

    mResizeHandle->AttachTarget(this, this);
    mResizeHandle->NotifyWhenChangedInteractively(
        ConnectSlot(mHandleSlot, std::bind_front(&TablessWorkspaceFrame::OnTriggerExpand, this)));

    // There is no panel yet, so `PlaceChildren` must cope with a null `mPanel`. A virtual call
    // would not reach a derived class from a constructor; the qualified name says so openly.
    TablessWorkspaceFrame::SetSizeAndPos(window->GetLayoutManager()->ConstructFrameZones(rect));
}

TablessWorkspaceFrame::~TablessWorkspaceFrame() = default;

UI_TablessDragger* TablessWorkspaceFrame::GetGripper() const
{
    return kivui::ui::GetChild<UI_TablessDragger>(*this, 0);
}

WorkspaceBorderElement* TablessWorkspaceFrame::GetBorderElement() const
{
    return dynamic_cast<WorkspaceBorderElement*>(GetTab());
}

bool TablessWorkspaceFrame::IsResizeable() const
{
    return GetBorderElement() && GetBorderElement()->IsResizeable();
}

void TablessWorkspaceFrame::AddTab(intrusive_ptr<TabPanel> const& panel)
{
    // Adding the panel already held must stop here, or it would be detached and put back for
    // nothing.
    if (!panel || panel == mPanel)
        return;

    DetachTabPanel(0);
    mPanel = panel;
    mPanel->SetFrame(this);
    ChildPushBack(mPanel);
    mPanel->UI_Show(true);

    // The flag is read once per panel; placing and drawing then rely on it. No rectangle is set
    // here: the panel gets its place with the next `SetSizeAndPos`.
    mRippable = GetBorderElement() && GetBorderElement()->IsRippable();
    GetGripper()->UI_Show(mRippable);
    UI_Invalidate();
}

void TablessWorkspaceFrame::AddTab(std::string const& tabType)
{
    // A null result of the creation is caught by the other overload, which then leaves the present
    // panel alone.
    AddTab(CreateTabPanel(tabType));
}

intrusive_ptr<TabPanel> TablessWorkspaceFrame::DetachTabPanel(unsigned int index)
{
    if (!GetTabPanel(index))
        return nullptr;

    mPanel->UI_Show(false);
    mPanel->UI_LoseKeyboardFocus();
    ChildRemove(mPanel.get());
    mPanel->SetFrame(nullptr);

    HideSplitter();
    // The flag describes the panel that leaves. If it stayed set, `PlaceChildren` would see no
    // change for a minimized successor and would not hide it.
    mHiddenWhileMinimized = false;
    // The reference passes to the caller, which keeps the panel alive once the group has let go of
    // it.
    return std::exchange(mPanel, nullptr);
}

int TablessWorkspaceFrame::GetSplitterSize() const
{
    LayoutManager const* const layout = GetLMFrame()->GetLayoutManager();
    if (!IsResizeable() || !layout)
        return 0;

    auto const splitterWidth = static_cast<float>(2 * layout->GetSplitterHalfWidth());
    float const scale = GetScaleMatrix().scale.y;
    // With a half width of 2 the splitter is 4 wide. At scale 1 that gives 4 expanded and 4 + 10 =
    // 14 minimized; at scale 2 it gives 4 / 2 = 2 and 14 * 2 = 28. Expanded, the scale divides;
    // minimized, it multiplies.
    return static_cast<int>(GetIsMinimized() ? (splitterWidth + kMinimizedBarHeight) * scale : splitterWidth / scale);
}

void TablessWorkspaceFrame::ShowSplitter()
{
    // Each layout of a resizeable bar comes through here, and the test keeps the handle from being
    // added as a child twice.
    if (IsSplitterShown())
        return;

    ChildPushBack(mResizeHandle);
    mResizeHandle->UI_Show(true);
}

void TablessWorkspaceFrame::HideSplitter()
{
    // `mResizeHandle` still holds the handle after its removal, so `ShowSplitter` can add the same
    // one again.
    ChildRemove(mResizeHandle.get());
    mResizeHandle->UI_Show(false);
}

bool TablessWorkspaceFrame::IsSplitterShown() const
{
    return mResizeHandle->UI_GetParentContainer() && mResizeHandle->UI_IsShown();
}

void TablessWorkspaceFrame::GetSnapSizes(std::vector<PointT<int>>& sizes) const
{
    if (mPanel)
        mPanel->GetSnapSizes(sizes);
}

PointT<int> TablessWorkspaceFrame::GetMinimumSize() const
{
    std::vector<PointT<int>> sizes;
    GetSnapSizes(sizes);
    PointT<int> const size = sizes.empty() ? PointT<int>() : sizes.front();

    int const splitter = GetSplitterSize();
    // For a first snap size of 100 by 30, a splitter of 4 gives 104 by 34 expanded, and one of 14
    // gives 100 by 14 minimized. Without a panel both terms are zero.
    return GetIsMinimized() ? PointT(size.x, splitter) : size + PointT(splitter, splitter);
}

void TablessWorkspaceFrame::SetSizeAndPos(FrameZones const& zones)
{
    Place(zones, ZoneOrigin::kWindow);
    PlaceChildren();
    UI_Invalidate();
}

void TablessWorkspaceFrame::PlaceChildren()
{
    RectT<int> const whole = UI_GetLocalRect();
    bool const minimized = GetIsMinimized();

    // Minimized, the handle covers the whole bar and the gripper keeps its height; only the panel goes.
    RectT<int> content = whole;
    if (IsResizeable())
    {
        RectT<int> handle = whole;
        if (!minimized)
        {
            // In a bar 34 high with a splitter of 4, the content keeps 30 and the handle takes 30
            // to 34.
            content.height -= GetSplitterSize();
            handle = kAxisY.Slice(whole, content.Bottom(), whole.Bottom());
        }
        ShowSplitter();
        mResizeHandle->UI_SetLocalRect(handle);
        mResizeHandle->SetIsMinimized(minimized);
    }
    else
    {
        HideSplitter();
    }

    if (mRippable)
    {
        // The height comes from `content`, so an expanded bar's gripper ends where the handle
        // begins. The panel then starts 8 further right.
        GetGripper()->UI_SetLocalRect({content.x, content.y, kGripperWidth, content.height});
        content.SetLeft(content.x + kGripperWidth);
    }

    if (!mPanel)
        return;
    // A minimized panel keeps its last expanded rectangle.
    if (!minimized)
        mPanel->UI_SetLocalRect(content);
    // `UI_Hide` is called on a change of state only, so repeated layouts do not disturb the
    // panel's visibility.
    if (std::exchange(mHiddenWhileMinimized, minimized) != minimized)
        mPanel->UI_Hide(minimized);
}

void TablessWorkspaceFrame::LayOutWindow() const
{
    if (LayoutManager* const layout = GetTopLevelWindow() ? GetTopLevelWindow()->GetLayoutManager() : nullptr)
        layout->ReLayout(/*distribute=*/false, /*prepare=*/true, /*keepPositions=*/false);
}

bool TablessWorkspaceFrame::GetIsMinimized() const
{
    return GetBorderElement() && GetBorderElement()->GetIsMinimized();
}

void TablessWorkspaceFrame::SetIsMinimized(bool minimized)
{
    // `IsResizeable` also proves that there is a border element, which is used below without a
    // test. An unchanged state causes no new layout.
    if (!IsResizeable() || GetIsMinimized() == minimized)
        return;

    GetBorderElement()->SetIsMinimized(minimized);
    mResizeHandle->SetIsMinimized(minimized);
    LayOutWindow();
}

void TablessWorkspaceFrame::DragChange(float delta)
{
    // Half the splitter must be passed before anything happens. At a size of 4 the threshold is 2:
    // moves of -1 and -1.5 add up to -2.5 and minimize the panel, while a positive total expands
    // it. The total returns to zero even if the panel is already in that state.
    int const threshold = GetSplitterSize() / 2;
    mDragged += delta;
    if (std::abs(mDragged) > static_cast<float>(threshold))
        SetIsMinimized(std::exchange(mDragged, 0) < 0);
}

void TablessWorkspaceFrame::OnTriggerExpand(kivui::controls::UI_InteractiveControlChangedMessage* message)
{
    if (message->GetChangeMessage() == kivui::controls::ChangeMessage::kBegin)
        SetIsMinimized(false);
}

bool TablessWorkspaceFrame::UI_DoMouseEvent(UI_Node* target, kivui::ui::MouseEvent const& event)
{
    bool const contextClick = event.IsPress(kivui::ui::MouseButton::kSecondary);
    bool const doubleClick = event.IsPress() && event.GetClickCount() == 2;
    if (!(contextClick || doubleClick) || !IsResizeable())
        return false;

    bool const targetHasOwnUse =
        dynamic_cast<kivui::ui::OS_Window*>(target) || dynamic_cast<kivui::controls::UI_ControlView*>(target);
    // Windows and controls keep these clicks while the bar is expanded. Once it is minimized the
    // click belongs to the bar, whatever lies under it.
    if (targetHasOwnUse && !GetIsMinimized())
        return false;

    if (contextClick)
        DoContextMenu(event.GetPosition());
    else
        SetIsMinimized(!GetIsMinimized());
    return true;
}

void TablessWorkspaceFrame::DoContextMenu(PointT<float> const& point)
{
    // The chosen command may take the group out of its window, so it is held until the menu's
    // handling is done.
    auto const self = kivui::ui::HoldNode(this);
    switch (kivui::utility::UI_DoContextMenu(*BuildBorderElementMenu(GetIsMinimized()), this, point))
    {
    case WorkspaceFrame::kMinimize_id:
        return SetIsMinimized(true);
    case WorkspaceFrame::kExpand_id:
        return SetIsMinimized(false);
    case WorkspaceFrame::kUndock_id:
        return Undock(UI_LocalToGlobal(ToIntPoint(point)), /*startDrag=*/false);
    case WorkspaceFrame::kClose_id:
        // Closing acts on elements of the top bar; elsewhere the command does nothing.
        if (GetTopLevelWindow() && GetBorderElement() &&
            GetBorderElement()->GetBorderElementPosition() == InsertionType::kTop)
            WorkspaceUtils::ToggleToolbarTabState(*GetWorkspace(), mPanel->GetTabType());
        return;
    }
}

void TablessWorkspaceFrame::HandleTabItemAction(kivui::controls::TabItemAction /*action*/, unsigned int /*index*/,
                                                RectT<int> const* rect)
{
    if (rect)
        Undock(rect->Origin(), /*startDrag=*/true);
}

void TablessWorkspaceFrame::Undock(PointT<int> const& point, bool startDrag)
{
    intrusive_ptr<TopLevelWindow> const source = GetTopLevelWindow();
    if (!mPanel || !source)
        return;

    // `RemoveStaticFrame` may drop the last other reference to the group, and members are still
    // being used here.
    auto const self = kivui::ui::HoldNode(this);
    // This must come before the panel is detached, since the border element is found through it.
    // The element is set directly, without the layout that `SetIsMinimized` would run; the removal
    // below lays the window out once.
    if (WorkspaceBorderElement* const element = GetBorderElement())
    {
        element->SetIsMinimized(false);
        element->ConvertToRegularTab();
    }

    Workspace& workspace = *GetWorkspace();
    // Measured while the group still has its panel and its place, from which the rectangle is
    // made.
    RectT<int> const rect = GetUndockedRect(*source);
    std::vector<intrusive_ptr<TabPanel>> panels{DetachTabPanel(0)};
    intrusive_ptr<TopLevelWindow> const window = workspace.CreateDragSrcWindow(rect, rect.Origin(), panels, kSmallTabs);
    source->RemoveStaticFrame(*this, /*relayout=*/true);

    // A hook of the host may raise as the drag begins, and the panel must stay within reach.
    bool dragging = false;
    kivui::ui::CallReportingErrors([&] {
        // The tracker begins only if the dragger was acquired. An error leaves `dragging` false,
        // and the window is then kept like one undocked without a drag.
        dragging = startDrag && workspace.AcquireTabDragger(window->GetRootFrame(), /*wholeFrame=*/false, 0) &&
                   workspace.BeginTracker(point);
    });
    if (dragging)
        return workspace.ContinueTracker(kivui::ui::UI_NodeManager::Get().GetPointerPosition());

    if (window->IsInterim() && window->GetRootFrame())
    {
        window->UI_Show(true);
        workspace.MakeWindowPermanent(window);
    }
}

RectT<int> TablessWorkspaceFrame::GetUndockedRect(TopLevelWindow const& window) const
{
    // What the window's frame adds around its client area, since the preferred size speaks of the
    // panel alone.
    PointT<int> const margins = window.UI_GetGlobalStructureRect().Size() - window.UI_GetLocalRect().Size();
    PointT<int> const preferred = GetLMFrame()->GetGreatestSnapSize();

    RectT<int> rect = window.UI_LocalToGlobal(GetFrameRect());
    rect.x += kivcore::geom::RoundToInt(kUndockIndent * margins.x);
    if (preferred.x != 0)
        rect.width = preferred.x + margins.x;
    // A preferred size of 200 by 100 with margins of 16 by 39 gives 216 by 158, and the window
    // moves 24 to the right. A zero leaves that side as long as the bar's own.
    if (preferred.y != 0)
        rect.height = preferred.y + margins.y + kUndockExtraHeight;
    return rect;
}

void TablessWorkspaceFrame::UI_Draw(quelm::Quelm* drawer) const
{
    if (mRippable && GetBorderElement())
    {
        if (auto const face = GetBorderElement()->GetGripperFaceDrawer())
            face->Draw(GetGripper()->UI_GetLocalRectF(/*inParent=*/true), drawer);
    }
    WorkspaceFrameBase::UI_Draw(drawer);
}

void TablessWorkspaceFrame::UI_GetDrawSegments(std::vector<RectT<int>>& segments) const
{
    if (GetFrameRect().IsEmpty() || !GetBorderElement())
        return;

    // The segments cover what surrounds the panel; the panel's own area is not among them.
    if (mRippable)
        segments.push_back(GetGripper()->UI_GetLocalRect(/*inParent=*/true));
    if (IsSplitterShown())
        segments.push_back(mResizeHandle->UI_GetLocalRect(/*inParent=*/true));
}

void TablessWorkspaceFrame::UI_ScaleChanged(float newScale, float oldScale, RectT<int> const& rect)
{
    WorkspaceFrameBase::UI_ScaleChanged(newScale, oldScale, rect);
    if (!mPanel || newScale == oldScale)
        return;

    // The bar is as thick as the panel's scaled snap size, so the panel must know the scale first.
    mPanel->UI_UpdateScaleFactor();
    LayOutWindow();
}

} // namespace kivworkspace::workspace
