/*
 * Keeps the size that a border bar offers to the layout in step with the panel's first child, and
 * paints the bar's background. Child and scale events refresh the unscaled mSnapSize, which is
 * then handed out as a snap size. When a rectangle comes back, the panel compares it with the
 * scaled snap size and may announce its size once more.
 */
#include <kivworkspace/panels/WorkspaceBorderPanel.h>

#include <kivworkspace/panelgroups/TablessWorkspaceFrame.h>

#include <kivui/skins/core/SkinManager.h>
#include <quelm/Quelm.h>

namespace kivworkspace::sharedui {

using kivui::ui::ThemeColor;

WorkspaceBorderPanel::WorkspaceBorderPanel(workspace::Workspace* workspace, workspace::WorkspaceFrameBase* frame,
                                           bool wantsFocus, std::string tabType, std::u16string const& name,
                                           kivui::ui::OS_EventFunction eventFunction, bool createWindow)
    : TabPanel(workspace, frame, wantsFocus, std::move(tabType), name, eventFunction, createWindow),
      mSnapSize(UI_GetLocalRect().Size())
{}

void WorkspaceBorderPanel::DoGetSnapSizes(std::vector<PointT<int>>& sizes) const
{
    sizes.push_back(mSnapSize);
}

void WorkspaceBorderPanel::ChildAdded(UI_Node& child)
{
    TabPanel::ChildAdded(child);
    // Read once by hand, because the notification installed next only reports later changes.
    OnChildRectChange();
    child.UI_InstallSizeChangedNotifyFunction(
        ConnectSlot(mChildSizeSlots, [this](RectT<float> const& /*rect*/) { OnChildRectChange(); }));
}

void WorkspaceBorderPanel::ChildRemoved(UI_Node& child)
{
    TabPanel::ChildRemoved(child);
    mChildSizeSlots.Clear();
    mSnapSize = {};
}

void WorkspaceBorderPanel::OnChildRectChange()
{
    // Without a child the old size stays. Outward rounding cuts nothing off: an extent from 0.5 to
    // 99.7 becomes 0 to 100.
    if (UI_Node const* const child = ChildGet(0))
        mSnapSize = ToIntRect(child->UI_GetLocalRectF(/*inParent=*/true), kivcore::geom::Rounding::kOutward).Size();
}

void WorkspaceBorderPanel::UI_ScaleChanged(float newScale, float oldScale, RectT<int> const& rect)
{
    TabPanel::UI_ScaleChanged(newScale, oldScale, rect);
    OnChildRectChange();
}

void WorkspaceBorderPanel::UI_SetLocalRectF(RectT<float> const& rect)
{
    // Has to be read before the base call, which sets the new rectangle.
    bool const unchanged = rect == UI_GetLocalRectF(/*inParent=*/true);
    TabPanel::UI_SetLocalRectF(rect);

    // Content that has changed its own size gets the chance to fill the bar again.
    PointT<float> content = ToFloatPoint(mSnapSize);
    // The snap size is unscaled but `rect` is not: 200 x 21 at a scale of 1.25 gives 250 x 26.25,
    // truncated to 250 x 26, so a rectangle of that size needs no further call.
    UI_GetScaleMatrix().TransformPoint(content);
    if (unchanged && PointT(std::trunc(content.x), std::trunc(content.y)) != rect.Size())
        UI_SizeChanged(UI_GetLocalRectF());
}

// In a TablessWorkspaceFrame, hiding the panel gives ShowFrame(false), or ShowFrame(true) while it
// is minimized. For another kind of frame the cast yields null and the frame is left alone.
void WorkspaceBorderPanel::UI_Show(bool show)
{
    TabPanel::UI_Show(show);

    // A tabbed group hides the panel whenever another comes to the front, and a bar hides it while it is minimized.
    // Neither must vanish with it.
    if (auto* const bar = dynamic_cast<workspace::TablessWorkspaceFrame*>(GetFrame()))
        bar->ShowFrame(show || GetIsMinimized());
}

void WorkspaceBorderPanel::UI_Draw(quelm::Quelm* drawer) const
{
    RectT<float> const rect = UI_GetLocalRectF();
    if (!drawer->NeedsPainting(rect))
        return;

    // With a skin both ends are black, so the gradient and the mixed fill look the same.
    bool const skinned = kivui::skins::core::GetSkinForControl<WorkspaceBorderPanel>() != nullptr;
    quelm::ColorRGBA const black(0, 0, 0);
    quelm::ColorRGBA const top = skinned ? black : GetColor(ThemeColor::kBorderPanelTop);
    quelm::ColorRGBA const bottom = skinned ? black : GetColor(ThemeColor::kBorderPanelBottom);

    quelm::SupplierInterface const& supplier = *drawer->GetSupplier();
    if (supplier.SupportsGradients())
        drawer->FillRect(rect, supplier.NewLinearShader({rect.x, rect.Bottom()}, bottom, rect.Origin(), top));
    else
        drawer->FillRect(rect, Mix(bottom, top, GetTheme().GetBrightness()));
    TabPanel::UI_Draw(drawer);
}

} // namespace kivworkspace::sharedui
