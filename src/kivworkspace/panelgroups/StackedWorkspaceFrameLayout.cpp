// How the stacked group places, scrolls and paints its sections.

#include <kivworkspace/panelgroups/StackedWorkspaceFrame.h>

#include <kivworkspace/panelgroups/TabPanelContainer.h>
#include <kivworkspace/panelgroups/WorkspaceFrameSkin.h>
#include <kivworkspace/panelgroups/stacked/FrameChild.h>
#include <kivworkspace/panelgroups/stacked/StackedPanelScrollArea.h>
#include <kivworkspace/panelgroups/stacked/StackedViews.h>

#include <kivui/controls/tabwell/UI_TabWell.h>

namespace kivworkspace::workspace {

namespace utilities = kivui::skins::core::utilities;

namespace {

/// How much of its predecessor shows above a section that is scrolled up into view.
constexpr int kScrollIntoViewMargin = 20;

} // namespace

// Placement runs from the scroll offset outwards: clamp it, place the sections, then fit the
// container, the empty view and the scroll area around them. With `fromScroller` set, the scroll
// area is left as it is, since the change came from there.
void StackedWorkspaceFrame::LayoutFrameChildren(bool fromScroller)
{
    RectT<int> const inner = GetFrameRect();
    int const content = GetFrameChildContainer()->GetTotalHeight();
    // The offset is zero or negative. A frame 300 high with 500 of content allows -200 to 0; with
    // 200 of content the inner `std::min` turns 100 into 0, which pins the offset at 0 and keeps
    // the lower bound from passing the upper one, as `std::clamp` requires.
    mScrollOffset = std::clamp(mScrollOffset, std::min(0, inner.height - content), 0);

    RectT<int> column = inner;
    column.width -= static_cast<int>(GetScrollArea()->GetScrollBarWidth());
    PlaceSections(column.width);

    // The container ends where the content or the frame ends, whichever comes first. In a column
    // from 0 to 300 with 200 of content, the container takes 0 to 200 and the empty view 200 to
    // 300.
    int const contentEnd = column.y + std::min(column.height, content);
    GetFrameChildContainer()->UI_SetLocalRect(kAxisY.Slice(column, column.y, contentEnd));
    GetEmptyView()->UI_SetLocalRect(kAxisY.Slice(column, contentEnd, column.Bottom()));
    GetEmptyView()->UI_Show(content <= column.height);

    if (!fromScroller)
    {
        GetScrollArea()->UI_SetLocalRect(kAxisX.Slice(inner, column.Right(), inner.Right()));
        // The range gets the full content height, not the visible part, so that the scroll bar can
        // tell how much there is to scroll.
        GetScrollArea()->SetScrollRange(ToFloatRect(RectT(column.x, column.y, column.width, content)),
                                        static_cast<float>(mScrollOffset));
    }
}

void StackedWorkspaceFrame::PlaceSections(int width)
{
    // `top` is measured from the start of the content, and the offset is added for the rectangle
    // alone. At an offset of -50 the first section lies at y -50 while `top` still counts from 0.
    int top = 0;
    for (unsigned int index = 0; index < GetTabCount(); ++index)
    {
        FrameChild& section = GetSection(index);
        int const height = section.GetSectionHeight();
        section.Place({0, mScrollOffset + top, width, height});
        top = FrameChildContainer::AddHeights(top, height);
    }
}

void StackedWorkspaceFrame::UpdateLayout()
{
    LayoutFrameChildren(/*fromScroller=*/false);
}

void StackedWorkspaceFrame::UpdateForTabContainerChanges()
{
    UpdateLayout();
}

void StackedWorkspaceFrame::FrameChildChanged(FrameChild* /*section*/)
{
    UpdateLayout();
}

void StackedWorkspaceFrame::DoneSerializing()
{
    UpdateLayout();
}

void StackedWorkspaceFrame::InvalidateView()
{
    GetFrameChildContainer()->UI_DispatchNodeChange(kivui::ui::NodeChange::kMoved);
    UI_Invalidate();
}

void StackedWorkspaceFrame::ScrollerChanged(float position)
{
    // The scroller counts down from the top in positive floats, the offset in negative whole
    // pixels: 120.7 becomes -120. Movement within the same pixel leaves the offset equal and
    // causes no layout.
    int const offset = -static_cast<int>(position);
    if (std::exchange(mScrollOffset, offset) != offset)
        LayoutFrameChildren(/*fromScroller=*/true);
}

bool StackedWorkspaceFrame::IsInView(FrameChild const& section) const
{
    // Section rectangles are relative to the container, which starts at the frame's origin, so
    // they are compared with a rectangle of the frame's size at zero. A partial overlap is enough.
    return section.UI_GetLocalRect(/*inParent=*/true).Overlaps({{}, GetFrameRect().Size()});
}

void StackedWorkspaceFrame::ScrollIntoView(FrameChild* section)
{
    if (!section || IsInView(*section))
        return;

    int const top = section->UI_GetLocalRect(/*inParent=*/true).y;
    // A section below the view, say at 500, moves the offset by -480 and lands at 20. One above,
    // at -300, moves it by 300 and lands at 0. The layout then clamps the offset, so a section
    // near the end may come to rest lower.
    mScrollOffset += (top >= kScrollIntoViewMargin ? kScrollIntoViewMargin : 0) - top;
    UpdateLayout();
}

bool StackedWorkspaceFrame::IsTabPanelVisible(TabPanel const* panel, bool* isOpen) const
{
    FrameChild const* const section = FindSection(panel);
    if (!section)
        return false;

    // `isOpen` stays unwritten when the panel has no section here. A closed section can still
    // count as visible, because its place in the view decides the result.
    if (isOpen)
        *isOpen = section->IsOpen();
    return IsInView(*section);
}

void StackedWorkspaceFrame::GetTabRect(unsigned int index, RectT<int>& rect) const
{
    // Each section has a tab well of its own, so the index picks the well and the tab in it is
    // number 0.
    rect = GetTabRectOfWell(*GetTabWell(index), 0);
}

TabPanel* StackedWorkspaceFrame::GetTabPanelFromPos(PointT<int> const& global) const
{
    // Sections scrolled partly out reach beyond the group, so a point outside it is turned down
    // before they are tested.
    if (!GetTabPanelFrameGlobalRect().Contains(global))
        return nullptr;

    for (unsigned int index = 0; index < GetTabCount(); ++index)
    {
        if (GetStackedTabIsOpen(index) && HitTestTabPanel(GetTabPanel(index), global))
            return GetTabPanel(index);
    }
    return nullptr;
}

void StackedWorkspaceFrame::SetTabMargin(float margin)
{
    for (unsigned int index = 0; index < GetTabCount(); ++index)
        SetTabMarginOfWell(*GetTabWell(index), margin);
}

void StackedWorkspaceFrame::RestoreDefaultMargin()
{
    for (unsigned int index = 0; index < GetTabCount(); ++index)
        GetTabWell(index)->RestoreDefaultMargin();
}

int StackedWorkspaceFrame::GetFirstHeaderHeight() const
{
    return GetTabCount() > 0 ? GetCurrentTabWellHeight(GetTabWell(0u)) : 0;
}

void StackedWorkspaceFrame::ConvertTabToFrameSize(PointT<int>& size) const
{
    WorkspaceFrameBase::ConvertTabToFrameSize(size);
    // The base conversion comes first, then the first section's header is added;
    // `ConvertFrameToTabSize` takes the same height off again, so the two must change together.
    size.y += GetFirstHeaderHeight();
}

void StackedWorkspaceFrame::ConvertFrameToTabSize(PointT<int>& size) const
{
    WorkspaceFrameBase::ConvertFrameToTabSize(size);
    size.y -= GetFirstHeaderHeight();
}

quelm::ColorRGBA StackedWorkspaceFrame::GetBackgroundColor() const
{
    return GetColor(utilities::GetApplicationBackgroundColorID(GetSkinSet()));
}

quelm::ColorRGBA StackedWorkspaceFrame::GetTabWellColor(bool content) const
{
    if (content)
        return GetColor(utilities::GetContentBackgroundColorID(GetSkinSet()));

    WorkspaceFrameSkin const* const skin = GetWorkspaceFrameSkin(GetSkinSet());
    return GetColor(skin ? skin->GetHandleHotColorID() : kivui::ui::ThemeColor::kNone);
}

void StackedWorkspaceFrame::DrawBorders(quelm::Quelm* drawer, bool /*plain*/) const
{
    // The caller's `plain` is ignored, so the stacked group's borders look the same whatever is
    // asked for.
    WorkspaceFrameBase::DrawBorders(drawer, /*plain=*/true);
}

void StackedWorkspaceFrame::UI_Draw(quelm::Quelm* drawer) const
{
    DrawBorders(drawer, /*plain=*/true);
    WorkspaceFrameBase::UI_Draw(drawer);
}

void StackedWorkspaceFrame::UI_GetDrawSegments(std::vector<RectT<int>>& segments) const
{
    if (GetFrameRect().IsEmpty())
        return;

    auto edges = GetBandedEdges();
    // The right and bottom edges grow to take in the scroll area and the empty view, which the
    // group paints beside its sections. A hidden empty view is left out, as the sections then fill
    // the column.
    edges[FrameZones::kRight] |= GetScrollArea()->UI_GetLocalRect(/*inParent=*/true);
    if (GetEmptyView()->UI_IsShown())
        edges[FrameZones::kBottom] |= GetEmptyView()->UI_GetLocalRect(/*inParent=*/true);
    segments.insert(segments.end(), edges.begin(), edges.end());
}

void StackedWorkspaceFrame::UI_FocusChanged(kivui::ui::FocusChangeReason reason)
{
    if (ChildCount() > 0)
    {
        for (unsigned int index = 0; index < GetTabCount(); ++index)
            GetTabWell(index)->InvalidateDueToFocusChange();
    }
    WorkspaceFrameBase::UI_FocusChanged(reason);
}

} // namespace kivworkspace::workspace
