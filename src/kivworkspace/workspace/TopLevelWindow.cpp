/*
 * Runs a top level window of the workspace, main or floating: its construction, edge scaling,
 * activation, layout and closing. The window owns a layout manager, which places the groups and is
 * told of each change of size or scale. A window can be made without its native part, which
 * `ConstructWindow` then supplies, and scaling waits until then. Closing takes the contents apart
 * in a fixed order, after which there is no layout manager any more.
 */
#include <kivworkspace/workspace/TopLevelWindow.h>

#include <kivworkspace/layout/LayoutManagerV1.h>
#include <kivworkspace/panelgroups/WorkspaceFrame.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/Workspace.h>
#include <kivworkspace/workspace/drag/DropZoneOverlayWindow.h>

#include <kivcore/utility/ScopeExit.h>
#include <kivui/controls/tabwell/UI_TabWell.h>
#include <kivui/skins/core/Utilities.h>
#include <kivui/utility/MonitorInfo.h>
#include <quelm/Quelm.h>

namespace kivworkspace::workspace {

using namespace kivcore::geom;
using namespace kivui::ui;

namespace {

/// Where a floating window goes that is given no place, from the top left corner of its monitor.
constexpr RectT<int> kDefaultWindowRect(100, 100, 640, 480);

/// Focusing a panel may activate a window, which would focus a panel.
bool gFocusingActivatedWindow = false;

} // namespace

TopLevelWindow::TopLevelWindow(Workspace* workspace, OS_EventFunction eventFunction, bool constructNow)
    : OS_TopLevelWindow(workspace, constructNow), mWorkspace(workspace), mMouseEventFilter(this), mMain(true)
{
    Initialize(eventFunction, constructNow);
}

// Floating windows belong to the main one. Without a rectangle they get a default place on its
// monitor.
TopLevelWindow::TopLevelWindow(Workspace* workspace, bool interim, RectT<int> const* rect,
                               OS_EventFunction eventFunction, bool constructNow)
    : OS_TopLevelWindow(workspace, workspace->GetMainTopLevelWindow(), rect ? *rect : GetPlaceForNewWindow(*workspace),
                        constructNow),
      mWorkspace(workspace),
      mMouseEventFilter(this),
      mMain(false),
      mInterim(interim)
{
    Initialize(eventFunction, constructNow);
}

TopLevelWindow::~TopLevelWindow()
{
    // The tree points into the groups.
    mLayoutManager.reset();
}

RectT<int> TopLevelWindow::GetPlaceForNewWindow(Workspace const& workspace)
{
    // On the monitor of the main window, which need not be the one at the screen's origin: the user is there.
    TopLevelWindow const* const main = workspace.GetMainTopLevelWindow();
    if (!main || !main->UI_HasOSWindow())
        return kDefaultWindowRect;

    RectT<int> const monitor = kivui::utility::MonitorInfo().GetMonitorRectFromRect(main->UI_GetGlobalStructureRect());
    // On a monitor whose corner is at 1920, 0 the window opens at 2020, 100.
    return kDefaultWindowRect + monitor.Origin();
}

void TopLevelWindow::Initialize(OS_EventFunction eventFunction, bool constructNow)
{
    ConstructionGuard const guard(*this);
    UI_SetNodeID("TopLevelWindow");
    if (eventFunction)
        UI_SetClientOSEventFunc(eventFunction);

    // Must be set before the layout manager arrives, since `SetLayoutManager` scales at once only
    // when this is true. Otherwise the scaling is left to `ConstructWindow`.
    mConstructionScalingApplied = constructNow;
    SetLayoutManager(std::make_unique<LayoutManagerV1>(this));
}

// Takes ownership; null is not allowed. The manager's unscaled sizes are remembered here, because
// every later scaling starts from them.
void TopLevelWindow::SetLayoutManager(std::unique_ptr<LayoutManager> layoutManager)
{
    mLayoutManager = std::move(layoutManager);
    mDefaultSplitterHalfWidth = mLayoutManager->GetDefaultSplitterHalfWidth();
    mDefaultBorderSize = mLayoutManager->GetDefaultBorderSize();
    if (mConstructionScalingApplied)
        ApplyConstructionScaling();
}

// For a window made with `constructNow` false. The main window ignores the rectangle.
void TopLevelWindow::ConstructWindow(RectT<int> const* rect)
{
    if (mMain)
        ConstructOSWindow();
    else
        ConstructOSWindow(mWorkspace->GetMainTopLevelWindow(), rect ? *rect : GetPlaceForNewWindow(*mWorkspace));

    if (!mConstructionScalingApplied)
        ApplyConstructionScaling();
}

void TopLevelWindow::ApplyConstructionScaling()
{
    ScaleEdges(GetRecommendedScaleFactor());
    mConstructionScalingApplied = true;
}

// Starts from the defaults, not the current sizes, so repeated changes of scale do not add up. The
// half width is rounded up, so a bar never vanishes at a small scale: 2 at 1.25 gives 3.
void TopLevelWindow::ScaleEdges(float scale)
{
    mLayoutManager->SetSplitterHalfWidth(static_cast<int>(std::ceil(mDefaultSplitterHalfWidth * scale)));
    mLayoutManager->SetBorderSize(RoundToInt(mDefaultBorderSize * scale));
}

void TopLevelWindow::MakePermanent()
{
    UI_SetOpacity(1);
    // The notice goes out while `mInterim` is still set.
    UI_DispatchNodeChange(NodeChange::kBecamePermanent);
    mInterim = false;
    if (WorkspaceFrame* root = GetRootFrame())
        root->RestoreDefaultMargin();
    Activate(/*focusFront=*/true);
}

void TopLevelWindow::Activate(bool focusFront)
{
    UI_Activate();
    WorkspaceFrame const* const root = focusFront ? GetRootFrame() : nullptr;
    TabPanel* const front = root ? root->GetFrontTabPanel() : nullptr;

    // The focus would unfold a section that the user has folded.
    if (front && front->UI_IsShown())
        mWorkspace->SetFocusedTabPanel(front);
}

// Moves and resizes the window so that its front panel, not the window itself, covers the target.
// With no front panel nothing happens.
void TopLevelWindow::SetToGlobalTabSize(RectT<int> const& target)
{
    WorkspaceFrame const* root = GetRootFrame();
    // Held by a counted reference, because resizing the window runs layout code while the panel is
    // still needed for measuring.
    intrusive_ptr<TabPanel> const panel = root ? root->GetFrontTabPanel() : nullptr;
    if (!panel)
        return;
    auto const measure = [&] { return panel->UI_GetGlobalRect(); };

    RectT<int> const before = measure();
    RectT<int> window = UI_GetGlobalStructureRect();
    // The window changes by the same amounts as the panel should. For a panel at 110, 130 of 380
    // by 260 and a target at 300, 200 of 400 by 300, a window at 100, 100 of 400 by 300 goes to
    // 290, 170 and becomes 420 by 340.
    window = {window.Origin() + target.Origin() - before.Origin(), window.Size() + target.Size() - before.Size()};
    UI_SetGlobalStructureRect(window);

    // The new shape may have moved the tab well to another side.
    RectT<int> const after = measure();
    if (after == target)
        return;
    // Corrects the size at the left and top edges: a panel 20 too narrow sends the left edge 20
    // further left. The result is not measured again.
    window.SetLeft(window.x + after.width - target.width);
    window.SetTop(window.y + after.height - target.height);
    UI_SetGlobalStructureRect(window);
}

bool TopLevelWindow::GetSplitterSnappingEnabled() const
{
    // Holding the key turns the setting round, whichever way it stands.
    return mWorkspace->GetSplitterSnappingEnabled() != kivui::utility::GetCurrentModKeys().Test(ModKey::kSnapInvert);
}

bool TopLevelWindow::GetLayoutEnabled() const
{
    return mWorkspace->GetLayoutEnabled();
}

int TopLevelWindow::GetTabMinHeight() const
{
    return kivui::controls::GetTabWellMinHeight();
}

int TopLevelWindow::GetTabMinWidth() const
{
    return mWorkspace->GetTabMinWidth();
}

quelm::SupplierInterface const* TopLevelWindow::UI_GetDrawSupplier() const
{
    return mWorkspace->GetDrawSupplier();
}

void TopLevelWindow::UI_Draw(quelm::Quelm* drawing) const
{
    using namespace kivui::skins::core;
    if (!UI_IsRootViewOpaque())
        drawing->FillRect(ToFloatRect(GetFreeArea()),
                          utilities::GetRoleColor(*this, ColorRole::kApplicationBackground));
}

void TopLevelWindow::UI_GetDrawSegments(std::vector<RectT<int>>& segments) const
{
    // With a root group the list gets one empty rectangle instead, so the window itself paints
    // nothing.
    if (!GetRootFrame())
        segments.push_back(GetFreeArea());

    // No segment at all would mean the whole window.
    if (segments.empty())
        segments.emplace_back();
}

void TopLevelWindow::UI_ActivationChanged(WindowActivation activation)
{
    OS_TopLevelWindow::UI_ActivationChanged(activation);

    UI_NodeManager const& manager = UI_NodeManager::Get();
    // Only floating windows that are still part of the workspace go on from here. The last test
    // stops the nested call that comes when focusing a panel activates a window.
    if (activation == WindowActivation::kDeactivated || mMain || !UI_GetParentContainer() || gFocusingActivatedWindow)
        return;
    WorkspaceFrame const* root = GetRootFrame();
    if (!root || !manager.IsApplicationFrontmost() || manager.IsUpdatingFocus())
        return;

    if (TabPanel const* focused = mWorkspace->GetFocusedTabPanel())
    {
        // The focus stays where it is if it is already in this window, or in a panel that belongs
        // to no group.
        if (!focused->GetFrame() || focused->GetFrame()->GetTopLevelWindow() == this)
            return;
    }

    kivcore::utility::ScopedValue const guard(gFocusingActivatedWindow, true);
    TabPanel* panel = GetLastTouchedTabPanel();
    if (!panel)
        panel = root->GetFrontTabPanel();
    // A hidden panel is not focused, for the same reason as in `Activate`.
    if (panel && panel->UI_IsShown())
        mWorkspace->SetFocusedTabPanel(panel);
}

void TopLevelWindow::UI_SizeChanged(RectT<float> const& rect)
{
    // There is no layout manager once `ReleaseContents` has run, but changes of size can still
    // arrive.
    if (mLayoutManager)
    {
        RectT<int> const area = ToIntRect(rect, Rounding::kNearest);

        // On the way to its restored size the window keeps its proportions, or bars would creep with every start.
        bool const distribute = area != mLayoutManager->GetContainingRect() && !UI_IsSettling();
        mLayoutManager->Layout(area, distribute, /*prepare=*/true, /*keepPositions=*/false);
    }
    OS_TopLevelWindow::UI_SizeChanged(rect);
}

void TopLevelWindow::UI_ScaleChanged(float newScale, float oldScale, RectT<int> const& /*rect*/)
{
    if (newScale == oldScale || !mLayoutManager)
        return;
    ScaleEdges(newScale);
    // The groups keep their proportions, since only the thickness of bars and borders has changed.
    mLayoutManager->ReLayout(/*distribute=*/false, /*prepare=*/true, /*keepPositions=*/false);
}

void TopLevelWindow::UI_DuringClose()
{
    // Keeps the window alive to the end of this method, as the container may hold the last
    // reference and drops it in `ChildRemove`.
    auto const self = HoldNode(this);
    // A drag is cancelled first, while the groups and the overlay that it may be using still
    // exist.
    if (UI_GetParentContainer())
        mWorkspace->CancelDrag();
    ReleaseContents();
    OS_TopLevelWindow::UI_DuringClose();

    // Nothing must be docked into, or saved from, a window that is gone.
    if (UI_Container* container = UI_GetParentContainer())
        container->ChildRemove(this);
}

void TopLevelWindow::ReleaseContents()
{
    DestroyDropZoneOverlay();
    // Goes before the children, as its tree points into the groups that are deleted next.
    mLayoutManager.reset();
    DeleteChildren();
    mHiddenFrames.clear();
}

} // namespace kivworkspace::workspace
