// The static elements of a window: single panels along its sides or over its centre, outside the tree.

#include <kivworkspace/workspace/TopLevelWindow.h>

#include <kivworkspace/layout/LayoutManagerV1.h>
#include <kivworkspace/panelgroups/TablessWorkspaceFrame.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/Workspace.h>
#include <kivworkspace/workspace/WorkspaceBorderElement.h>

#include <kivcore/utility/ScopeExit.h>

namespace kivworkspace::workspace {

using namespace kivui::ui;

namespace {

// A null frame, a null host and a host of another kind all come out as null, so callers need just
// one test.
TablessWorkspaceFrame* HostOf(Frame* frame)
{
    return frame ? dynamic_cast<TablessWorkspaceFrame*>(frame->GetHostInterface()) : nullptr;
}

} // namespace

intrusive_ptr<TablessWorkspaceFrame> TopLevelWindow::CreateTablessFrame(RectT<int> const& rect, DPISelectionType dpi)
{
    return kivcore::utility::MakeRef<TablessWorkspaceFrame>(this, rect, dpi);
}

// Which bar sits where is looked up in the layout manager, not kept in the window. Once the
// manager is gone the answer is null, so lookups still work on a closed window.
TablessWorkspaceFrame* TopLevelWindow::GetBorderFrame(InsertionType place) const
{
    return mLayoutManager ? HostOf(mLayoutManager->GetStaticBorderFrame(place)) : nullptr;
}

TablessWorkspaceFrame* TopLevelWindow::GetStaticTablessFrame() const
{
    return mLayoutManager ? HostOf(mLayoutManager->GetStaticTablessFrame()) : nullptr;
}

TablessWorkspaceFrame* TopLevelWindow::GetStaticFrame(InsertionType place) const
{
    return place == InsertionType::kCentre ? GetStaticTablessFrame() : GetBorderFrame(place);
}

// True as soon as a bar holds the place, whereas `GetStaticElement` also answers null for a bar
// without a panel.
bool TopLevelWindow::HasStaticElement(InsertionType place) const
{
    return GetStaticFrame(place) != nullptr;
}

TabPanel* TopLevelWindow::GetStaticElement(InsertionType place) const
{
    TablessWorkspaceFrame const* frame = GetStaticFrame(place);
    return frame ? frame->GetTab() : nullptr;
}

TabPanel* TopLevelWindow::SetStaticElement(std::string const& tabType, InsertionType place, bool relayout)
{
    auto const frame = CreateTablessFrame(UI_GetLocalRect(), DPISelectionType::kFollowUIScale);
    // The new bar is a child now, but the layout manager learns of it only in `PlaceStaticFrame`.
    // Until a panel has been made, the element already at the place is not touched.
    ChildPushBack(frame);
    // Runs after the return value has been read, and takes a bar that got no panel out of the
    // children again.
    kivcore::utility::ScopeExit const removeIfEmpty([&] {
        if (!frame->GetTab())
            ChildRemove(frame.get());
    });

    frame->AddTab(tabType);
    if (frame->GetTab())
        PlaceStaticFrame(*frame, place, relayout);
    return frame->GetTab();
}

void TopLevelWindow::SetStaticElement(intrusive_ptr<TabPanel> const& panel, InsertionType place, bool relayout)
{
    // Going on with the panel that is already there would put it in a second bar, and then remove
    // the first.
    if (!panel || panel == GetStaticElement(place))
        return;

    auto const frame = CreateTablessFrame(UI_GetLocalRect(), DPISelectionType::kFollowUIScale);
    ChildPushBack(frame);
    frame->AddTab(panel);
    PlaceStaticFrame(*frame, place, relayout);
}

// The old bar goes before the new one is registered, since a lookup by place would otherwise find
// the new one. It goes without a layout, because the registration at the end does that when
// `relayout` asks for it.
void TopLevelWindow::PlaceStaticFrame(TablessWorkspaceFrame& frame, InsertionType place, bool relayout)
{
    // A touch window stacks any number of bars on a side.
    if (!IsTouchTopLevelWindow())
        RemoveStaticElement(place, /*relayout=*/false);

    frame.UI_Show(true);
    RectT<int> const area = UI_GetLocalRect();
    if (place == InsertionType::kCentre)
        return mLayoutManager->SetStaticTablessFrame(frame.GetLMFrame(), area, relayout);

    // A panel that is no border element still gets its place, but its bar is not resizable.
    auto* element = dynamic_cast<WorkspaceBorderElement*>(frame.GetTab());
    if (element)
    {
        element->ConvertToBorderElement();
        element->SetBorderElementPosition(place);
    }
    // Set ahead of the bar, so that a layout made by the next call finds the right flag. Setting
    // it every time also replaces what the previous bar on this side left behind.
    mLayoutManager->SetStaticBorderFrameResizable(place, element && element->IsResizeable());
    mLayoutManager->SetStaticBorderFrame(frame.GetLMFrame(), area, place, relayout);
}

void TopLevelWindow::RemoveStaticElement(InsertionType place, bool relayout)
{
    if (TablessWorkspaceFrame* const frame = GetStaticFrame(place))
        RemoveStaticFrame(*frame, relayout);
}

void TopLevelWindow::RemoveStaticFrame(TablessWorkspaceFrame& frame, bool relayout)
{
    // The window may hold the last references to the bar, so this one keeps `frame` valid to the
    // end of the method.
    intrusive_ptr<TablessWorkspaceFrame> const held(&frame);
    UnregisterStaticFrame(frame, relayout);
    ChildRemove(&frame);
    UI_Invalidate();
}

void TopLevelWindow::UnregisterStaticFrame(TablessWorkspaceFrame& frame, bool relayout)
{
    RectT<int> const area = UI_GetLocalRect();

    // The touch layout lets a bar go when it is named, the classic one when its place is emptied.
    mLayoutManager->RemoveStaticBorderFrame(frame.GetLMFrame(), area, relayout);
    // The bar is sought by identity, so the caller need not know its side.
    for (InsertionType const side :
         {InsertionType::kTop, InsertionType::kLeft, InsertionType::kBottom, InsertionType::kRight})
    {
        if (GetBorderFrame(side) == &frame)
            mLayoutManager->SetStaticBorderFrame(nullptr, area, side, relayout);
    }
    if (GetStaticTablessFrame() == &frame)
        mLayoutManager->SetStaticTablessFrame(nullptr, area, relayout);
}

// With a top bar 30 high and a left bar 40 wide, the area starts at (40, 30). If the classic
// layout uses the left place as a second top bar, also 40 high, it starts at (0, 70).
RectT<int> TopLevelWindow::GetFreeArea() const
{
    auto const sizeAt = [this](InsertionType side) {
        TablessWorkspaceFrame const* bar = GetBorderFrame(side);
        return bar ? bar->UI_GetLocalRect().Size() : PointT<int>();
    };
    auto const* classic = dynamic_cast<LayoutManagerV1 const*>(mLayoutManager.get());

    RectT<int> area = UI_GetLocalRect();
    area.SetTop(area.y + sizeAt(InsertionType::kTop).y);
    if (classic && classic->GetEnableLeftStaticBorderAsSecondTopFrame())
        area.SetTop(area.y + sizeAt(InsertionType::kLeft).y);
    else
        area.SetLeft(area.x + sizeAt(InsertionType::kLeft).x);
    area.height -= sizeAt(InsertionType::kBottom).y;
    area.width -= sizeAt(InsertionType::kRight).x;
    return area;
}

} // namespace kivworkspace::workspace
