#include <kivworkspace/switcher/WorkspaceSwitcherBar.h>

#include <kivworkspace/savedworkspaces/ManagerBase.h>
#include <kivworkspace/switcher/SwitcherTexts.h>
#include <kivworkspace/switcher/WorkspaceSwitcherDialog.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>

#include <kivcore/config/Localizer.h>
#include <kivcore/utility/ScopeExit.h>
#include <kivui/skins/core/SkinManager.h>
#include <kivui/ui/UI_NodeManager.h>
#include <kivui/utility/OS_Menu.h>

namespace kivworkspace::sharedui {

using kivui::controls::TabItemAction;
using workspace::WorkspaceSwitcherBarTabWell;

namespace {

enum TabCommand : unsigned int
{
    kReset = 1,
    kSave,
    kSaveAsNew,
    kEdit
};

/// A size that went through the UI scale and back may be off by this much.
constexpr float kScaleTolerance = 0.01f;
/// How far the handle of a centred bar reaches over the overflow button.
constexpr float kHandleOverlap = 1;

kivui::utility::OS_MenuP BuildTabMenu()
{
    auto menu = kivui::utility::CreateOSMenu();
    auto const add = [&](char const* key, TabCommand command) {
        menu->AppendItem(kivcore::config::WideLocalizedString(key), command);
    };
    add("$$$/kivworkspace/sharedui/WorkspacesPopup/WorkspaceResetToSavedLayout=Reset to Saved Layout", kReset);
    add("$$$/kivworkspace/sharedui/WorkspacesPopup/WorkspaceSaveChanges=Save Changes to this Workspace", kSave);
    add("$$$/kivworkspace/sharedui/WorkspacesPopup/WorkspaceSaveAsNew=Save as New Workspace...", kSaveAsNew);
    menu->AppendSeparator();
    add(kEditWorkspacesKey, kEdit);
    return menu;
}

} // namespace

WorkspaceSwitcherBar::WorkspaceSwitcherBar(workspace::ManagerBase& manager)
    : mManager(&manager), mDialogTimerID(kivui::ui::UI_NodeManager::Get().GetUniqueTimerID())
{
    ConstructionGuard const guard(*this);
    UI_SetNodeID("WorkspaceSwitcherBar");
    CreateTabWell();

    mDragHandle = kivui::MakeRef<workspace::WorkspaceSwitcherBarDragHandle>();
    mDragHandle->SetDragTarget(this, this);
    ChildPushBack(mDragHandle);

    UI_SkinUpdate();
    // The default skin set and the font change without a word to the nodes.
    kivui::ui::InstallThemeChangedFunction(ConnectSlot(mThemeChangedSlot, [this] { UI_SkinUpdate(); }));

    WorkspaceSwitcherManager::Get()->AttachWorkspaceManager(&manager);
    WorkspaceSwitcherManager::Get()->AddListener(this);
}

WorkspaceSwitcherBar::~WorkspaceSwitcherBar()
{
    WorkspaceSwitcherManager::Get()->RemoveListener(this);
}

void WorkspaceSwitcherBar::CreateTabWell()
{
    mTabWell = kivui::MakeRef<WorkspaceSwitcherBarTabWell>(
        ConnectSlot(mTabActionSlot, [this](TabItemAction action, unsigned int index, RectT<int> const* rect) {
            HandleTabAction(action, index, rect);
        }));
    ChildPushBack(mTabWell);
}

// The skin

void WorkspaceSwitcherBar::UI_SkinSetUpdated()
{
    if (mSkin != kivui::skins::core::GetSkinForControl<WorkspaceSwitcherBar>(GetSkinSet()))
        UI_SkinUpdate();
}

void WorkspaceSwitcherBar::UI_SkinUpdate()
{
    mSkin = kivui::skins::core::GetSkinForControl<WorkspaceSwitcherBar>(GetSkinSet());
    mTabWell->SetSkinSetName(mSkin ? mSkin->GetTabWellSkinSetName() : std::string());
    UpdateLayout();
}

float WorkspaceSwitcherBar::GetRecommendedPadding() const
{
    return mSkin ? mSkin->GetPadding() : 0;
}

float WorkspaceSwitcherBar::GetDragHandleWidth() const
{
    return mSkin ? mSkin->GetDragHandleWidth() : 0;
}

// The tabs

/// Showing the bar and giving it a size both come through here.
void WorkspaceSwitcherBar::UI_Invalidate(RectT<int> const* rect)
{
    UI_InteractiveControlView::UI_Invalidate(rect);
    if (mManager && !std::exchange(mRegistered, true))
        mManager->AddMenuHelper(this);
    if (mConfigurationPending)
        WorkspacesConfigurationChanged();
}

void WorkspaceSwitcherBar::WorkspacesConfigurationChanged()
{
    mWidthResetPending |= WorkspaceSwitcherManager::Get()->GetShownWorkspaceListReset();
    mConfigurationPending = !UI_IsShown() || UI_GetLocalRectF().IsEmpty();
    if (mConfigurationPending)
        return;

    RebuildTabs();
    UpdateLayout();
}

void WorkspaceSwitcherBar::RebuildTabs()
{
    kivcore::utility::ScopedValue const rebuilding(mRebuilding, true);
    while (mTabWell->GetTabCount() > 0)
        mTabWell->RemoveTab(0);

    WorkspaceSwitcherManager& switcher = *WorkspaceSwitcherManager::Get();
    for (auto const* const list : {switcher.GetShownWorkspaceList(), switcher.GetOverflowWorkspaceList()})
    {
        for (std::u16string const& name : *list)
        {
            unsigned int const index = mTabWell->GetTabCount();
            mTabWell->AddTab(index, name, /*canClose=*/true, /*hasMenu=*/true, /*allowTabless=*/false);
            mTabWell->SetMultitab(index, true);
            mTabWell->SetShowTabMenuOnActiveOnly(index, true);
        }
    }
    mTabWell->SetShownTabCount(switcher.GetShownWorkspaceList()->size());

    // Asked anew: the manager tells nobody when a deletion or a reset leaves it without a current workspace.
    NewActiveWorkspace(mManager ? mManager->GetCurrentWorkspace() : std::u16string());
}

void WorkspaceSwitcherBar::NewActiveWorkspace(std::u16string const& name)
{
    mActiveIndex = mTabWell->FindTab(name);
    mTabWell->SetFrontmost(mActiveIndex);
}

void WorkspaceSwitcherBar::SyncToWorkspaceSwitcherManager()
{
    // Tabs that are out of date would bring old lists back.
    if (mConfigurationPending || !mManager)
        return;

    WorkspaceSwitcherManager& switcher = *WorkspaceSwitcherManager::Get();
    mTabWell->GetVisibleAndOverflowNames(*switcher.GetShownWorkspaceList(), *switcher.GetOverflowWorkspaceList());
    mTabWell->SetShownTabCount(switcher.GetShownWorkspaceList()->size());
    switcher.NotifyListeners(/*except=*/this);
}

// Commands

void WorkspaceSwitcherBar::HandleTabAction(TabItemAction action, unsigned int index, RectT<int> const* rect)
{
    if (!mManager || !mRegistered || mRebuilding)
        return;

    int const tab = static_cast<int>(index);
    bool const asksForMenu = action == TabItemAction::kMenu || action == TabItemAction::kContextMenu;
    if (action == TabItemAction::kPress && tab == WorkspaceSwitcherBarTabWell::kEditWorkspacesIndex)
        OpenDialog();
    else if (action == TabItemAction::kPress && tab != mActiveIndex)
        mTabWell->SetFrontmost(tab);
    else if (action == TabItemAction::kBecameFront && tab != mActiveIndex)
        mTabWell->ActivateWorkspace(mTabWell->GetTabItem(index)->GetText());
    else if (asksForMenu && tab == mActiveIndex && rect)
        DoTabMenu(MenuForm::kPopup, *rect);
}

void WorkspaceSwitcherBar::DoTabMenu(MenuForm form, RectT<int> const& rect)
{
    auto const held = kivui::ui::HoldNode(this);
    auto const menu = BuildTabMenu();
    RectT<float> const anchor = UI_GlobalToLocalF(kivcore::geom::ToFloatRect(rect));
    unsigned int const command = form == MenuForm::kPopup
                                     ? kivui::utility::UI_DoPopupMenu(*menu, this, anchor)
                                     : kivui::utility::UI_DoContextMenu(*menu, this, anchor.Origin());
    if (!mManager)
        return;

    workspace::Workspace& host = mManager->GetWorkspace();
    switch (command)
    {
    case kReset:
        return host.DoWorkspaceCmdReset();
    case kSave:
        return host.DoWorkspaceCmdSave();
    case kSaveAsNew:
        return host.DoWorkspaceCmdNew();
    case kEdit:
        return OpenDialog();
    default:
        return;
    }
}

void WorkspaceSwitcherBar::OpenDialog()
{
    UI_InstallTimer(0, mDialogTimerID);
}

bool WorkspaceSwitcherBar::UI_DoTimerNotify(int id)
{
    if (id != mDialogTimerID)
        return UI_InteractiveControlView::UI_DoTimerNotify(id);

    UI_RemoveTimer(id);
    if (mManager)
    {
        workspaceutils::ShowEditWorkspacesDialog(UI_GetDrawSupplier(), mManager->GetWorkspace().GetMainTopLevelWindow(),
                                                 *mManager);
    }
    return true;
}

// Layout

float WorkspaceSwitcherBar::GetMinimumSize() const
{
    return mTabWell->GetMinimumSize() + MeasuredNonTabWellWidth();
}

float WorkspaceSwitcherBar::GetMaximumSize() const
{
    return std::min(mTabWell->GetMeasuredWidth() + MeasuredNonTabWellWidth(), UI_GetLocalRectF().width);
}

void WorkspaceSwitcherBar::SetAlignment(WorkspaceSwitcherAlignment alignment)
{
    if (std::exchange(mAlignment, alignment) == alignment)
        return;
    mTabWell->SetIsDraggable(IsCentered());
    UpdateLayout();
}

void WorkspaceSwitcherBar::UI_SizeChanged(RectT<float> const& /*rect*/)
{
    UpdateLayout();
}

void WorkspaceSwitcherBar::UpdateShrink()
{
    float const natural = mTabWell->GetMeasuredWidth();
    auto const shrinkTo = [&](float width) {
        mShrink = (width - natural) / GetAlignmentDependentManualResizeMultiplier();
    };

    WorkspaceSwitcherManager& switcher = *WorkspaceSwitcherManager::Get();
    bool const reset = std::exchange(mWidthResetPending, false);
    if (reset)
        switcher.SetWorkspaceSwitcherWidth(WorkspaceSwitcherManager::kUnsetWidth);

    if (reset || (mUseStoredWidth && switcher.IsWorkspaceSwitcherUnset()))
        shrinkTo(mTabWell->GetShownTabsWidth());
    else if (mUseStoredWidth && switcher.HasWorkspaceSwitcherWidth())
        shrinkTo(switcher.GetWorkspaceSwitcherWidth());

    if (mShrink > -kScaleTolerance)
        mShrink = 0;
}

void WorkspaceSwitcherBar::UpdateLayout()
{
    RectT<float> const bounds = UI_GetLocalRectF();
    bool const show = !mConfigurationPending && bounds.width >= GetMinimumSize() && mTabWell->GetTabCount() > 0;
    if (show)
    {
        UpdateShrink();
        float const wanted = mTabWell->GetMeasuredWidth() + GetAlignmentDependentManualResizeMultiplier() * mShrink;
        float const width =
            std::max(std::min(wanted, bounds.width - MeasuredNonTabWellWidth()), mTabWell->GetMinimumSize());
        float const left = IsCentered() ? std::floor((bounds.width - width) / 2) : bounds.width - width;
        mTabWell->UI_SetLocalRectF({left, 0, width, bounds.height});

        if (std::exchange(mStoreWidth, false))
            StoreWidth();

        float const handleRight = IsCentered() ? left + width - mTabWell->GetOverflowWidth() + kHandleOverlap : left;
        mDragHandle->UI_SetLocalRectF({handleRight - GetDragHandleWidth(), 0, GetDragHandleWidth(), bounds.height});
    }
    mTabWell->UI_Show(show);
    mDragHandle->UI_Show(show);
}

bool WorkspaceSwitcherBar::UI_HitTest(PointT<float> const& point) const
{
    auto const holdsPoint = [&](UI_Node const& part) {
        return part.UI_IsShown() && part.UI_GetLocalRectF(/*inParent=*/true).Contains(point);
    };
    return UI_InteractiveControlView::UI_HitTest(point) && (holdsPoint(*mTabWell) || holdsPoint(*mDragHandle));
}

// Resizing

float WorkspaceSwitcherBar::ToDragSize(float width) const
{
    return width / GetAlignmentDependentManualResizeMultiplier() * UI_GetSelfToRootMatrix().scale.x;
}

float WorkspaceSwitcherBar::GetStartDragSize() const
{
    return ToDragSize(mTabWell->UI_GetLocalRectF().width + MeasuredNonTabWellWidth());
}

float WorkspaceSwitcherBar::GetMinDragSize() const
{
    return ToDragSize(GetMinimumSize());
}

float WorkspaceSwitcherBar::GetMaxDragSize() const
{
    return ToDragSize(GetMaximumSize());
}

void WorkspaceSwitcherBar::DragChange(float size)
{
    float const naturalSize = ToDragSize(mTabWell->GetMeasuredWidth() + MeasuredNonTabWellWidth());
    mShrink = (size - naturalSize) / UI_GetSelfToRootMatrix().scale.x;
    mUseStoredWidth = false;
    UpdateLayout();
}

void WorkspaceSwitcherBar::DragEnd()
{
    mUseStoredWidth = false;
    mStoreWidth = true;
    UpdateLayout();
    WorkspaceSwitcherManager::Get()->NotifyListeners(/*except=*/this);
}

void WorkspaceSwitcherBar::StoreWidth()
{
    WorkspaceSwitcherManager::Get()->SetWorkspaceSwitcherWidth(mShrink == 0 ? WorkspaceSwitcherManager::kNaturalWidth
                                                                            : mTabWell->UI_GetLocalRectF().width);
    SyncToWorkspaceSwitcherManager();
}

} // namespace kivworkspace::sharedui
