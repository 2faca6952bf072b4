/*
 * Keeps a row of tabs with at most one in front, shows an unbroken run of them from mFirstVisible
 * on, and reports what the user does through one callback. Measure stores the sizes that depend on
 * skin and font, and must come before a layout that uses them. Changes to the tabs or the options
 * end in UpdateTabView, mostly by way of ScrollFrontmostToView, which first moves the run so that
 * the front tab is in it. UpdateTabView places the tabs, then gives the room left to the flyout
 * and the overflow popup. Indexes shift as tabs come and go, so code that spans a callback holds
 * on to the tabs themselves.
 */
#include <kivui/controls/tabwell/UI_TabWell.h>

#include <kivui/controls/tabwell/TabWellSkins.h>
#include <kivui/controls/tabwell/UI_TabWellOverflowPopup.h>

#include <stdexcept>

namespace kivui::controls {

using skins::core::ControlState;
using skins::core::GetSkinForControl;
using ui::MouseEvent;

namespace {

constexpr int kTabWellMinHeight = 28;
/// A tab is never narrowed further, unless it is the only one in sight.
constexpr float kMinTabWidth = 56;
/// Widths that went through a scale and back may be off by this much.
constexpr float kFitTolerance = 0.01f;
/// A touchpad scrolls by one tab for every so many pixels.
constexpr float kScrollPerTab = 40;

// Shared by all wells and read when the wheel turns, so a change needs no new layout.
TabWellPanValue gPanningState = TabWellPanValue::kPanningOn;

void RequireIndexBelow(std::size_t index, std::size_t limit)
{
    // A negative index turns into a huge one here and is refused as well.
    if (index >= limit)
        throw std::out_of_range("The tab well has no tab " + std::to_string(index) + ".");
}

void Place(ui::UI_Node& node, RectT<float> const& rect, bool show)
{
    // A hidden node keeps its old rectangle, so callers may pass a meaningless one along with show
    // = false. A node about to appear gets its rectangle first and is not shown at its old place.
    if (show && node.UI_GetLocalRectF(/*inParent=*/true) != rect)
        node.UI_SetLocalRectF(rect);
    if (show != node.UI_IsShown())
        node.UI_Show(show);
}

} // namespace

int GetTabWellMinHeight()
{
    return kTabWellMinHeight;
}

UI_TabWell::UI_TabWell(TabItemActionCallback actionCallback, bool draggable)
    : mActionCallback(std::move(actionCallback)), mDraggable(draggable)
{
    ConstructionGuard const guard(*this);
    UI_SetNodeID("UI_TabWell");

    mFlyout = MakeRef<UI_TabWellFlyout>(this);
    // The popup asks for its entries through the first function. A picked entry is the tab's index
    // and is reported as a press without a rectangle.
    mOverflowPopup = MakeRef<UI_TabWellOverflowPopup>([this] { PopulateOverflowPopup(); },
                                                      [this](int entry) { Report(TabItemAction::kPress, entry); });
    ChildPushBack(mFlyout);
    ChildPushBack(mOverflowPopup);
    // Needs the popup to exist, since Measure updates its skin too.
    Measure();

    ui::InstallThemeChangedFunction(ConnectSlot(mThemeChangedSlot, [this] {
        Measure();
        ScrollFrontmostToView();
    }));
}

UI_TabWell::~UI_TabWell() = default;

void UI_TabWell::AddTab(unsigned int index, std::u16string const& name, bool canClose, bool hasMenu, bool allowTabless,
                        std::u16string const& label)
{
    // One past the last tab is allowed and appends.
    RequireIndexBelow(index, mTabs.size() + 1);

    UI_TabItem::Content content;
    content.name = name;
    content.label = label;
    content.canClose = canClose;
    content.hasMenu = hasMenu;
    content.allowTabless = allowTabless;

    auto const tab = MakeRef<UI_TabItem>(this, std::move(content));
    mTabs.insert(mTabs.begin() + index, tab);
    // The same tab stays in front: with tab 1 in front, inserting at 1 makes it 2, while inserting
    // at 2 leaves it at 1.
    if (mFront >= static_cast<int>(index))
        ++mFront;
    ChildPushBack(tab);
    // The popup's entries hold tab indexes, which the insertion may have shifted.
    // PopulateOverflowPopup fills it anew.
    mOverflowPopup->DeleteAllItems();
    tab->Measure();
    ScrollFrontmostToView();
}

void UI_TabWell::RemoveTab(unsigned int index)
{
    RequireIndexBelow(index, mTabs.size());

    // Keeps the tab alive until it has also been removed as a child.
    intrusive_ptr<UI_TabItem> const tab = mTabs[index];
    mTabs.erase(mTabs.begin() + index);
    // No neighbour takes over when the front tab goes, and nothing is reported; the owner has to
    // choose the next one.
    if (mFront == static_cast<int>(index))
        mFront = kNoTab;
    else if (mFront > static_cast<int>(index))
        --mFront;
    ChildRemove(tab.get());
    mOverflowPopup->DeleteAllItems();
    ScrollFrontmostToView();
}

void UI_TabWell::MoveTab(unsigned int from, unsigned int to, bool scrollFrontToView)
{
    RequireIndexBelow(std::max(from, to), mTabs.size());

    // Found again by its pointer after the move, which covers moves across it in both directions.
    // If no tab was in front, the null pointer matches no tab and the result is again kNoTab.
    UI_TabItem const* const front = GetTabItem(mFront);
    intrusive_ptr<UI_TabItem> const tab = mTabs[from];
    mTabs.erase(mTabs.begin() + from);
    // The target counts with the tab already taken out: moving 0 to 2 in A B C D gives B C A D.
    mTabs.insert(mTabs.begin() + to, tab);
    mFront = IndexOf(front);
    mOverflowPopup->DeleteAllItems();

    if (scrollFrontToView)
        ScrollFrontmostToView();
    else
        UpdateTabView();
}

UI_TabItem* UI_TabWell::GetTabItem(unsigned int index) const
{
    // A negative index wraps to a huge one and gives null, so callers can test a neighbour such as
    // mFront - 1 without checking the range first.
    return index < mTabs.size() ? mTabs[index].get() : nullptr;
}

int UI_TabWell::IndexOf(UI_TabItem const* tab) const
{
    auto const found = std::find(mTabs.begin(), mTabs.end(), tab);
    return found == mTabs.end() ? kNoTab : static_cast<int>(found - mTabs.begin());
}

template <typename Field>
void UI_TabWell::Edit(unsigned int index, Field UI_TabItem::Content::*field, Field const& value)
{
    RequireIndexBelow(index, mTabs.size());

    UI_TabItem& tab = *mTabs[index];
    // An unchanged value stops here and costs no measuring or layout.
    if (tab.mContent.*field == value)
        return;
    tab.mContent.*field = value;
    tab.Measure();
    ScrollFrontmostToView();
}

void UI_TabWell::UpdateTabName(unsigned int index, std::u16string const& name)
{
    Edit(index, &UI_TabItem::Content::name, name);
}

void UI_TabWell::UpdateTabLabel(unsigned int index, std::u16string const& label)
{
    Edit(index, &UI_TabItem::Content::label, label);
}

void UI_TabWell::UpdateTabColor(unsigned int index, quelm::ColorRGBA const& color)
{
    // A colour can change the width too: one with alpha above 0 brings a swatch, which takes 8 + 6
    // = 14 units.
    Edit(index, &UI_TabItem::Content::color, color);
}

void UI_TabWell::SetCanClose(unsigned int index, bool canClose)
{
    Edit(index, &UI_TabItem::Content::canClose, canClose);
}

void UI_TabWell::SetShowCloseControl(unsigned int index, bool show)
{
    Edit(index, &UI_TabItem::Content::showCloseControl, show);
}

void UI_TabWell::SetLockable(unsigned int index, bool lockable)
{
    Edit(index, &UI_TabItem::Content::lockable, lockable);
}

void UI_TabWell::SetLocked(unsigned int index, bool locked)
{
    Edit(index, &UI_TabItem::Content::locked, locked);
}

void UI_TabWell::SetMultitab(unsigned int index, bool multiPane)
{
    Edit(index, &UI_TabItem::Content::multiPane, multiPane);
}

void UI_TabWell::SetShowTabMenuOnActiveOnly(unsigned int index, bool activeOnly)
{
    Edit(index, &UI_TabItem::Content::menuOnActiveOnly, activeOnly);
}

void UI_TabWell::SetFrontmostAndBroadcast(int index, bool broadcast, bool scrollToView)
{
    if (index != kNoTab)
        RequireIndexBelow(index, mTabs.size());
    // Choosing the front tab again reports nothing, even with broadcast set.
    if (index == mFront)
        return;

    // The callbacks below may remove these tabs or release the well, so all three are held until
    // the end.
    auto const self = HoldNode(this);
    intrusive_ptr<UI_TabItem> const previous = GetTabItem(mFront);
    intrusive_ptr<UI_TabItem> const next = GetTabItem(index);
    // Set before any report, so a callback that asks for the front tab, or sets another, works
    // from the new state.
    mFront = index;
    if (previous)
        previous->SetIsFrontmost(false);
    if (next)
        next->SetIsFrontmost(true);
    if (scrollToView)
        ScrollFrontmostToView();

    if (broadcast && previous)
        previous->Report(TabItemAction::kLeftFront);
    // The callback may have chosen yet another tab.
    if (broadcast && next && next == GetTabItem(mFront))
        next->Report(TabItemAction::kBecameFront);
}

bool UI_TabWell::ShouldDisplayTabless() const
{
    return mTabs.size() == 1 && mTabs.front()->GetContent().allowTabless;
}

TabWellForm UI_TabWell::GetForm() const
{
    // Tabless wins over the single wide tab if both apply.
    if (ShouldDisplayTabless())
        return mVertical ? TabWellForm::kTablessVertical : TabWellForm::kTabless;
    return mSingleWideTab && mTabs.size() == 1 ? TabWellForm::kSingleWideTab : TabWellForm::kTabs;
}

bool UI_TabWell::SetTabWellIsVertical(bool vertical)
{
    if (std::exchange(mVertical, vertical) == vertical)
        return false;
    // Both tabless forms give the tab the whole well, so a redraw is enough.
    UI_Invalidate();
    return true;
}

void UI_TabWell::SetSingleWideTab(bool singleWide)
{
    mSingleWideTab = singleWide;
    UpdateTabView();
}

void UI_TabWell::SetIsDraggable(bool draggable)
{
    mDraggable = draggable;
    UpdateTabView();
}

void UI_TabWell::SetCropTabs(bool crop, bool updateNow)
{
    // With cropping on, a tab that doesn't fit is hidden instead of narrowed, unless it is the
    // first in sight.
    mCropTabs = crop;
    UpdateTabView();
    if (updateNow)
        UI_UpdateNow();
}

void UI_TabWell::SetOverflowFrontmostIfClipped(bool overflow)
{
    // When set, the row no longer follows the front tab; the popup's button is highlighted while
    // that tab is out of sight.
    mOverflowFrontmostIfClipped = overflow;
    ScrollFrontmostToView();
}

TabWellPanValue UI_TabWell::GetTabWellPanningState()
{
    return gPanningState;
}

void UI_TabWell::SetTabWellPanningState(TabWellPanValue state)
{
    gPanningState = state;
}

int UI_TabWell::GetTabWellHeight(int /*length*/) const
{
    auto const* const skin = GetSkinForControl<UI_TabWell>(GetSkinSet());
    if (!skin)
        return kTabWellMinHeight;
    return ShouldDisplayTabless() ? skin->GetTablessHeight() : skin->GetTabWellHeight();
}

void UI_TabWell::SetTabMargin(float margin)
{
    mMargin = margin;
    ScrollFrontmostToView();
}

void UI_TabWell::RestoreDefaultMargin()
{
    // Tests whether a margin was set, not its value, so a margin of 0 is undone as well.
    if (std::exchange(mMargin, std::nullopt))
        ScrollFrontmostToView();
}

float UI_TabWell::GetMeasuredSize() const
{
    float size = GetMargin() + GetFrameDragMinWidth();
    for (auto const& tab : mTabs)
        size += tab->GetMeasuredWidth() + GetTabSpacing();
    // There is one gap fewer than there are tabs. With margin 4, grip room 20, spacing 2 and tabs
    // of 91 and 63, the sum 4 + 20 + 93 + 65 = 182 becomes 180.
    return mTabs.empty() ? size : size - GetTabSpacing();
}

float UI_TabWell::GetMinimumSize() const
{
    return GetMargin() + kMinTabWidth + GetFrameDragMinWidth() + GetOverflowWidth();
}

/// Everything that depends on the skins and the font is kept, so that a resize only adds numbers.
void UI_TabWell::Measure()
{
    // Remembered so that UI_SkinSetUpdated can skip the work when the set is still the same.
    // Without a skin for the well, the earlier metrics stay.
    mMeasuredSkinSet = GetSkinSet();
    if (auto const* const skin = GetSkinForControl<UI_TabWell>(mMeasuredSkinSet))
        mMetrics = {skin->GetMargin(), skin->GetTabSpacing(), skin->GetOverflowWidth(), skin->GetFrameDragMinWidth()};
    for (auto const& tab : mTabs)
        tab->Measure();
    mOverflowPopup->UpdateSkin();
}

void UI_TabWell::UI_SkinSetUpdated()
{
    if (GetSkinSet() == mMeasuredSkinSet)
        return;
    Measure();
    ScrollFrontmostToView();
}

void UI_TabWell::UI_SizeChanged(RectT<float> const& /*rect*/)
{
    ScrollFrontmostToView();
}

bool UI_TabWell::IsOverflowPopupShown() const
{
    // The measured size leaves out the popup's own width, so the answer doesn't depend on whether
    // the popup is shown. A lone tab is narrowed instead.
    return mTabs.size() > 1 && GetMeasuredSize() > UI_GetLocalRectF().width + kFitTolerance;
}

float UI_TabWell::GetCropWidth() const
{
    return GetFrameDragMinWidth() + (IsOverflowPopupShown() ? GetOverflowWidth() : 0);
}

float UI_TabWell::GetRoomForTabs() const
{
    return std::max(0.0f, UI_GetLocalRectF().width - GetMargin() - GetCropWidth());
}

bool UI_TabWell::IsPanDisabled() const
{
    return gPanningState == TabWellPanValue::kPanningOff;
}

int UI_TabWell::FindFirstTabBefore(int last, float room) const
{
    // Answers the lowest index from which the tabs up to `last` fit into the room. With widths 60,
    // 80 and 70, spacing 2, room 160 and last = 2, the sum goes 70, 152, 214 and the answer is 1.
    // The last tab counts even if it is too wide by itself, so the result is never above `last`,
    // which must be a valid index.
    int first = last;
    float used = mTabs[last]->GetMeasuredWidth();
    while (first > 0 && (used += GetTabSpacing() + mTabs[first - 1]->GetMeasuredWidth()) <= room + kFitTolerance)
        --first;
    return first;
}

void UI_TabWell::ScrollFrontmostToView()
{
    // Scrolls no further than needed. If the front tab is 2 and the run may start at 1 at the
    // earliest, a first tab of 0 becomes 1, one of 5 becomes 2, and 1 stays.
    bool const follow = FrontmostIsValid() && !mOverflowFrontmostIfClipped;
    ScrollTabWell(follow ? std::clamp(mFirstVisible, FindFirstTabBefore(mFront, GetRoomForTabs()), mFront)
                         : mFirstVisible);
}

void UI_TabWell::ScrollTabWell(int firstTab)
{
    // May be out of range, as when the wheel goes past either end; the layout brings it back.
    mFirstVisible = firstTab;
    UpdateTabView();
}

void UI_TabWell::UpdateTabView()
{
    RectT<float> const bounds = UI_GetLocalRectF();
    bool const asTabs = GetForm() == TabWellForm::kTabs;
    bool const overflow = asTabs && IsOverflowPopupShown();
    float const overflowLeft = bounds.width - (overflow ? GetOverflowWidth() : 0);

    float tabsRight = bounds.width;
    if (asTabs)
    {
        tabsRight = PlaceTabs();
    }
    else
    {
        mFirstVisible = mLastVisible = 0;
        // There is a tab to place, since the forms other than kTabs need exactly one.
        Place(*mTabs.front(), bounds, /*show=*/true);
    }

    // The flyout fills the gap between the last visible tab and the popup. Other forms leave no
    // gap, so it is hidden there.
    Place(*mFlyout, RectT<float>::FromEdges(tabsRight, 0, overflowLeft, bounds.height),
          mDraggable && overflowLeft > tabsRight);
    Place(*mOverflowPopup, RectT<float>::FromEdges(overflowLeft, 0, bounds.width, bounds.height), overflow);
    // Must follow PlaceTabs, which decides whether the front tab is shown.
    mOverflowPopup->GetButton()->SetHighlighted(mOverflowFrontmostIfClipped && FrontmostIsValid() &&
                                                !mTabs[mFront]->UI_IsShown());
    UI_Invalidate();
}

/// Answers where the last visible tab ends.
float UI_TabWell::PlaceTabs()
{
    int const count = static_cast<int>(mTabs.size());
    float const room = GetRoomForTabs();
    float const height = UI_GetLocalRectF().height;
    float const end = GetMargin() + room;
    // The upper limit is the first tab of the run that ends with the last tab, so scrolling
    // doesn't leave room free that earlier tabs could fill, and a well that grows brings them
    // back.
    mFirstVisible = count == 0 ? 0 : std::clamp(mFirstVisible, 0, FindFirstTabBefore(count - 1, room));
    mLastVisible = kNoTab;

    float left = GetMargin();
    float right = left;
    for (int i = 0; i < count; ++i)
    {
        float const wanted = mTabs[i]->GetMeasuredWidth();
        bool const fits = left + wanted <= end + kFitTolerance;
        // The run ends at the first tab that doesn't show. A narrower one further on stays hidden
        // even if it would fit, or the visible tabs would skip one.
        bool const continuesRun = i > mFirstVisible && mLastVisible == i - 1;
        // With the row ending at 154 and the next tab starting at 86, 68 units are left. A tab 90
        // wide is then shown 68 wide, as that is at least 56, but hidden when cropping. The first
        // visible tab is shown however little room there is.
        bool const show = i == mFirstVisible || (continuesRun && (fits || (!mCropTabs && end - left >= kMinTabWidth)));
        float const width = fits ? wanted : end - left;
        Place(*mTabs[i], {left, 0, width, height}, show);
        if (show)
        {
            mLastVisible = i;
            right = left + width;
            left = right + GetTabSpacing();
        }
    }
    return right;
}

void UI_TabWell::PopulateOverflowPopup()
{
    mOverflowPopup->DeleteAllItems();
    // The index goes in as the entry's value and comes back from a pick as the tab to report.
    for (int i = 0; i < static_cast<int>(mTabs.size()); ++i)
        mOverflowPopup->AddItem(mTabs[i]->GetText(), i, /*checked=*/i == mFront);
}

TabDrawParameters UI_TabWell::GetDrawParameters(quelm::Quelm* drawing, UI_Node const& part) const
{
    UI_Node const* const group = UI_GetParentNode();
    skins::core::ControlStateFlags state;
    state.Set(ControlState::kFocused, group && group->UI_HasKeyboardFocus());
    state.Set(ControlState::kDisabled, part.UI_IsDisabled());
    // Hover is left out for the well itself and set just for its parts.
    state.Set(ControlState::kHot, &part != this && part.UI_IsMouseOver());
    return {drawing, *this, GetSkinSet(), part.UI_GetLocalRectF(), state, GetForm()};
}

void UI_TabWell::UI_Draw(quelm::Quelm* drawing) const
{
    // Drawn first, so that what the base class draws lands on top.
    if (auto const* const skin = GetSkinForControl<UI_TabWell>(GetSkinSet()))
        skin->DrawBackground(GetDrawParameters(drawing, *this));
    UI_SubView::UI_Draw(drawing);
}

bool UI_TabWell::UI_DoMouseEvent(UI_Node* /*target*/, MouseEvent const& event)
{
    if (!event.IsWheelOrScroll() || !mHandleScrollWheel)
        return false;
    DoWheel(event);
    return true;
}

void UI_TabWell::DoWheel(MouseEvent const& event)
{
    PointT<float> const amount = event.GetScrollAmount();
    // The stronger axis counts, so a sideways swipe works as well as the wheel. Touchpad amounts
    // add up: three scrolls of 15 reach 45 and move by one tab, and the 5 beyond 40 are dropped.
    mWheelRemainder += std::abs(amount.x) > std::abs(amount.y) ? amount.x : amount.y;
    bool const enough = event.IsAction(MouseEvent::Action::kWheel) || std::abs(mWheelRemainder) >= kScrollPerTab;
    if (!enough || mWheelRemainder == 0)
        return;

    int const step = std::exchange(mWheelRemainder, 0.0f) > 0 ? -1 : 1;
    // Panning moves the row and leaves the front tab alone. With panning off, a neighbour is
    // merely asked for, and the callback decides; past either end there is no tab and nothing is
    // reported.
    if (!IsPanDisabled())
        ScrollTabWell(mFirstVisible + step);
    else if (FrontmostIsValid() && GetTabItem(mFront + step))
        Report(step < 0 ? TabItemAction::kSelectPrevious : TabItemAction::kSelectNext, mFront + step);
}

void UI_TabWell::Report(TabItemAction action, int index, std::optional<RectT<int>> const& rect)
{
    if (!mActionCallback || mActionCallback->empty())
        return;

    // The callback may let go of the well, or empty itself.
    auto const self = HoldNode(this);
    auto const callback = *mActionCallback;
    // The rectangle is passed by pointer and is valid only during the call; null means that the
    // action has none.
    callback(action, static_cast<unsigned int>(index), rect ? &*rect : nullptr);
}

} // namespace kivui::controls
