/*
 * Computes, for given bounds, the rectangle of each control of a `ToolsTab`, and the sizes that
 * the tab snaps to. `GetControlRect` builds a short-lived `Placement`, which treats the search
 * box, dividers and border label alike in both forms and sends the rest to the tab form (rows from
 * the top) or the border form (one strip, filled from both ends). Controls that lean on each other
 * go back through `GetControlRect`, so nothing is cached and a moved control moves its neighbours.
 * A control that is not wanted or does not fit mostly gets an empty rectangle or a width of zero.
 */
#include <kivworkspace/tools/ToolsTab.h>

#include <kivui/controls/UI_StaticText.h>

namespace kivworkspace::sharedui {

using enum ToolsTab::ControlIndexType;

namespace {

using Rect = RectT<float>;

constexpr float kGap = 5;
constexpr float kLeftMargin = 3;
constexpr float kControlHeight = 20;
constexpr float kRowHeight = 25;
/// From the top of a row to its controls.
constexpr float kRowInset = 2;
constexpr float kOptionsHeight = 31;
constexpr float kDividerHeight = 2;
/// What the tools container has beyond its buttons in a border, for its skin to end it with.
constexpr float kContainerTail = 45;

/// A small control of fixed size.
struct Badge
{
    PointT<float> size;
    /// The width that it takes from its row.
    float room;
    /// From the top of its row, in an ordinary tab.
    float inset;
};
// `room` is the width plus 4 units of space. The insets put both badges on the same middle line,
// 12 below the top of the row: 2 + 20 / 2 and 4 + 16 / 2.
constexpr Badge kCloudButton{{29, 20}, 33, 2};
constexpr Badge kIndicator{{16, 16}, 20, 4};

// Moves the edges out to whole units, so that text is not clipped: 10.4 to 20.2 becomes 10 to 21.
// The right edge may thereby pass a limit that the unrounded rectangle kept.
Rect RoundOutward(Rect const& rect)
{
    return ToFloatRect(ToIntRect(rect, kivcore::geom::Rounding::kOutward));
}

} // namespace

/// Where the controls go in given bounds. One that leans on another asks the tab for that one's rectangle, so that it
/// follows when a subclass moves it.
class ToolsTab::Placement
{
public:
    Placement(ToolsTab const& tab, Rect const& bounds) : mTab(tab), mBounds(bounds) {}

    Rect Of(ControlIndexType control) const
    {
        switch (control)
        {
        case kSearchBox:
            return SearchBox();
        case kFirstDivider:
            return Divider(0);
        case kSecondDivider:
            return Divider(kDividerHeight + kOptionsHeight);
        case kBorderLabel:
            return BorderLabel();
        default:
            return mTab.mInBorder ? InBorder(control) : InTab(control);
        }
    }

private:
    /// The tools, below them their options, and below those the rest from left to right.
    Rect InTab(ControlIndexType control) const
    {
        // The label and the popup come and go together here, for either of the two wishes. In a
        // border only `mWantsPopup` counts.
        bool const choosesWorkspace = mTab.mWantsPopup || mTab.mWantsSwitcher;
        switch (control)
        {
        case kToolsContainer:
            return {0, 0, mBounds.width, kRowHeight};
        case kToolOptions:
            return HasOptions() ? Rect(kLeftMargin, Ask(kToolsContainer).Bottom() + kDividerHeight,
                                       std::max(mBounds.width, mTab.mPopupWidth), kOptionsHeight)
                                : Rect();
        case kVantrelButton:
            return mTab.mWantsCloudButton ? BadgeInTab(kCloudButton) : Rect();
        case kStatusIndicator:
            return mTab.mWantsIndicator ? BadgeInTab(kIndicator) : Rect();
        case kWorkspaceLabel:
            return choosesWorkspace ? InLastRow(LabelLeftInTab(), LabelWidth()) : Rect();
        case kWorkspacesPopup:
            return choosesWorkspace ? InLastRow(std::ceil(kLeftMargin + BadgesRoom() + LabelWidth() + kGap),
                                                std::ceil(mTab.mPopupWidth))
                                    : Rect();
        default:
            return {};
        }
    }

