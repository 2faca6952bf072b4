/*
 * Lets a tab follow the pointer inside its well and changes the tab order on the way.
 * `TriggerReordering` starts an input capture, whose moves go to `DragTabTo` until the release, or
 * until the pointer strays and the drag is handed to the owner as `kDragTab`.
 */
#include <kivui/controls/tabwell/UI_TabWell.h>

#include <kivui/ui/Captures.h>
#include <kivui/ui/UI_NodeManager.h>

namespace kivui::controls {

using ui::MouseEvent;
using ui::UI_NodeManager;

namespace {

/// How far the pointer may stray above or below the well before the tab comes out of it.
constexpr float kStrayTolerance = 6;

} // namespace

/// Slides one tab along its well with the pointer.
class UI_TabWell::ReorderCapture : public ui::InputCapture
{
public:
    // Without a recorded grab point the tab is held by its middle.
    ReorderCapture(UI_TabWell* well, MouseEvent const& press, UI_TabItem* tab, PointT<int> const& dragStart,
                   ClaimTest claimed)
        : InputCapture(well, press),
          mWell(*well),
          mTab(tab),
          mDragStart(dragStart),
          mClaimed(std::move(claimed)),
          mGrabOffset(tab->mGrabOffset.value_or(tab->UI_GetLocalRectF().width / 2))
    {}

    void Begin() override
    {
        // The last child is painted over the tabs that it passes.
        mWell.ChildMove(mTab->UI_GetIndex(), mWell.ChildCount() - 1);
        mTab->mSliding = true;
    }

    void End() override
    {
        mTab->mSliding = false;
        mTab->mGrabOffset.reset();
        mWell.ScrollFrontmostToView();
    }

    bool DoMouseEvent(MouseEvent const& event) override
    {
        // Looked up for each event, since the tab's index changes as it slides and the tab may
        // have been removed.
        int const index = mWell.IndexOf(mTab.get());
        if (event.IsRelease() || index == kNoTab)
        {
            UI_NodeManager::Get().EndInputCapture();
        }
        else if (event.IsAction(MouseEvent::Action::kMove) && HoldsTab(event))
        {
            Follow(event.GetPosition());
        }
        else if (event.IsAction(MouseEvent::Action::kMove))
        {
            // The capture ends before the report, so that the owner can start its own drag from
            // within that call.
            UI_NodeManager::Get().EndInputCapture();
            mWell.Report(TabItemAction::kDragTab, index, RectT<int>(mDragStart, {}));
        }
        return true;
    }

    void Follow(PointT<float> const& pointer) { mWell.DragTabTo(*mTab, pointer.x - mGrabOffset); }

private:
    bool HoldsTab(MouseEvent const& event) const
    {
        // The negative inset enlarges the rectangle: a well 24 high accepts the pointer from -6 to
        // 30.
        RectT<float> const bounds = mWell.UI_GetLocalRectF().Deflated(0, -kStrayTolerance);
        return bounds.Contains(event.GetPosition()) && !(mClaimed && mClaimed(ToIntPoint(event.GetGlobalPosition())));
    }

    UI_TabWell& mWell;
    intrusive_ptr<UI_TabItem> mTab;
    PointT<int> mDragStart;
    ClaimTest mClaimed;
    float mGrabOffset;
};

void UI_TabWell::TriggerReordering(unsigned int index, PointT<int> const& globalPoint, PointT<int> const& dragStart,
                                   ClaimTest claimed)
{
    UI_TabItem* const tab = GetTabItem(index);
    if (!tab || !mReorderable)
        return;

    PointT<float> const global = ToFloatPoint(globalPoint);
    MouseEvent const press(MouseEvent::Action::kPress, UI_GlobalToLocalF(global), global);
    auto const capture = MakeRef<ReorderCapture>(this, press, tab, dragStart, std::move(claimed));
    UI_NodeManager::Get().BeginInputCapture(capture);
    // Places the tab at once instead of waiting for the next move.
    capture->Follow(press.GetPosition());
}

/// The tab takes a neighbour's place once its edge has passed that neighbour's middle.
void UI_TabWell::DragTabTo(UI_TabItem& tab, float left)
{
    auto const slot = [this](int index) { return mTabs[index]->UI_GetLocalRectF(/*inParent=*/true); };

    // Puts the tabs back in their slots, the dragged one too, so that the tests below compare
    // resting positions.
    UpdateTabView();
    int const from = IndexOf(&tab);
    if (from < mFirstVisible || from > mLastVisible)
        return;

    // With tabs 100 wide at 0 and 100, dragging the first to 60 puts its right edge at 160, past
    // the middle at 150, so `to` becomes 1.
    int to = from;
    while (to < mLastVisible && left + slot(from).width > slot(to + 1).Center().x)
        ++to;
    // `to <= from` keeps this loop from undoing a step to the right. A tab 100 wide at 0, dragged
    // to 25, passes the middle, 120, of a neighbour 40 wide, yet 25 is still left of its own
    // middle, 50.
    while (to > mFirstVisible && to <= from && left < slot(to - 1).Center().x)
        --to;

    if (to != from)
    {
        MoveTab(from, to);
        if (mMovedCallback && !mMovedCallback->empty())
            (*mMovedCallback)(from, to);
    }

    // Looked up again, since the move and the callback may have changed the order or the visible
    // range.
    int const index = IndexOf(&tab);
    if (index < mFirstVisible || index > mLastVisible)
        return;
    RectT<float> rect = slot(index);
    rect.x = std::max(GetMargin(), std::min(std::round(left), slot(mLastVisible).Right() - rect.width));
    tab.UI_SetLocalRectF(rect);
}

} // namespace kivui::controls
