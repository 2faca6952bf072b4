/*
 * Sizes, draws and hit-tests one tab, and turns mouse events on it into actions that the well
 * hands to its callback. Measure stores widths taken from the skin and the font; the well calls it
 * when a tab is added or edited and when the skin set or theme changes, and the layout relies on
 * those stored numbers. GetMarkRect alone places the marks, so drawing, hit-testing and the room
 * left for the text agree. A press is first matched against the marks and counts for the tab's
 * body if it hits none.
 */
#include <kivui/controls/tabwell/UI_TabItem.h>

#include <kivui/controls/tabwell/TabWellSkins.h>
#include <kivui/controls/tabwell/UI_TabWell.h>
#include <kivui/utility/DrawUtils.h>

namespace kivui::controls {

using skins::core::ColorRole;
using skins::core::ControlState;
using skins::core::GetSkinForControl;
using skins::core::utilities::GetRoleColor;
using ui::MouseEvent;
using Mark = UI_TabItem::Mark;

namespace {

// The order is the layout. GetMarkRect adds up widths from the right edge in this order, and
// GetTextRect takes the last mark that has a rectangle for the leftmost one.
constexpr Mark kMarksFromTheRight[] = {Mark::kMenu, Mark::kClose, Mark::kMultiPane, Mark::kLock};
constexpr float kMarkSize = 16;
constexpr float kMarkRadius = 3;
constexpr float kGapBeforeMarks = 3;
constexpr float kGapAfterMarks = 3;
constexpr float kGapBeforeLabel = 6;
constexpr float kSwatchSize = 8;
constexpr float kGapAfterSwatch = 6;
/// A narrowed tab drops marks rather than leave its name less room than this.
constexpr float kMinTextWidth = 20;

} // namespace

// Nothing is measured here. The well calls Measure after it has made the tab its child.
UI_TabItem::UI_TabItem(UI_TabWell* well, Content content) : mWell(well), mContent(std::move(content))
{
    UI_SetNodeID("UI_TabItem");
}

void UI_TabItem::SetIsFrontmost(bool frontmost)
{
    if (std::exchange(mFrontmost, frontmost) != frontmost)
        UI_Invalidate();
}

bool UI_TabItem::GetIsLastVisible() const
{
    // If no tab is visible, the index finds no tab, GetTabItem answers null and the result is
    // false.
    return mWell && mWell->GetTabItem(mWell->mLastVisible) == this;
}

void UI_TabItem::Measure()
{
    auto const* const skin = GetSkinForControl<UI_TabItem>(GetSkinSet());
    quelm::FontP const font = GetTheme().GetFont();
    mMetrics.padding = skin ? skin->GetPadding() : 0;
    mMetrics.showMultiPane = skin && skin->ShowMultiPaneControl();
    // Rounded up, plus one unit of slack: a name 41.3 wide is kept as 43. A label 20.5 wide is
    // kept as 21 + 1 + 6 = 28, because its width includes the gap before it.
    mMetrics.nameWidth = std::ceil(font->MeasureWidth(mContent.name)) + 1;
    mMetrics.labelWidth =
        mContent.label.empty() ? 0 : std::ceil(font->MeasureWidth(mContent.label)) + 1 + kGapBeforeLabel;
    UpdateToolTip();
}

float UI_TabItem::GetMeasuredWidth() const
{
    // Counts the marks the tab has, not those shown now, so the width stays the same when the menu
    // mark appears under the pointer or with the front tab. With padding 10, a name of 43, no
    // swatch or label and two marks, the width is 10 + 43 + (3 + 32 + 3) = 91; without marks it is
    // 10 + 43 + 10 = 63.
    auto const marks = std::ranges::count_if(kMarksFromTheRight, [this](Mark mark) { return HasMark(mark); });
    float const trailing =
        marks == 0 ? mMetrics.padding : kGapBeforeMarks + static_cast<float>(marks) * kMarkSize + kGapAfterMarks;
    return GetTextLeft() + mMetrics.nameWidth + mMetrics.labelWidth + trailing;
}

float UI_TabItem::GetTextLeft() const
{
    return mMetrics.padding + (mContent.color.alpha > 0 ? kSwatchSize + kGapAfterSwatch : 0);
}

bool UI_TabItem::IsTabless() const
{
    return mWell && mWell->ShouldDisplayTabless();
}

void UI_TabItem::UI_SizeChanged(RectT<float> const& /*rect*/)
{
    UpdateToolTip();
}

void UI_TabItem::UpdateToolTip()
{
    // The text goes into the tool tip when it can't be read in full on the tab. A tabless well
    // draws just a grip, so there the tip is set at any width.
    bool const cutOff = IsTabless() || UI_GetLocalRectF().width < GetMeasuredWidth();
    if (cutOff)
        UI_SetToolTip(mContent.label.empty() ? mContent.name : mContent.name + u' ' + mContent.label);
    else if (!UI_GetToolTip().empty())
        UI_SetToolTip({});
}

bool UI_TabItem::HasMark(Mark mark) const
{
    switch (mark)
    {
    case Mark::kLock:
        return mContent.lockable;
    case Mark::kMultiPane:
        return mContent.multiPane && mMetrics.showMultiPane;
    case Mark::kClose:
        return mContent.canClose && mContent.showCloseControl;
    case Mark::kMenu:
        return mContent.hasMenu;
    }
    return false;
}

bool UI_TabItem::IsMarkShown(Mark mark) const
{
    // The other marks stay visible; the menu mark shows on the front tab, or under the pointer
    // unless it is kept for the front tab.
    return mark != Mark::kMenu || mFrontmost || (UI_IsMouseOver() && !mContent.menuOnActiveOnly);
}

RectT<float> UI_TabItem::GetMarkRect(Mark mark) const
{
    if (!HasMark(mark) || IsTabless())
        return {};

    RectT<float> const bounds = UI_GetLocalRectF();
    // In a tab of 100 by 28 with a menu and a close mark, the menu mark starts at 100 - 3 - 16 =
    // 81 and the close mark at 65, both at y = 6. Marks the tab lacks take no room.
    float left = bounds.width - kGapAfterMarks;
    for (Mark const other : kMarksFromTheRight)
    {
        left -= HasMark(other) ? kMarkSize : 0;
        if (other == mark)
            break;
    }
    // A mark must leave the text 20 units, or the whole name if that is shorter. Positions only
    // move left along the list, so once one mark is dropped for lack of room, those after it are
    // dropped too. With the text at 10 and a tab 60 wide, the menu mark at 41 stays and the close
    // mark at 25 goes.
    if (left < GetTextLeft() + std::min(kMinTextWidth, mMetrics.nameWidth))
        return {};
    return {left, std::floor((bounds.height - kMarkSize) / 2), kMarkSize, kMarkSize};
}

std::optional<Mark> UI_TabItem::FindMark(PointT<float> const& point) const
{
    for (Mark const mark : kMarksFromTheRight)
    {
        if (IsMarkShown(mark) && GetMarkRect(mark).Contains(point))
            return mark;
    }
    return std::nullopt;
}

RectT<float> UI_TabItem::GetTextRect() const
{
    RectT<float> rect = UI_GetLocalRectF();
    float right = rect.width - kGapAfterMarks;
    for (Mark const mark : kMarksFromTheRight)
    {
        // A menu mark that is hidden for now still has its rectangle, so the text doesn't shift
        // when the pointer enters the tab.
        if (RectT<float> const markRect = GetMarkRect(mark); !markRect.IsEmpty())
            right = markRect.x - kGapBeforeMarks;
    }
    return RectT<float>::FromEdges(GetTextLeft(), 0, right, rect.height);
}

RectT<int> UI_TabItem::GetGlobalGripperRect() const
{
    RectT<float> rect = UI_GetLocalRectF();
    // The grip ends after the name and leaves out the label and the marks. A tabless well's tab
    // can be held anywhere.
    if (!IsTabless())
        rect.width = std::min(rect.width, GetTextLeft() + mMetrics.nameWidth + mMetrics.padding);
    return ToIntRect(UI_LocalToGlobalF(rect), kivcore::geom::Rounding::kNearest);
}

void UI_TabItem::UI_Draw(quelm::Quelm* drawing) const
{
    auto const* const skin = GetSkinForControl<UI_TabItem>(GetSkinSet());
    auto const* const wellSkin = GetSkinForControl<UI_TabWell>(GetSkinSet());
    if (!skin || !wellSkin || !mWell)
        return;

    TabDrawParameters parameters = mWell->GetDrawParameters(drawing, *this);
    if (IsTabless())
        return wellSkin->DrawGrip(parameters);

    if (mSliding)
    {
        wellSkin->DrawBackground(parameters);
        parameters.state.Set(ControlState::kHot);
    }
    // The well's parameters hold focus, disabled and hover. Being in front is known to the tab,
    // and must be added before the skin draws the shape and picks colours from the state.
    parameters.state.Set(ControlState::kDown, mFrontmost);
    skin->DrawTab(parameters);

    quelm::ColorRGBA const color = skin->GetTextColor(*this, parameters.state);
    quelm::ColorRGBA const dim = parameters.GetColor(ColorRole::kDimText);
    DrawText(*drawing, color);
    DrawMark(*drawing, Mark::kLock, mContent.locked ? "TabLocked" : "TabUnlocked",
             mContent.locked ? parameters.GetColor(ColorRole::kAccentText) : dim);
    DrawMark(*drawing, Mark::kMultiPane, "TabMultiPane", dim);
    DrawMark(*drawing, Mark::kClose, "TabClose", dim);
    IconData const menu = skin->GetTabMenuImageData(*this, parameters.state);
    DrawMark(*drawing, Mark::kMenu, menu.name, menu.tint);
}

void UI_TabItem::DrawText(quelm::Quelm& drawing, quelm::ColorRGBA const& color) const
{
    RectT<float> rect = GetTextRect();
    if (mContent.color.alpha > 0)
    {
        // Drawn before the check for an empty text rectangle, so a tab too narrow for text still
        // shows its colour.
        RectT<float> const swatch(mMetrics.padding, std::floor((rect.height - kSwatchSize) / 2), kSwatchSize,
                                  kSwatchSize);
        drawing.FillRoundedRect(swatch, kSwatchSize / 2, mContent.color);
    }
    if (rect.IsEmpty())
        return;

    quelm::FontP const font = GetTheme().GetFont();
    drawing.DrawText(mContent.name, rect, *font, color);
    // The label starts after the measured name, so a narrow tab loses its label before its name.
    rect.SetLeft(rect.x + mMetrics.nameWidth + kGapBeforeLabel);
    if (!mContent.label.empty() && !rect.IsEmpty())
        drawing.DrawText(mContent.label, rect, *font, GetRoleColor(*this, ColorRole::kDimText));
}

void UI_TabItem::DrawMark(quelm::Quelm& drawing, Mark mark, std::string const& icon, quelm::ColorRGBA const& tint) const
{
    RectT<float> const rect = GetMarkRect(mark);
    if (rect.IsEmpty() || !IsMarkShown(mark))
        return;

    bool const hot = mHotMark == mark;
    if (hot)
        drawing.FillRoundedRect(rect, kMarkRadius, GetRoleColor(*this, ColorRole::kControlHot));
    utils::DrawIcon(&drawing, icon, rect, hot ? GetRoleColor(*this, ColorRole::kStrongText) : tint);
}

void UI_TabItem::SetHotMark(std::optional<Mark> mark)
{
    if (std::exchange(mHotMark, mark) != mark)
        UI_Invalidate();
}

void UI_TabItem::UI_MouseOverChanged()
{
    if (!UI_IsMouseOver())
        mHotMark.reset();
    // Redrawn even if no mark was hot, because the menu mark and the tab's hover look depend on
    // the pointer too.
    UI_Invalidate();
}

bool UI_TabItem::UI_DoMouseEvent(UI_Node* /*target*/, MouseEvent const& event)
{
    if (event.IsAction(MouseEvent::Action::kMove))
        SetHotMark(FindMark(event.GetPosition()));
    else if (event.IsPress())
        DoPress(event);
    else if (event.IsRelease())
        DoRelease(event);
    else if (event.IsPress(ui::MouseButton::kSecondary))
        Report(TabItemAction::kContextMenu, RectT<int>(ToIntPoint(event.GetGlobalPosition()), {}));
    else
        return false;
    return true;
}

/// Marks that open a menu act at the press, as menus do; the others wait for the release.
void UI_TabItem::DoPress(MouseEvent const& event)
{
    mPressedMark = FindMark(event.GetPosition());
    if (mPressedMark == Mark::kMenu || mPressedMark == Mark::kMultiPane)
    {
        // Clearing the pressed mark here keeps the release that follows from acting a second time.
        bool const menu = std::exchange(mPressedMark, std::nullopt) == Mark::kMenu;
        // The tab is asked to the front first, so that the menu opens for a tab that has been
        // selected.
        if (!mFrontmost)
            Report(TabItemAction::kSelect);
        Report(menu ? TabItemAction::kMenu : TabItemAction::kMultiPane, UI_GetGlobalRect());
    }
    else if (!mPressedMark && event.GetClickCount() > 1 && mFrontmost)
    {
        // A further click on a tab that is not in front takes the branch below and counts as a
        // plain press.
        Report(TabItemAction::kDoubleClick);
    }
    else if (!mPressedMark)
    {
        mGrabOffset = event.GetPosition().x;
        Report(TabItemAction::kPress, RectT<int>(ToIntPoint(event.GetGlobalPosition()), {}));
    }
}

void UI_TabItem::DoRelease(MouseEvent const& event)
{
    // The release must hit the mark that was pressed, so moving off it cancels. DoPress clears the
    // menu and multi-pane marks, which leaves close and lock here.
    std::optional<Mark> const pressed = std::exchange(mPressedMark, std::nullopt);
    if (pressed && pressed == FindMark(event.GetPosition()))
        Report(pressed == Mark::kClose ? TabItemAction::kClose : TabItemAction::kToggleLock);
}

void UI_TabItem::Report(TabItemAction action, std::optional<RectT<int>> const& rect)
{
    // The index is looked up for each report, because an earlier callback may have moved or
    // removed tabs. A tab that is no longer in the well reports nothing.
    if (int const index = mWell ? mWell->IndexOf(this) : UI_TabWell::kNoTab; index != UI_TabWell::kNoTab)
        mWell->Report(action, index, rect);
}

} // namespace kivui::controls