    /// The tools and their options from the left end, and the rest from the right end.
    Rect InBorder(ControlIndexType control) const
    {
        switch (control)
        {
        case kToolsContainer:
            return {0, 0, mTab.mCursor + kContainerTail, mBounds.height};
        case kToolOptions:
            return OptionsInBorder();
        case kVantrelButton:
            if (!mTab.mWantsCloudButton)
                return {};
            // `BadgeInBorder` takes `kLeftMargin` off again, so the margin added here cancels out.
            // With the indicator at 200 the button runs from 167 to 196, 4 short of it.
            return BadgeInBorder(kCloudButton,
                                 mTab.mWantsIndicator ? Ask(kStatusIndicator).x + kLeftMargin : BadgesRight());
        case kStatusIndicator:
            return mTab.mWantsIndicator ? BadgeInBorder(kIndicator, BadgesRight()) : Rect();
        case kWorkspaceLabel:
            // Without tool options the label stays even when space is short. With them it is the
            // first to go, as soon as `Spare` is negative.
            return mTab.mWantsPopup && LabelWidth() > 0 && (!HasOptions() || Spare() >= 0) ? Ask(kBorderLabel) : Rect();
        case kWorkspacesPopup:
            return mTab.mWantsPopup ? PopupInBorder() : Rect();
        default:
            return {};
        }
    }

    Rect SearchBox() const
    {
        constexpr float kOutOfSight = 200;

        // Without a search box the answer is a line one unit wide at the right edge, not an empty
        // rectangle, so that a control leaning on it still has a place to start from.
        if (!mTab.mWantsSearch)
            return RightEdge();

        PointT<float> const size = SearchSize();
        float const limit = mBounds.Right() - kGap;
        Rect rect = RoundOutward(mTab.mInBorder ? Rect({limit - size.x, Centered(size.y)}, size)
                                                : Rect({Ask(kWorkspacesPopup).Right() + kGap, LastRowY()}, size));
        // Only real bounds cut the box; with empty ones it keeps its recommended size. In bounds
        // 200 wide from 0, with the popup ending at 150, the box starts at 155 and is cut at 195,
        // which leaves it 40 wide. Once it is narrower than high it is moved 200 to the right
        // instead of being shown as a sliver.
        if (!mBounds.IsEmpty() && rect.Right() > limit)
        {
            rect.SetRight(limit);
            if (rect.height > rect.width)
                rect.x += kOutOfSight;
        }
        // The box needs a gap on both sides within what the tools and options leave. Its width of
        // zero is what `SearchLeft` recognises, so that the neighbours move up to the right edge.
        if (mTab.mInBorder && rect.width + 2 * kGap > Room())
            rect.width = 0;
        return rect;
    }

    // The offset counts from the bottom of the tools. In an ordinary tab with options the first
    // divider covers 25 to 27, the options 27 to 58 and the second divider 58 to 60; the last row
    // begins at 61. A change to one of these heights must be carried through to `LastRowTop`.
    Rect Divider(float belowTools) const
    {
        constexpr float kShorterThanTab = 2;

        if (!HasOptions())
            return {};
        return {kGap, Ask(kToolsContainer).Bottom() + belowTools, mBounds.width - kShorterThanTab, kDividerHeight};
    }

    // As an ordinary tab

    float LastRowTop() const
    {
        constexpr float kOptionsRowHeight = 36;
        return kRowHeight + (HasOptions() ? kOptionsRowHeight : 0);
    }

    float LastRowY() const { return LastRowTop() + kRowInset; }
    Rect InLastRow(float x, float width) const { return {x, LastRowY(), width, kControlHeight}; }
    Rect BadgeInTab(Badge const& badge) const { return {{kLeftMargin, LastRowTop() + badge.inset}, badge.size}; }

    float LabelLeftInTab() const
    {
        if (!mTab.mWantsIndicator && !mTab.mWantsCloudButton)
            return kLeftMargin;
        return Ask(mTab.mWantsIndicator ? kStatusIndicator : kVantrelButton).Right() + kRowInset;
    }

    // In a border

    float Centered(float height) const { return std::ceil((mBounds.height - height) / 2) + 1; }
    Rect RightEdge() const { return {mBounds.Right() - 1, mBounds.y, 1, mBounds.height}; }

    /// What the tools and their options leave.
    float Room() const { return mBounds.width - Ask(kToolsContainer).width - mTab.mToolOptionsWidth; }

    /// What is left of that after the search box, and the popup with its label.
    float Spare() const
    {
        // The badges are not counted here. A negative result is meaningful: it squeezes the popup
        // and takes the width of the badges.
        return Room() - SearchRoom() - (mTab.mWantsPopup ? mTab.mPopupWidth + kGap + LabelWidth() : 0);
    }

    /// A search box that has been squeezed away leaves its place to its neighbours.
    float SearchLeft() const
    {
        Rect const search = Ask(kSearchBox);
        return search.IsEmpty() ? RightEdge().x : search.x;
    }

    float SqueezedPopupWidth() const { return Room() - kGap - SearchSize().x; }

    Rect PopupInBorder() const
    {
        float const width = Spare() >= 0 ? mTab.mPopupWidth : std::max(SqueezedPopupWidth(), 0.0f);
        return {std::ceil(SearchLeft() - kGap - width), Centered(kControlHeight), std::ceil(width), kControlHeight};
    }

