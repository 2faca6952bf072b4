/*
 * Checks where a ToolsTab puts its controls, both as a strip in a window border and as an ordinary
 * tab made of rows, and how it paints with a skin that draws no background. The fixture adds three
 * buttons to the tab that ToolsTest docks and reads controls back as rectangles in their parent's
 * coordinates. A test switches controls on or off, sets a size and compares the rectangles with
 * sums of widths, so its numbers depend on what its earlier lines switched.
 */
#include "tools/ToolsTest.h"

#include <kivworkspace/skins/core/SkinSingleton.h>
#include <kivworkspace/skins/v4/V4ToolSkins.h>
#include <kivworkspace/switcher/WorkspaceSwitcherBar.h>

#include <kivui/controls/UI_StaticText.h>
#include <quelm/qt/PainterQuelm.h>

namespace test {
namespace {

using kivui::ui::ThemeColor;
using kivui::ui::UI_Node;
using kivui::ui::UI_SubView;
using Control = ToolsTab::ControlIndexType;
using Rect = RectT<float>;
using enum ToolsTab::ControlIndexType;

/// Three tools, whose row ends at 78.
class ToolsTabLayout : public ToolsTest
{
protected:
    static constexpr float kToolsWidth = 78 + 45;
    static constexpr float kSearchWidth = 170;

    ToolsTabLayout()
    {
        for (int const id : {1, 2, 3})
            AddButton(id, {id});
    }

    // The enum value is used as the child index inside the tab's first child, so the order of the
    // controls there has to match ControlIndexType.
    UI_Node& Get(Control control) const { return *tab->ChildGet(0)->ChildGet(static_cast<std::size_t>(control)); }

    /// Empty for a control that is out of sight.
    Rect Place(Control control) const
    {
        Rect const rect = Get(control).UI_GetLocalRectF(/*inParent=*/true);
        // Hidden controls and empty ones both come out as Rect(), so a test can check absence with
        // one value, whichever way the tab took the control away.
        return Get(control).UI_IsShown() && !rect.IsEmpty() ? rect : Rect();
    }

    void Resize(float width, float height = 25) { tab->UI_SetLocalRectF({0, 0, width, height}); }

    /// With one child, which ends at 80.
    void AddOptions()
    {
        auto const options = MakeRef<UI_SubView>();
        options->ChildPushBack(MakeRef<UI_SubView>());
        options->ChildGet(0)->UI_SetLocalRectF({10, 0, 70, 20});
        tab->SetToolOptionsView(options, 100);
    }

    std::vector<PointT<int>> SnapSizes() const
    {
        std::vector<PointT<int>> sizes;
        tab->GetSnapSizes(sizes);
        return sizes;
    }

