#include <kivworkspace/panels/ProgressPanel.h>

#include <kivcore/config/Localizer.h>
#include <kivui/utility/OS_Menu.h>

namespace kivworkspace::sharedui {

namespace {

using kivcore::config::WideLocalizedString;

constexpr unsigned int kRemoveDoneJobs_id = 500;
constexpr PointT<int> kSnapSize(360, 580);

} // namespace

intrusive_ptr<workspace::TabPanel> ProgressPanel::TabCreator::CreateTabPanel(workspace::Workspace* workspace,
                                                                             workspace::WorkspaceFrameBase* frame) const
{
    return new ProgressPanel(
        workspace, frame, WideLocalizedString("$$$/kivworkspace/sharedui/ProgressPanel/ProgressPanel=Progress Panel"),
        /*eventFunction=*/nullptr);
}

ProgressPanel::ProgressPanel(workspace::Workspace* workspace, workspace::WorkspaceFrameBase* frame,
                             std::u16string const& label, kivui::ui::OS_EventFunction eventFunction)
    : TabPanel(workspace, frame, /*wantsFocus=*/true, GetTabType(), label, eventFunction),
      mContent(kivcore::utility::MakeRef<kivui::controls::UI_ControlsContainer>())
{
    ConstructionGuard const guard(*this);
    mContent->UI_Show(true);
    mContent->UI_SetLocalRectF(UI_GetUnscaledRect());
    ChildPushBack(mContent);
    mController.AttachProgressCategoryContainerTree(*mContent);
}

void ProgressPanel::UI_SizeChanged(RectT<float> const& rect)
{
    TabPanel::UI_SizeChanged(rect);
    if (rect.IsEmpty())
        return;

    mContent->UI_SetLocalRectF(UI_GetUnscaledRect());
    mController.UpdateSize(UI_GetUnscaledRect());
}

void ProgressPanel::PopulateFlyoutMenu(kivui::utility::OS_Menu& menu)
{
    menu.AppendSeparator();
    menu.AppendItem(WideLocalizedString(
                        "$$$/kivworkspace/sharedui/ProgressPanel/FlyoutMenu/RemoveDoneJobs=Remove Done Progress Items"),
                    kRemoveDoneJobs_id);
}

bool ProgressPanel::DoFlyoutMenuCommand(unsigned int command)
{
    if (command != kRemoveDoneJobs_id)
        return false;

    kivui::utility::ProgressCategoryContainer::GetInstance().RemoveDoneJobs();
    return true;
}

void ProgressPanel::DoGetSnapSizes(std::vector<PointT<int>>& sizes) const
{
    sizes.push_back(kSnapSize);
}

} // namespace kivworkspace::sharedui