    // Counts with the full width of the popup even when that is squeezed, and gives a place even
    // when the label is hidden, because the badges line up on it. With the search box at 400, a
    // popup of 100 and a label of 60, the label runs from 230 to 290 and the popup from 295 to
    // 395.
    Rect BorderLabel() const
    {
        float const right = SearchLeft() - kGap - mTab.mPopupWidth - kGap;
        return RoundOutward({right - LabelWidth(), Centered(kControlHeight), LabelWidth(), kControlHeight});
    }

    float BadgesRight() const
    {
        if (mTab.mWantsPopup)
            return Ask(kBorderLabel).x;
        return mTab.mWantsSearch ? SearchLeft() : mBounds.width;
    }

    // A badge that does not fit loses its width but keeps its position, so the cloud button can
    // still lean on a hidden indicator. With 25 to spare the indicator stays and the cloud button
    // goes.
    Rect BadgeInBorder(Badge const& badge, float right) const
    {
        return {right - badge.room - kLeftMargin, Centered(badge.size.y), badge.room <= Spare() ? badge.size.x : 0,
                badge.size.y};
    }

    Rect OptionsInBorder() const
    {
        float const popupRoom =
            mTab.mWantsPopup ? std::min(mTab.mPopupWidth, SqueezedPopupWidth()) + LabelWidth() + 3 * kGap : 0;
        Rect const tools = Ask(kToolsContainer);
        // The options stretch over whatever the others leave, but are never narrower than their
        // own width. With bounds of 800, tools ending at 245, a search box of 120 and neither
        // popup nor badges, 432 is free.
        float const free = mBounds.width - tools.Right() - kLeftMargin - BadgesRoom() - popupRoom - SearchRoom();
        return {tools.Right(), tools.y, std::max(mTab.mToolOptionsWidth, free), tools.height};
    }

    // For both forms

    Rect Ask(ControlIndexType control) const { return mTab.GetControlRect(control, mBounds); }
    bool HasOptions() const { return mTab.IsShowing_ToolOptions(); }
    float LabelWidth() const { return mTab.GetWSPopupStaticSize(); }
    static PointT<float> SearchSize() { return kivui::controls::UI_SearchBox::GetRecommendedSize(); }
    float SearchRoom() const { return mTab.mWantsSearch ? SearchSize().x : 0; }

    float BadgesRoom() const
    {
        return (mTab.mWantsCloudButton ? kCloudButton.room : 0) + (mTab.mWantsIndicator ? kIndicator.room : 0);
    }

    ToolsTab const& mTab;
    Rect const mBounds;
};

// The controls ask for each other through this method, so an override must not make one depend on
// another that already leans on it, or the calls would never end. In a border the order is tools,
// search box, label, indicator, cloud button.
RectT<float> ToolsTab::GetControlRect(ControlIndexType control, RectT<float> const& bounds) const
{
    return Placement(*this, bounds).Of(control);
}

// Rounded up, so that the text fits its rectangle. The label must exist before any placement is
// asked for.
float ToolsTab::GetWSPopupStaticSize() const
{
    return std::ceil(mLabel->GetTextWidth());
}

void ToolsTab::DoGetSnapSizes(std::vector<PointT<int>>& sizes) const
{
    constexpr float kBorderWidthAfterTools = 235;
    constexpr float kLastRowMargins = 23;
    constexpr float kOptionsRowHeight = 35;

    auto const add = [&sizes](float width, float height) {
        sizes.emplace_back(static_cast<int>(std::floor(width)), static_cast<int>(std::floor(height)));
    };

    float const toolsHeight = mToolSize.y + kRowInset;
    if (mInBorder)
        return add(mCursor + kBorderWidthAfterTools, toolsHeight);

    // The width must hold the longer of the tool row and the last row. With a cursor of 150, a
    // label of 60 and a popup of 120, the last row wins with 203.
    float width = std::max(mCursor, GetWSPopupStaticSize() + kLastRowMargins + mPopupWidth);
    if (IsShowing_SearchBox())
        width += kivui::controls::UI_SearchBox::GetRecommendedSize().x - kGap;

    // All the rows, and then one fewer each time.
    float const upperRowsHeight = toolsHeight + (IsShowing_ToolOptions() ? kOptionsRowHeight : 0);
    // With tools 23 high and options showing, the heights are 85, 60 and 25; without options they
    // are 50 and 25.
    add(width, upperRowsHeight + kRowHeight);
    if (IsShowing_ToolOptions())
        add(width, upperRowsHeight);
    add(width, toolsHeight);
}

} // namespace kivworkspace::sharedui