    // Initialised after the ToolsTest constructor has made the tab, which Get needs. The text
    // width depends on the font, so expected positions are written in terms of it, rounded up to
    // whole pixels.
    float const label = std::ceil(dynamic_cast<kivui::controls::UI_StaticText&>(Get(kWorkspaceLabel)).GetTextWidth());
};

TEST_F(ToolsTabLayout, ItemsFormARow)
{
    tab->AddSeparator();
    EXPECT_EQ(tab->AddSpace(10), 85);
    tab->SetToolWidthHeight(30, 28);
    AddButton(4, {4});

    std::vector<Rect> rects;
    for (auto const& item : tab->GetToolsContainer()->GetChildren())
        rects.push_back(item->UI_GetLocalRectF(/*inParent=*/true));
    // Buttons start at 4 and stand 1 apart: 4 + 24 + 1 = 29. The separator covers 81 to 83, and
    // the 10 of space asked for at 85 puts the next button at 96. The new tool size reaches just
    // the button added after it.
    EXPECT_THAT(rects, ElementsAre(Rect(4, 1, 24, 23), Rect(29, 1, 24, 23), Rect(54, 1, 24, 23), Rect(81, 2, 2, 21),
                                   Rect(96, 1, 30, 28)));
    EXPECT_THAT(SnapSizes(), ElementsAre(PointT(126 + 235, 30)));
}

TEST_F(ToolsTabLayout, InABorderTheSwitcherBarTakesWhatTheOthersLeave)
{
    Resize(1000);
    EXPECT_FALSE(tab->UI_WantsKeyboardFocus());
    EXPECT_EQ(Place(kToolsContainer), Rect(0, 0, kToolsWidth, 25));
    EXPECT_EQ(Place(kSwitcherBar), Rect::FromEdges(kToolsWidth + 12, 0, 997 - 12, 25));
    for (Control const absent : {kWorkspacesPopup, kWorkspaceLabel, kSearchBox, kSeparator, kVantrelButton})
        EXPECT_EQ(Place(absent), Rect());

    AddOptions();
    tab->ShowSearchBox(true);
    // The options take 80, where their child ends, and not the 100 given to SetToolOptionsView;
    // that 100 enters the least widths in the next test.
    EXPECT_EQ(Place(kToolOptions), Rect(kToolsWidth, 0, 80, 25));
    EXPECT_EQ(Place(kSeparator), Rect(kToolsWidth + 80 + 5, 0, 2, 25));
    // From 123 + 80 + 12 = 215 to 997 - 170 - 12 = 815, which leaves 10 before the search box at
    // 825.
    EXPECT_EQ(Place(kSwitcherBar), Rect::FromEdges(kToolsWidth + 80 + 12, 0, 997 - kSearchWidth - 12, 25));
    EXPECT_EQ(Place(kSearchBox), Rect(995 - kSearchWidth, 4, kSearchWidth, 20));
    EXPECT_EQ(Place(kFirstDivider), Rect());

    tab->SetWorkspaceSwitcherAlignment(WorkspaceSwitcherAlignment::kRight);
    tab->RefreshDynamicLayout();
    EXPECT_EQ(Place(kSeparator).x, Place(kSwitcherBar).Right() + 5);

    tab->ShowToolContainer(false);
    tab->SetToolOptionsView(nullptr, 0);
    tab->ShowSearchBox(false);
    EXPECT_EQ(Place(kSwitcherBar), Rect::FromEdges(12, 0, 997 - 12, 25));
    EXPECT_EQ(Place(kSeparator), Rect());
    EXPECT_THAT([&] { tab->GetToolsOptionsContainer(); }, Raises(105, 21));
}

TEST_F(ToolsTabLayout, InABorderThePopupAndItsNeighboursPackFromTheRightAndGiveWayInTurn)
{
    tab->ShowWorkspaceSwitcher(false);
    tab->ShowWorkspacePopup(true);
    tab->ShowVantrelButton(true);
    tab->ShowSarnelStatusIndicator(true);
    tab->ShowSearchBox(true);
    AddOptions();
    Resize(1000);

    // Worked back from the search box, whose left edge is 995 - 170 = 825: the popup's 140 and a
    // gap of 5 put it at 680, and the label ends 5 before that, at 675.
    float const labelLeft = 825 - 145 - 5 - label;
    EXPECT_EQ(Place(kWorkspacesPopup), Rect(825 - 145, 4, 140, 20));
    EXPECT_EQ(Place(kWorkspaceLabel), Rect(labelLeft, 4, label, 20));
    EXPECT_EQ(Place(kStatusIndicator), Rect(labelLeft - 23, 6, 16, 16));
    EXPECT_EQ(Place(kVantrelButton), Rect(labelLeft - 56, 4, 29, 20));
    // The right edge comes to 619 - label, the same x as labelLeft - 56, so here the options
    // stretch to the Vantrel button instead of stopping at their 80.
    EXPECT_EQ(Place(kToolOptions), Rect::FromEdges(kToolsWidth, 0, 1000 - 170 - 155 - label - 53 - 3, 25));
    EXPECT_EQ(Place(kSwitcherBar), Rect());

    float const withoutBadges = kToolsWidth + 100 + label + 145 + kSearchWidth;
    // Listed in the order in which they vanish as the tab narrows. Each is gone one pixel below
    // its width and back at that width, which pins the threshold: the search box needs 123 + 100 +
    // 170 + 10 = 403, the popup 399.
    std::pair<Control, float> const leastWidths[] = {{kVantrelButton, withoutBadges + 33},
                                                     {kStatusIndicator, withoutBadges + 20},
                                                     {kWorkspaceLabel, withoutBadges},
                                                     {kSearchBox, kToolsWidth + 100 + kSearchWidth + 10},
                                                     {kWorkspacesPopup, kToolsWidth + 100 + kSearchWidth + 6}};
    for (auto const& [control, width] : leastWidths)
    {
        Resize(width - 1);
        EXPECT_EQ(Place(control), Rect()) << width;
        Resize(width);
        EXPECT_NE(Place(control), Rect()) << width;
    }
}

TEST_F(ToolsTabLayout, WhatWasSqueezedAwayComesBackAsItWas)
{
    tab->ShowSearchBox(true);
    for (bool const inBorder : {true, false})
    {
        inBorder ? tab->ConvertToBorderElement() : tab->ConvertToRegularTab();
        Resize(900);
        Rect const search = Place(kSearchBox);
        Rect const bar = Place(kSwitcherBar);
        EXPECT_EQ(search.width, kSearchWidth);

        // Too narrow for the search box and the bar, so the tab hides them by itself. It has to
        // remember that they were wanted, since nothing asks for them again before the width
        // returns to 900.
        Resize(180);
        EXPECT_FALSE(tab->IsShowing_SearchBox());
        EXPECT_EQ(Place(kSwitcherBar), Rect());

        Resize(900);
        EXPECT_EQ(Place(kSearchBox), search);
        EXPECT_EQ(Place(kSwitcherBar), bar);
    }
}

TEST_F(ToolsTabLayout, AsAnOrdinaryTabItIsRowsWithThePopupInTheLast)
{
    tab->ConvertToRegularTab();
    Resize(600, 120);
    int const width = static_cast<int>(label) + 163;
    EXPECT_TRUE(tab->UI_WantsKeyboardFocus());
    EXPECT_EQ(Place(kToolsContainer), Rect(0, 0, 600, 25));
    EXPECT_EQ(Place(kWorkspaceLabel), Rect(3, 27, label, 20));
    EXPECT_EQ(Place(kWorkspacesPopup), Rect(label + 8, 27, 140, 20));
    EXPECT_EQ(Place(kSwitcherBar), Rect());
    EXPECT_THAT(SnapSizes(), ElementsAre(PointT(width, 50), PointT(width, 25)));

    tab->ShowVantrelButton(true);
    tab->ShowSearchBox(true);
    AddOptions();
    EXPECT_EQ(Place(kFirstDivider), Rect(5, 25, 598, 2));
    EXPECT_EQ(Place(kToolOptions), Rect(3, 27, 600, 31));
    EXPECT_EQ(Place(kSecondDivider), Rect(5, 58, 598, 2));
    EXPECT_EQ(Place(kVantrelButton), Rect(3, 63, 29, 20));
    EXPECT_EQ(Place(kWorkspaceLabel), Rect(34, 63, label, 20));
    float const searchLeft = label + 41 + 145;
    EXPECT_EQ(Place(kSearchBox), Rect(searchLeft, 63, kSearchWidth, 20));
    EXPECT_THAT(SnapSizes(), ElementsAre(PointT(width + 165, 85), PointT(width + 165, 60), PointT(width + 165, 25)));

    Resize(searchLeft + 55, 120);
    EXPECT_EQ(Place(kSearchBox), Rect(searchLeft, 63, 50, 20));
    Resize(searchLeft + 15, 120);
    // With 15 left the box no longer shrinks to fit. The check asks just that no part of it lies
    // in the content area, so a box placed outside passes too.
    EXPECT_FALSE(Place(kSearchBox).Overlaps(tab->GetContentRect()));
}

TEST_F(ToolsTabLayout, ANullStatusIndicatorLeavesTheOtherControlsInTheirPlaces)
{
    auto const indicator = MakeRef<UI_SubView>();
    AddOptions();
    UI_Node const* const options = tab->GetToolsOptionsContainer();
    // Controls are reached by child index, so setting null must not shift the neighbours; the
    // unchanged options pointer shows that it does not.
    tab->SetSarnelStatusIndicator(nullptr);
    EXPECT_EQ(tab->GetToolsOptionsContainer(), options);

    tab->SetSarnelStatusIndicator(indicator);
    tab->ShowSarnelStatusIndicator(true);
    EXPECT_EQ(tab->GetToolsOptionsContainer(), options);
    EXPECT_EQ(indicator->UI_GetLocalRectF(/*inParent=*/true), Rect(tab->GetContentRect().width - 23, 6, 16, 16));
}

TEST_F(ToolsTabLayout, ASkinThatDrawsNothingGivesTheColoursOfTheBarAndOfTheToolsTabShape)
{
    // Declines both background draws, so the tab has to paint with the colour IDs. Top and bottom
    // share one colour, which makes the expected pixel the same at any height of the shape.
    struct ColorsOnly : kivworkspace::skins::v4::V4ToolsTabSkin
    {
        using Provider = kivui::ui::ThemeProvider;
        std::string GetSkinName() const override { return "ColorsOnly"; }
        bool DrawContainerBackground(quelm::Quelm*, Provider const&, Rect const&) const override { return false; }
        bool DrawTabBackground(quelm::Quelm*, Provider const&, Rect const&) const override { return false; }
        ThemeColor GetTabTopColorID() const override { return ThemeColor::kV4Accent; }
        ThemeColor GetTabBottomColorID() const override { return ThemeColor::kV4Accent; }
    };
    using namespace kivui::skins::core;
    SkinMap skins;
    AddSkinToMap<ToolsTab>(skins, *kivworkspace::skins::core::SkinSingleton<ColorsOnly>::Get());
    if (!SkinManager::SetExists("ColorsOnly"))
        SkinManager::RegisterSet("ColorsOnly", skins, kV5SetName);
    tab->SetSkinSetName("ColorsOnly");

    QImage const picture = Picture(*tab);
    auto const rgb = [](ThemeColor id) { return quelm::qt::ToQColor(kivui::ui::GetColor(id)).rgb(); };
    // Both points lie beyond the tools' end at 78 and within the 45 that follow. At (103, 3) the
    // bar still shows, while (113, 22), further right but lower, is already inside the shape.
    EXPECT_EQ(picture.pixel(kToolsWidth - 20, 3), rgb(ThemeColor::kV4ToolBar));
    EXPECT_EQ(picture.pixel(kToolsWidth - 10, 22), rgb(ThemeColor::kV4Accent));
}

} // namespace
} // namespace test
