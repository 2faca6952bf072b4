/*
 * Builds the controls of a tool bar as children of one holder view and lays them out again when
 * the size, the form or the choice of controls changes. A control's enum value is also its child
 * index, so the order of the children must not change. Relayout leads to RelayoutControls, which
 * places the fixed controls and ends with RefreshDynamicLayout, because the room for the switcher
 * bar depends on what was placed before. The row of tools is separate: items go in at a moving
 * cursor and cause no layout. The border flag steers both layout and painting.
 */
#include <kivworkspace/tools/ToolsTab.h>

#include <kivworkspace/savedworkspaces/WorkspacesPopup.h>
#include <kivworkspace/switcher/WorkspaceSwitcherBar.h>
#include <kivworkspace/tools/ToolPictureButton.h>
#include <kivworkspace/tools/ToolsTabParts.h>

#include <kivcore/config/Localizer.h>
#include <kivui/controls/UI_StaticText.h>
#include <kivui/skins/core/Utilities.h>
#include <kivui/ui/Casts.h>

namespace kivworkspace::sharedui {

namespace controls = kivui::controls;
using kivui::MakeRef;
using kivui::skins::core::GetSkinForControl;
using enum ToolsTab::ControlIndexType;

namespace {

/// Before and above each item of the row of tools.
constexpr float kItemMargin = 1;
/// Relative to the end of the row, which then moves on by the advance.
constexpr RectT<float> kToolSeparatorRect(3, 2, 2, 21);
// Three units before the line, its own two, and two after it; the next item's margin makes the far
// gap three as well.
constexpr float kToolSeparatorAdvance = 7;

constexpr float kSwitcherSeparatorWidth = 2;
/// A switcher bar that ends this close to the tab's edge has nothing after it to be set off from.
constexpr float kTrailingMargin = 3;

constexpr std::size_t IndexOf(ToolsTab::ControlIndexType control)
{
    return static_cast<std::size_t>(control);
}

// The search box waits for the host, while the dividers and the separator wait for a layout that
// finds a use for them.
constexpr bool StartsHidden(ToolsTab::ControlIndexType control)
{
    return control == kSearchBox || control == kFirstDivider || control == kSecondDivider || control == kSeparator;
}

} // namespace

ToolsTab::ToolsTab(workspace::ManagerBase& manager, workspace::Workspace* workspace,
                   workspace::WorkspaceFrameBase* frame, bool wantsFocus, std::string tabType,
                   std::u16string const& name, kivui::ui::OS_EventFunction eventFunction, bool createWindow,
                   controls::UI_ControlView* replacementPopup)
    : TabPanel(workspace, frame, wantsFocus, std::move(tabType), name, eventFunction, createWindow),
      mHolder(MakeRef<UI_SubView>())
{
    ConstructionGuard const guard(*this);
    UI_SetNodeID("ToolsTab");

    auto const* const switcherSkin = GetSkinForControl<WorkspaceSwitcherBar>();
    // Without a skin for the switcher bar, the popup is the choice.
    mWantsSwitcher = switcherSkin && switcherSkin->UseSwitcherBar();
    mWantsPopup = !mWantsSwitcher;

    mHolder->UI_Show(true);
    ChildPushBack(mHolder);
    // Going through the enum in order is what makes each child's index equal its enum value. The
    // loop stops before the tool options, which join later as the last child.
    for (std::size_t index = 0; index < IndexOf(kToolOptions); ++index)
    {
        auto const control = static_cast<ControlIndexType>(index);
        mHolder->ChildPushBack(CreateControl(control, manager, replacementPopup));
        GetControl(control).UI_Show(!StartsHidden(control));
    }

    // The tab is born with its group's size, and may never be given another.
    ToolsTab::UI_SizeChanged(UI_GetLocalRectF());
}

// Defined here because the header only forward declares some of the types that the member pointers
// release.
ToolsTab::~ToolsTab() = default;

intrusive_ptr<kivui::ui::UI_Node> ToolsTab::CreateControl(ControlIndexType control, workspace::ManagerBase& manager,
                                                          controls::UI_ControlView* replacementPopup)
{
    switch (control)
    {
    case kWorkspacesPopup:
        // The holder's reference keeps either popup alive; the tab has no member for it and
        // reaches it by index.
        return replacementPopup ? replacementPopup : new WorkspacesPopup(manager);
    case kSearchBox:
        return mSearchBox = MakeRef<controls::UI_SearchBox>();
    case kWorkspaceLabel:
        return mLabel = MakeRef<controls::UI_StaticText>(kivcore::config::WideLocalizedString(
                   "$$$/kivworkspace/sharedui/ToolsTab/WorkspaceStatic=Workspace:"));
    case kVantrelButton:
        return mCloudButton = MakeRef<controls::UI_PictureButton>();
    case kFirstDivider:
    case kSecondDivider:
        return MakeRef<controls::UI_Divider>();
    case kToolsContainer:
        return mContainer = MakeRef<ToolsContainer>();
    case kSwitcherBar:
        return mSwitcherBar = MakeRef<WorkspaceSwitcherBar>(manager);
    case kSeparator:
        return MakeRef<workspace::WorkspaceSwitcherSeparator>();
    case kStatusIndicator:
        return mIndicator = MakeRef<UI_SubView>();
    // The constructor's loop ends before the values that would land here.
    default:
        return nullptr;
    }
}

kivui::ui::UI_Node& ToolsTab::GetControl(ControlIndexType control) const
{
    // The tool options may be absent, so callers check for them first. `kBorderLabel` has no child
    // and must not be passed.
    return *kivui::ui::GetChild<UI_Node>(*mHolder, IndexOf(control));
}

// The row of tools

void ToolsTab::AddItem(intrusive_ptr<controls::UI_InteractiveControlView> const& item)
{
    // With the first cursor of 3 and the default size, the first item lies at x = 4 and leaves the
    // cursor at 28; a second one lies at 29.
    AddSpace(kItemMargin);
    item->UI_SetLocalRectF({{AddSpace(mToolSize.x), kItemMargin}, mToolSize});
    item->UI_Show(true);
    mContainer->ChildPushBack(item);
}

void ToolsTab::AddSeparator()
{
    auto const separator = MakeRef<controls::UI_Divider>();
    // AddSpace answers the old cursor, so a separator added at 28 draws its line from 31 to 33 and
    // moves the cursor to 35.
    separator->UI_SetLocalRectF(kToolSeparatorRect + PointT<float>(AddSpace(kToolSeparatorAdvance), 0));
    separator->UI_Show(true);
    mContainer->ChildPushBack(separator);
}

void ToolsTab::RemoveAllItems()
{
    mCursor = kFirstCursor;
    mActiveButtonIndex = kNone;
    mContainer->DeleteChildren();
}

ToolPictureButton* ToolsTab::GetToolPictureButton(int index) const
{
    // The cast turns `kNone` into a huge index that no child has.
    return kivui::ui::GetChild<ToolPictureButton>(*mContainer, static_cast<std::size_t>(index));
}

kivui::ui::UI_SubView* ToolsTab::GetToolsContainer() const
{
    return mContainer.get();
}

void ToolsTab::ShowToolContainer(bool show)
{
    mContainer->UI_Show(show);
}

void ToolsTab::SetActiveToolID(int id)
{
    // Setting the same id twice must not overwrite the previous tool: after 5, 7 and 7 again, the
    // previous one is still 5.
    if (id != mActiveToolID)
        mPreviousToolID = std::exchange(mActiveToolID, id);
}

// The optional controls

void ToolsTab::ShowWorkspacePopup(bool show)
{
    // The popup and the switcher bar have separate flags, and setting one does not clear the
    // other.
    mWantsPopup = show;
    Relayout();
}

void ToolsTab::ShowWorkspaceSwitcher(bool show)
{
    mWantsSwitcher = show;
    Relayout();
}

void ToolsTab::SetWorkspaceSwitcherAlignment(WorkspaceSwitcherAlignment alignment)
{
    mSwitcherBar->SetAlignment(alignment);
}

void ToolsTab::ShowSearchBox(bool show)
{
    ShowOptionalControl(*mSearchBox, mWantsSearch, show);
}

void ToolsTab::ShowVantrelButton(bool show)
{
    ShowOptionalControl(*mCloudButton, mWantsCloudButton, show);
}

void ToolsTab::ShowSarnelStatusIndicator(bool show)
{
    ShowOptionalControl(*mIndicator, mWantsIndicator, show);
}

void ToolsTab::ShowOptionalControl(UI_Node& control, bool& wanted, bool show)
{
    // Stored before the early return, because a wanted search box may be hidden for lack of room
    // and the next layout still has to know the wish.
    wanted = show;
    if (control.UI_IsShown() == show)
        return;

    control.UI_Show(show);
    // The layout does not place a search box that it hides, so old bounds would otherwise stay
    // with it.
    control.UI_SetLocalRectF({});
    Relayout();
}

void ToolsTab::SetSarnelStatusIndicator(intrusive_ptr<UI_SubView> indicator)
{
    // The replacement goes in at the same index, which keeps the tool options behind it at theirs.
    // An empty view stands in for null so that no index shifts and `mIndicator` can be used
    // without a check.
    mHolder->ChildRemoveAt(IndexOf(kStatusIndicator));
    mIndicator = indicator ? std::move(indicator) : MakeRef<UI_SubView>();
    mHolder->ChildInsert(IndexOf(kStatusIndicator), mIndicator);
    Relayout();
}

void ToolsTab::SetToolOptionsView(intrusive_ptr<UI_SubView> const& view, float width)
{
    mHolder->ChildRemoveAt(IndexOf(kToolOptions));
    mToolOptionsWidth = width;
    if (view)
    {
        // All the other controls are present, so the end of the list is the index of the tool
        // options.
        mHolder->ChildPushBack(view);
        view->UI_Show(true);
    }
    Relayout();
}

bool ToolsTab::IsShowing_ToolOptions() const
{
    // Tells whether the view exists, not whether it is visible.
    return mHolder->ChildCount() > IndexOf(kToolOptions);
}

kivui::ui::UI_SubView* ToolsTab::GetToolsOptionsContainer() const
{
    return kivui::ui::GetChild<UI_SubView>(*mHolder, IndexOf(kToolOptions));
}

// The two forms

void ToolsTab::ConvertToBorderElement()
{
    WorkspaceBorderElement::ConvertToBorderElement();
    SetInBorder(true);
}

void ToolsTab::ConvertToRegularTab()
{
    WorkspaceBorderElement::ConvertToRegularTab();
    SetInBorder(false);
}

void ToolsTab::SetInBorder(bool inBorder)
{
    // Both flags are set before the layout, which reads this one; the container keeps its own to
    // choose its background.
    mInBorder = inBorder;
    mContainer->SetInBorder(inBorder);
    Relayout();
}

std::unique_ptr<workspace::DrawGripperFace> ToolsTab::GetGripperFaceDrawer() const
{
    return std::make_unique<ToolTabDrawGripperFace>();
}

// Layout

void ToolsTab::UI_SizeChanged(RectT<float> const& rect)
{
    // The incoming size is scaled, while the holder and the controls inside it work in unscaled
    // units.
    RectT<float> const content = GetInverseScaledRect(rect);
    mHolder->UI_SetLocalRectF(content);
    RelayoutControls(content);
    TabPanel::UI_SizeChanged(rect);
}

void ToolsTab::Relayout()
{
    RelayoutControls(GetContentRect());
    UI_Invalidate();
}

void ToolsTab::RelayoutControls(RectT<float> const& bounds)
{
    auto const place = [&](ControlIndexType control) {
        GetControl(control).UI_SetLocalRectF(GetControlRect(control, bounds));
    };
    auto const placeOrHide = [&](ControlIndexType control, bool wanted) {
        // An empty rectangle means no room, and the control is then hidden without being moved.
        bool const shown = wanted && !GetControlRect(control, bounds).IsEmpty();
        if (shown)
            place(control);
        GetControl(control).UI_Show(shown);
    };

    for (ControlIndexType const divider : {kFirstDivider, kSecondDivider})
        placeOrHide(divider, /*wanted=*/!mInBorder && IsShowing_ToolOptions());
    if (IsShowing_ToolOptions())
        place(kToolOptions);
    placeOrHide(kWorkspaceLabel, /*wanted=*/true);
    placeOrHide(kSearchBox, mWantsSearch);
    // These are only placed; their visibility is left as it was.
    for (ControlIndexType const control : {kToolsContainer, kWorkspacesPopup, kVantrelButton, kStatusIndicator})
        place(control);
    // Has to come last, since it reads the bounds that the container has just been given.
    RefreshDynamicLayout();
}

void ToolsTab::RefreshDynamicLayout()
{
    // Hidden first, because each way out that finds no place for the bar or no neighbour for the
    // separator leaves it untouched.
    GetControl(kSeparator).UI_Show(false);
    mSwitcherBar->UI_Show(mInBorder && mWantsSwitcher && PlaceSwitcherBar());
    UI_Invalidate();
}

bool ToolsTab::PlaceSwitcherBar()
{
    RectT<float> const content = GetContentRect();
    // Computed afresh instead of read from the view, whose bounds an earlier pass may have
    // trimmed.
    RectT<float> optionsRect = GetControlRect(kToolOptions, content);
    RectT<float> area = GetSwitcherArea(content, optionsRect);
    bool const trimsOptions = CustomizeWorkspaceSwitcherLayout(area);

    float const padding = mSwitcherBar->GetRecommendedPadding();
    RectT<float> const bar = area.Deflated(padding, 0);
    // Leaves before anything is moved; the caller then hides the bar.
    if (bar.width < mSwitcherBar->GetMinimumSize())
        return false;

    mSwitcherBar->UI_SetLocalRectF(bar);
    if (trimsOptions && IsShowing_ToolOptions())
    {
        // The options end where the bar's area begins, so the two do not overlap. Options without
        // children give up their whole width.
        optionsRect.SetRight(GetLastToolOption() ? area.x : optionsRect.x);
        GetControl(kToolOptions).UI_SetLocalRectF(optionsRect);
    }
    PlaceSeparator(content, bar, padding);
    return true;
}

RectT<float> ToolsTab::GetSwitcherArea(RectT<float> const& content, RectT<float> const& optionsRect) const
{
    RectT<float> area(optionsRect.x, content.y, optionsRect.width, content.height);
    // The child's bounds are relative to the options view: with options at x = 100 and a last
    // child that ends at 60, the area begins at 160.
    if (UI_Node const* const lastOption = GetLastToolOption())
        area.SetLeft(area.x + lastOption->UI_GetLocalRectF(/*inParent=*/true).Right());
    else if (!IsShowing_ToolContainer())
        area.SetLeft(mContainer->UI_GetLocalRectF(/*inParent=*/true).x);
    return area;
}

void ToolsTab::PlaceSeparator(RectT<float> const& content, RectT<float> const& bar, float padding)
{
    // A centered bar is set off from the options on its left, any other from what follows on its
    // right. With a content edge at 800 and a margin of 3, the padded bar must end before 797 to
    // get a separator.
    bool const centered = mSwitcherBar->GetAlignment() == WorkspaceSwitcherAlignment::kCenter;
    bool const hasNeighbour = centered ? GetLastToolOption() && GetControl(kToolOptions).UI_IsShown()
                                       : content.Right() - kTrailingMargin > bar.Right() + padding;
    if (!hasNeighbour)
        return;

    // The line sits in the middle of the padding, rounded down to a whole unit: a centered bar at
    // 206 with a padding of 5 gives 203.5, and the line starts at 202.
    float const middle = centered ? bar.x - padding / 2 : bar.Right() + padding / 2;
    UI_Node& separator = GetControl(kSeparator);
    separator.UI_SetLocalRectF(
        {std::floor(middle - kSwitcherSeparatorWidth / 2), bar.y, kSwitcherSeparatorWidth, bar.height});
    separator.UI_Show(true);
}

kivui::ui::UI_Node const* ToolsTab::GetLastToolOption() const
{
    // A missing view is an ordinary case here, so the result is tested for null and `GetControl`
    // is not used.
    UI_Node const* const options = mHolder->ChildGet(IndexOf(kToolOptions));
    return options && options->ChildCount() > 0 ? options->GetChildren().back().get() : nullptr;
}

// Drawing

void ToolsTab::UI_Draw(quelm::Quelm* drawing) const
{
    RectT<float> const rect = ToFloatRect(UI_GetLocalRect());
    if (!drawing->NeedsPainting(rect))
        return;

    // The background goes first, so that the panel's own drawing lies on top of it.
    DrawBackground(drawing, rect);
    TabPanel::UI_Draw(drawing);
}

void ToolsTab::DrawBackground(quelm::Quelm* drawing, RectT<float> const& rect) const
{
    if (!mInBorder)
        return drawing->FillRect(rect,
                                 GetColor(kivui::skins::core::utilities::GetContentBackgroundColorID(GetSkinSet())));

    auto const* const skin = GetSkinForControl<ToolsTab>(GetSkinSet());
    // The gradient is used only when a skin exists and has declined to draw; without a skin
    // nothing is filled.
    if (skin && !skin->DrawTabBackground(drawing, *this, rect))
        drawing->FillRect(rect, MakeBarShader(*drawing, rect, GetColor(skin->GetTabTopColorID()),
                                              GetColor(skin->GetTabBottomColorID()), GetTheme().GetBrightness()));
}

} // namespace kivworkspace::sharedui
