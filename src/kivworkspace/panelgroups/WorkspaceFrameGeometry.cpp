// Where the tabbed group puts its tab well and its panels, and what lies at a point or beside it.

#include <kivworkspace/panelgroups/WorkspaceFrame.h>

#include <kivworkspace/panelgroups/TabPanelContainer.h>
#include <kivworkspace/panelgroups/WorkspaceFrameSkin.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>

#include <kivui/controls/UI_ScrollBar.h>
#include <kivui/controls/tabwell/UI_TabWell.h>

namespace kivworkspace::workspace {

using kivcore::geom::Rounding;
using kivcore::geom::RoundToInt;
using kivui::controls::UI_TabWell;

namespace {

// Rounds toward negative infinity, so a negative amount grows in size: 15 at a scale of 1.5 gives
// 22, while -15 gives -23.
int ScaleDown(int amount, float scale)
{
    return static_cast<int>(std::floor(static_cast<float>(amount) * scale));
}

// A fraction of a pixel becomes a whole one, so that a scaled tab well is not cut short: 25 at
// 1.25 is 31.25 and gives 32.
int ScaleUp(int amount, float scale)
{
    return static_cast<int>(std::ceil(static_cast<float>(amount) * scale));
}

/// The side of a splitter's bar on which one of its children lies.
DropType SideOfChild(Splitter const& splitter, bool second)
{
    // A vertical splitter has its children side by side, any other has them one above the other.
    if (splitter.IsVertical())
        return second ? DropType::kRight : DropType::kLeft;
    return second ? DropType::kBottom : DropType::kTop;
}

} // namespace

int WorkspaceFrame::TabPanelInset()
{
    // The band must hold the stroke around the frontmost tab, so its width is that stroke's, in
    // whole pixels and without any scale applied. The sections of a stack use the same inset.
    return RoundToInt(UI_TabWell::GetFrontmostFocusedStrokeSize());
}

void WorkspaceFrame::SetSizeAndPos(FrameZones const& zones)
{
    Placement const placement = Place(zones);
    // A group that only moved keeps its inner layout and just needs painting again, as its parts
    // are placed relative to the group.
    if (placement.zonesChanged)
        UpdateLayout();
    if (placement.zonesChanged || placement.moved)
        InvalidateView();
}

void WorkspaceFrame::UpdateLayout()
{
    UI_TabWell& well = *GetTabWell();
    // Without tabs the well keeps its direction, since the call after && is then not made. The
    // result decides below whether the panels hear of a new direction.
    bool const turned = GetTabCount() > 0 && well.SetTabWellIsVertical(GetTabPosition() == TabPosition::kLeft);
    if (well.UI_GetMatrix() != GetScaleMatrix())
        well.UI_SetMatrix(GetScaleMatrix());
    well.UI_SetLocalRect(GetTabWellRect());

    // Kept as the rectangle last applied. AddTab and UpdateForTabContainerChanges compare against
    // it to see whether a new layout is due, so it must not be set without placing the container
    // too.
    mTabPanelRect = GetTabPanelRect();
    GetTabPanelContainer()->UI_SetLocalRect(mTabPanelRect);
    for (intrusive_ptr<TabPanel> const& panel : GetTabPanels())
    {
        // Panels are placed inside the container, so they get its size but an origin of zero: a
        // container of 396 by 268 at (2, 30) gives each panel {0, 0, 396, 268}.
        panel->UI_SetLocalRect({{}, mTabPanelRect.Size()});
        if (turned)
            panel->NotifyOrientationChanged(well.GetTabWellIsVertical());
    }
}

void WorkspaceFrame::UpdateForTabContainerChanges()
{
    // A change to a tab can make the well thicker or thinner, which moves the panel area. If that
    // area comes out the same, nothing has to be laid out.
    if (GetTabPanelRect() == mTabPanelRect)
        return;

    UpdateLayout();
    UI_Invalidate();
}

TabPosition WorkspaceFrame::GetTabPosition() const
{
    RectT<int> const inner = GetFrameRect();
    // The well goes to the left only if the frame is wider than high and the well would show no
    // tabs. At 800 by 600 a tabless well lies left; at 600 by 600 it lies on top.
    return inner.width > inner.height && GetTabWell()->ShouldDisplayTabless() ? TabPosition::kLeft : TabPosition::kTop;
}

Axis WorkspaceFrame::GetTabWellAxis() const
{
    // The axis along which the well's thickness is measured and along which well and panel follow
    // each other, not the one along which the tabs run.
    return GetTabPosition() == TabPosition::kTop ? kAxisY : kAxisX;
}

int WorkspaceFrame::GetCurrentTabWellHeight(UI_TabWell const* well) const
{
    if (!well)
        return 0;

    float const scale = GetScaleMatrix().scale.y;
    WorkspaceFrameSkin const* const skin = GetWorkspaceFrameSkin();
    // Without a skin the well itself names its height. With one, tabless comes before small: a
    // small stack that shows no tabs gets the tabless height.
    if (!skin)
        return ScaleUp(well->GetTabWellHeight(0), scale);
    if (well->ShouldDisplayTabless())
        return ScaleUp(skin->GetTablessTabWellHeight(), scale);
    return ScaleUp(IsStackedSmall() ? skin->GetSmallTabWellHeight() : skin->GetNormalTabWellHeight(), scale);
}

RectT<int> WorkspaceFrame::FrameRectToTabWellRect(RectT<int> const& rect) const
{
    UI_TabWell const* const well = GetTabWell();
    Axis const axis = GetTabWellAxis();
    float const scale = axis.Of(GetScaleMatrix().scale);

    // The well expects its length in unscaled pixels: a frame 900 wide at a scale of 1.5 passes
    // 600. Only a well on top takes its thickness from the skin; one on the left is always asked
    // itself.
    int const unscaledLength = static_cast<int>(static_cast<float>(axis.Across().Extent(rect)) / scale);
    int const thickness = axis == kAxisY && GetWorkspaceFrameSkin()
                              ? GetCurrentTabWellHeight(well)
                              : ScaleUp(well->GetTabWellHeight(unscaledLength), scale);
    return axis.Slice(rect, axis.Start(rect), axis.Start(rect) + thickness);
}

RectT<int> WorkspaceFrame::FrameRectToTabPanelRect(RectT<int> const& rect) const
{
    Axis const axis = GetTabWellAxis();
    RectT<int> const banded = rect.Deflated(TabPanelInset(), TabPanelInset());
    // The band stays on three sides, while on the fourth the panel begins where the well ends. For
    // a frame of 400 by 300 at the origin, an inset of 2 and a well 30 high on top, the panel runs
    // from 2 to 398 across and from 30 to 298 down.
    return axis.Slice(banded, axis.End(FrameRectToTabWellRect(rect)), axis.End(banded));
}

RectT<int> WorkspaceFrame::GetTabPanelRect() const
{
    return FrameRectToTabPanelRect(GetFrameRect());
}

RectT<int> WorkspaceFrame::GetTabPanelFrameGlobalRect() const
{
    return UI_LocalToGlobal(GetTabPanelRect());
}

RectT<int> WorkspaceFrame::GetFrameLocalRect() const
{
    return UI_GetLocalRect(/*inParent=*/true);
}

RectT<int> WorkspaceFrame::GetTabWellRect() const
{
    return FrameRectToTabWellRect(GetFrameRect());
}

RectT<int> WorkspaceFrame::GetTabWellGlobalRect() const
{
    return UI_LocalToGlobal(GetTabWellRect());
}

RectT<int> WorkspaceFrame::GetGlobalDragBounds() const
{
    return GetTabWellGlobalRect();
}

void WorkspaceFrame::SetTabMargin(float margin)
{
    SetTabMarginOfWell(*GetTabWell(), margin);
}

void WorkspaceFrame::SetTabMarginOfWell(UI_TabWell& well, float margin)
{
    auto parentToWell = well.UI_GetSelfToParentMatrix();
    parentToWell.Invert();
    // The margin arrives in the coordinates of the well's parent and is carried into the well's
    // own by the inverted matrix. With a scale of 2 and a translation of 10, a margin of 50
    // becomes 50 * 0.5 - 5 = 20.
    well.SetTabMargin(margin * parentToWell.scale.x + parentToWell.translation.x);
}

void WorkspaceFrame::RestoreDefaultMargin()
{
    GetTabWell()->RestoreDefaultMargin();
}

void WorkspaceFrame::ConvertTabToFrameSize(PointT<int>& size) const
{
    WorkspaceFrameBase::ConvertTabToFrameSize(size);
    // The well takes room along one axis only: height when it is on top, width when it is on the
    // left. ConvertFrameToTabSize takes off the same amount.
    GetTabWellAxis().Of(size) += GetCurrentTabWellHeight(GetTabWell());
}

void WorkspaceFrame::ConvertFrameToTabSize(PointT<int>& size) const
{
    WorkspaceFrameBase::ConvertFrameToTabSize(size);
    GetTabWellAxis().Of(size) -= GetCurrentTabWellHeight(GetTabWell());
}

void WorkspaceFrame::ConvertTabToFrameSizeIgnoreScrollbar(PointT<int>& size) const
{
    ConvertTabToFrameSize(size);
    // The direction runs against the conversion above on purpose: the scroll bar's height is taken
    // off again from the frame size, and ConvertFrameToTabSizeIgnoreScrollbar adds it back.
    ConvertFrameSize(size, GetTabScrollbarHeight(), ConvertDirection::kFrameToTab);
}

void WorkspaceFrame::ConvertFrameToTabSizeIgnoreScrollbar(PointT<int>& size) const
{
    ConvertFrameToTabSize(size);
    ConvertFrameSize(size, GetTabScrollbarHeight(), ConvertDirection::kTabToFrame);
}

int WorkspaceFrame::GetTabScrollbarHeight() const
{
    UI_TabWell const* const well = GetTabWell();
    return well ? well->GetTabScrollbarHeight(0) : 0;
}

void WorkspaceFrame::ConvertFrameSize(PointT<int>& size, int amount, ConvertDirection direction) const
{
    Axis const axis = GetTabWellAxis();
    // The sign is applied before scaling, so the two directions can differ by a pixel when the
    // scaled amount is not whole.
    axis.Of(size) +=
        ScaleDown(direction == ConvertDirection::kTabToFrame ? amount : -amount, axis.Of(GetScaleMatrix().scale));
}

PointT<int> WorkspaceFrame::GetMinimumSize() const
{
    PointT<float> const scale = GetScaleMatrix().scale;
    PointT<int> size(ScaleDown(GetWorkspace()->GetTabMinWidth(), scale.x),
                     ScaleDown(kivui::controls::GetTabWellMinHeight(), scale.y));
    // Calls the base conversion and not this class's own, because the height is already that of a
    // tab well; the override would add the well a second time.
    WorkspaceFrameBase::ConvertTabToFrameSize(size);
    return size;
}

void WorkspaceFrame::GetSnapSizes(std::vector<PointT<int>>& sizes) const
{
    TabPanel const* const front = GetFrontTabPanel();
    if (!front)
        return;

    // A stack's scroll bar takes width beside the panels, so the frame has to be that much wider
    // for the panel to reach its snap size.
    int const scrollBarWidth =
        IsStacked() ? RoundToInt(kivui::controls::UI_ScrollBar::GetDefaultSize() * front->UI_GetScaleMatrix().scale.x)
                    : 0;

    std::vector<PointT<int>> panelSizes;
    front->GetSnapSizes(panelSizes);
    for (PointT<int> const& panelSize : panelSizes)
    {
        PointT<int> frameSize = panelSize;
        ConvertTabToFrameSize(frameSize);
        // Zero means no preference and has to stay zero. The test is on the panel's size, since
        // the conversion has already turned a height of 0 into, say, 30 for the well.
        sizes.emplace_back(panelSize.x != 0 ? frameSize.x + scrollBarWidth : 0, panelSize.y != 0 ? frameSize.y : 0);
    }
}

void WorkspaceFrame::GetTabRect(unsigned int index, RectT<int>& rect) const
{
    rect = GetTabRectOfWell(*GetTabWell(), index);
}

RectT<int> WorkspaceFrame::GetTabRectOfWell(UI_TabWell const& well, unsigned int index) const
{
    UI_Node const* const tab = well.GetTabItem(index);
    if (!tab)
        return {};
    // Goes through global coordinates because the tab sits deeper in the tree, under the well's
    // own matrix. Rounding outward keeps the whole tab inside the result.
    return ToIntRect(UI_GlobalToLocalF(tab->UI_LocalToGlobalF(tab->UI_GetLocalRectF())), Rounding::kOutward);
}

std::vector<RectT<int>> WorkspaceFrame::GetTabRects() const
{
    // One entry for each panel, in tab order. An index for which the well has no item keeps an
    // empty rectangle, so later indexes do not shift.
    std::vector<RectT<int>> rects(GetTabCount());
    for (unsigned int index = 0; index < rects.size(); ++index)
        GetTabRect(index, rects[index]);
    return rects;
}

bool WorkspaceFrame::GetTabIndexFromPos(PointT<int> const& global, unsigned int* index) const
{
    return GetTabInsertIndexFromPos(global, index);
}

bool WorkspaceFrame::GetTabInsertIndexFromPos(PointT<int> const& global, unsigned int* index,
                                              std::vector<RectT<int>> const* rects) const
{
    // Positions outside the well are refused before any tab is looked at. The index is written
    // only when the result is true.
    if (!GetTabWellGlobalRect().Contains(global))
        return false;

    std::vector<RectT<int>> const tabs = rects ? *rects : GetTabRects();
    PointT<int> const point = UI_GlobalToLocal(global);
    // Rectangles handed in by the caller may be more or fewer than the present tabs, so both
    // counts limit the search.
    for (unsigned int tab = 0; tab < GetTabCount() && tab < tabs.size(); ++tab)
    {
        if (tabs[tab].Contains(point))
        {
            *index = tab;
            return true;
        }
    }
    return false;
}

TabPanel* WorkspaceFrame::GetTabPanelFromPos(PointT<int> const& global) const
{
    TabPanel* const front = GetFrontTabPanel();
    return HitTestTabPanel(front, global) ? front : nullptr;
}

bool WorkspaceFrame::HitTestTabPanel(TabPanel const* panel, PointT<int> const& global)
{
    // A closed panel has no group and a hidden group still has rectangles, so both are ruled out
    // before the position is compared.
    return panel && panel->GetFrame() && panel->GetFrame()->IsFrameShown() &&
           panel->UI_GetGlobalRect().Contains(global);
}

WorkspaceFrame* WorkspaceFrame::GetNearestVisibleSibling(DropZone::DropType& side)
{
    side = DropType::kNone;
    Splitter* const parent = GetLMFrame()->GetParent();
    if (!parent || !GetTopLevelWindow())
        return nullptr;

    Frame const* const found = RecurseFindFirstVisibleFrame(parent, parent->GetLeftOrTop() == GetLMFrame(), side);
    if (!found)
        return nullptr;

    bool const topOrLeft = side == DropType::kTop || side == DropType::kLeft;
    unsigned int count = 0;
    if (auto* const subtree = dynamic_cast<Splitter*>(parent->GetChild(topOrLeft ? Side::kSecond : Side::kFirst)))
        RecurseCountVisibleFrames(subtree, count);
    // With several visible frames in that subtree no single one is the neighbour, so the result is
    // null. The search has written the side by then, so a null result can come with a side other
    // than kNone.
    return count > 1 ? nullptr : GetTopLevelWindow()->GetFrameFromLMFrame(found);
}

Frame* WorkspaceFrame::RecurseFindFirstVisibleFrame(Splitter* splitter, bool fromFirst, DropZone::DropType& side) const
{
    Side const near = fromFirst ? Side::kFirst : Side::kSecond;
    // Both direct children are tried before either subtree is entered, so a frame lying directly
    // in this splitter wins over a deeper one. Within each round the near child goes first.
    for (Side const child : {near, Opposite(near)})
    {
        if (Frame* const found = AsOtherVisibleFrame(splitter->GetChild(child)))
        {
            side = SideOfChild(*splitter, /*second=*/fromFirst);
            return found;
        }
    }

    for (Side const child : {near, Opposite(near)})
    {
        auto* const subtree = dynamic_cast<Splitter*>(splitter->GetChild(child));
        if (Frame* const found = subtree ? RecurseFindFirstVisibleFrame(subtree, fromFirst, side) : nullptr)
        {
            side = SideOfChild(*subtree, /*second=*/child == Side::kFirst);
            return found;
        }
    }
    return nullptr;
}

void WorkspaceFrame::RecurseCountVisibleFrames(Splitter* splitter, unsigned int& count) const
{
    ForEachElement<Frame>(splitter, [&](Frame& frame) {
        if (AsOtherVisibleFrame(&frame))
            ++count;
    });
}

Frame* WorkspaceFrame::AsOtherVisibleFrame(LayoutManagerElement* element) const
{
    // Null for an empty place, for a nested splitter, for this group's own frame and for a hidden
    // one, so callers can pass any child as it is.
    auto* const frame = dynamic_cast<Frame*>(element);
    return frame && frame != GetLMFrame() && frame->IsFrameShown() ? frame : nullptr;
}

} // namespace kivworkspace::workspace
