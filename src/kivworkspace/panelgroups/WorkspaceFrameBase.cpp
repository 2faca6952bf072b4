/*
 * Keeps a panel group in step with its leaf of the layout tree and with the window it stands in.
 * New zones arrive through `Place`, which moves the node, stores the zones through `SetZoneRects`
 * and reports what changed; drawing and size conversion then read the stored zones. The workspace
 * is fixed at construction, while the window is a weak reference renewed by `UI_SetParent`, so it
 * may be null between two windows.
 */
#include <kivworkspace/panelgroups/WorkspaceFrameBase.h>

#include <kivworkspace/panelgroups/WorkspaceFrameSkin.h>
#include <kivworkspace/workspace/TabCreator.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>

#include <kivui/ui/Casts.h>
#include <quelm/Quelm.h>

namespace kivworkspace::workspace {

namespace {

/// What the edge strips add to the size of the inner area.
PointT<int> GetEdgeExtents(FrameZones const& zones, PointT<float> const& scale)
{
    auto const extent = [&](FrameZones::Zone near, FrameZones::Zone far, float farScale) {
        return zones.EdgeSize(near) + static_cast<int>(static_cast<float>(zones.EdgeSize(far)) * farScale);
    };
    return {extent(FrameZones::kLeft, FrameZones::kRight, scale.x),
            extent(FrameZones::kTop, FrameZones::kBottom, scale.y)};
}

} // namespace

WorkspaceFrameSkin const* GetWorkspaceFrameSkin(kivui::skins::core::SkinSet const* set)
{
    return kivui::skins::core::GetSkinForControl<WorkspaceFrameBase>(set);
}

WorkspaceFrameBase::WorkspaceFrameBase(TopLevelWindow* window, RectT<int> const& rect)
    : OS_WorkspaceFrame(window, window->GetLayoutManager(), rect),
      mWorkspace(window->GetWorkspace()),
      mWindow(window),
      mLayoutFrame(window->GetLayoutManager(), this)
{
    UI_SetNodeID("WorkspaceFrameBase");
}

WorkspaceFrameBase::~WorkspaceFrameBase()
{
    // The panels go later, with the node, and must not find a group that is half gone.
    ExpireWeakRefs();
}

TopLevelWindow* WorkspaceFrameBase::GetTopLevelWindow() const
{
    return mWindow.Get();
}

RectT<int> WorkspaceFrameBase::GetFrameRect() const
{
    return mZones[FrameZones::kInner];
}

RectT<int> WorkspaceFrameBase::GetTabContentRect() const
{
    return mZones[FrameZones::kWhole];
}

RectT<int> WorkspaceFrameBase::GetFrameZoneRect(unsigned int zone) const
{
    return mZones[zone];
}

void WorkspaceFrameBase::ShowFrame(bool show)
{
    UI_Show(show);
}

bool WorkspaceFrameBase::IsFrameShown() const
{
    return UI_IsShown();
}

kivcore::geom::ScaleMatrixT<float> WorkspaceFrameBase::GetScaleMatrix() const
{
    return kivui::ui::UI_NodeManager::Get().GetScaleMatrix();
}

void WorkspaceFrameBase::DrawBorders(quelm::Quelm* drawer, bool /*plain*/) const
{
    WorkspaceFrameSkin const* const skin = GetWorkspaceFrameSkin();
    // Without a skin the theme's frame border color is used, so the strips are painted in either
    // case.
    quelm::ColorRGBA const color = GetColor(skin ? skin->GetThirdBorderColorID() : kivui::ui::ThemeColor::kFrameBorder);
    for (unsigned int edge = 0; edge < FrameZones::kEdgeCount; ++edge)
        drawer->FillRect(ToFloatRect(mZones[edge]), color);
}

void WorkspaceFrameBase::ConvertTabToFrameSize(PointT<int>& size) const
{
    size += GetEdgeExtents(mZones, GetScaleMatrix().scale);
}

void WorkspaceFrameBase::ConvertFrameToTabSize(PointT<int>& size) const
{
    // Takes off exactly what `ConvertTabToFrameSize` adds, so the two undo each other as long as
    // zones and scale stay the same.
    size -= GetEdgeExtents(mZones, GetScaleMatrix().scale);
}

void WorkspaceFrameBase::UI_SetParent(kivui::ui::UI_Container* parent)
{
    // Set before the base class acts on the new parent, so that anything it calls already finds
    // the new window. A parent must be a `TopLevelWindow`; null clears the reference.
    mWindow = parent ? kivui::ui::CheckedDynamicCast<TopLevelWindow>(parent) : nullptr;
    OS_WorkspaceFrame::UI_SetParent(parent);
}

quelm::SupplierInterface const* WorkspaceFrameBase::UI_GetDrawSupplier() const
{
    // Comes from the workspace and not the window, so it can be asked for while the group is in no
    // window.
    return mWorkspace->GetDrawSupplier();
}

void WorkspaceFrameBase::SetZoneRects(FrameZones const& zones, ZoneOrigin origin)
{
    mZones = zones;
    if (origin == ZoneOrigin::kWindow)
        return;

    // Taken from the argument, as the loop shifts the stored whole zone as well. A whole zone at
    // (100, 50) and an inner one at (104, 54) become (0, 0) and (4, 4).
    PointT<int> const corner = zones[FrameZones::kWhole].Origin();
    for (unsigned int zone = 0; zone < FrameZones::kZoneCount; ++zone)
        mZones[zone] -= corner;
}

WorkspaceFrameBase::Placement WorkspaceFrameBase::Place(FrameZones const& zones, ZoneOrigin origin)
{
    bool const moved = UI_GetLocalRect(/*inParent=*/true) != zones[FrameZones::kWhole];
    if (moved)
        UI_SetLocalRect(zones[FrameZones::kWhole]);

    // The comparison uses the stored form. In its own coordinates a group that moves without
    // resizing reports `moved` but not `zonesChanged`; in window coordinates it reports both.
    FrameZones const oldZones = mZones;
    SetZoneRects(zones, origin);
    return {moved, mZones != oldZones};
}

intrusive_ptr<TabPanel> WorkspaceFrameBase::CreateTabPanel(std::string const& tabType)
{
    TabCreator const* const creator = mWorkspace->FindCreator(tabType);
    return creator ? creator->CreateTabPanel(mWorkspace, this) : nullptr;
}

} // namespace kivworkspace::workspace
