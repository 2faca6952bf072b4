/*
 * Works tool buttons, their popup of tools and the map that finds them with a simulated mouse and
 * keyboard, and steps the clock by hand so that held presses and closing popups need no real
 * waiting. The fixture offers `pen`, which has one tool, and `shapes`, which has three and
 * therefore a popup. Most tests follow a gesture through to `reports`, the IDs of the tools
 * reported so far, and to the active tool of the tab; the rest check placement, tool tips, bitmaps
 * and look-ups.
 */
#include "tools/ToolsTest.h"

#include <kivworkspace/tools/ToolPopupMenu.h>

#include <kivui/skins/core/Utilities.h>
#include <quelm/qt/PainterQuelm.h>

namespace test {
namespace {

using kivui::ui::OS_Window;
using testing::IsEmpty;

/// A button with the tool 10, and one with the tools 20 to 22.
class ToolButton : public ToolsTest
{
protected:
    /// Null when there is none; one that has just reported is still there, hidden.
    static ToolPopupMenu* Popup()
    {
        auto const popups = OS_Window::UI_FindAllWindowsMatchingID("ToolPopupMenu");
        return popups.empty() ? nullptr : static_cast<ToolPopupMenu*>(popups.front().get());
    }

    static bool PopupIsOpen() { return Popup() && Popup()->UI_IsShown(); }

    static ToolPopupMenuButton& Row(std::size_t index)
    {
        return dynamic_cast<ToolPopupMenuButton&>(*Popup()->GetContainer()->ChildGet(index));
    }

    void Hold(ToolPictureButton const& button)
    {
        mouse.PressAt(CenterOf(button));
        // Just beyond the delay after which a press counts as held. The mouse button stays down,
        // so the caller has to release it.
        AdvanceClock(ToolPictureButton::GetDefaultButtonRepeatDelay() + 0.01);
    }

    void OpenPopup()
    {
        Hold(shapes);
        mouse.Release();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(PopupIsOpen());
        // The held press has already reported tool 20; the callers want to see only what comes
        // after.
        reports.clear();
    }

    static QColor FaceOf(kivui::ui::UI_Node const& node) { return Picture(node).pixelColor(12, 11); }

    ToolPictureButton& pen = AddButton(1, {10});
    ToolPictureButton& shapes = AddButton(2, {20, 21, 22});
};

TEST_F(ToolButton, TheButtonsAreRadioButtonsThatReportOnlyAChange)
{
    // Each button is clicked twice, and the second click, on a button that is already down,
    // reports nothing.
    for (ToolPictureButton const* button : {&pen, &pen, &shapes, &shapes})
        mouse.Click(CenterOf(*button));
    AdvanceClock(1);

    EXPECT_THAT(reports, ElementsAre(10, 20));
    EXPECT_FALSE(pen.GetDownState());
    EXPECT_TRUE(shapes.GetDownState());
    EXPECT_EQ(tab->GetActiveToolID(), 20);
    EXPECT_EQ(tab->GetPreviouslyActiveToolID(), 10);
    EXPECT_FALSE(Popup());

    // With a single tool there is nothing to choose from, so even a held press opens no popup.
    Hold(pen);
    EXPECT_FALSE(Popup());
}

TEST_F(ToolButton, CodeActivatesAToolWithoutAReport)
{
    pen.ActivateButton();
    shapes.ActivateButton(2);
    // Index 7 is beyond the three tools and changes nothing, so tool 22 stays active.
    shapes.ActivateButton(7);
    EXPECT_EQ(tab->GetActiveToolID(), 22);
    EXPECT_EQ(shapes.UI_GetToolTip(), u"Tool 22");
    EXPECT_FALSE(pen.GetDownState());

    ToolPictureButton::DeactivateSelectedButton(tab.get());
    EXPECT_FALSE(shapes.GetDownState());
    EXPECT_EQ(tab->GetActiveButtonIndex(), ToolsTab::kNone);
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(ToolButton, AnIndependentToggleLeavesTheActiveToolAlone)
{
    ToolPictureButton& snap = AddButton(3, {30});
    snap.SetIndependentToggle(true);
    // Both clicks on `snap` report, and it is still down after the second. `pen` stays down too,
    // as `snap` is outside the radio group.
    for (ToolPictureButton const* button : {&pen, &snap, &snap})
        mouse.Click(CenterOf(*button));

    EXPECT_THAT(reports, ElementsAre(10, 30, 30));
    EXPECT_TRUE(pen.GetDownState() && snap.GetDownState());
    EXPECT_EQ(tab->GetActiveToolID(), 10);
}

TEST_F(ToolButton, ClicksWithShiftAloneGoRoundTheTools)
{
    keyboard.Press(Qt::Key_Shift);
    mouse.Click(CenterOf(shapes));
    mouse.Click(CenterOf(shapes));
    // A double click counts as one step, from 22 round to 20. With Control held as well, the next
    // click does not move on and reports nothing.
    mouse.DoubleClick(CenterOf(shapes));
    keyboard.Press(Qt::Key_Control);
    mouse.Click(CenterOf(shapes));

    EXPECT_THAT(reports, ElementsAre(21, 22, 20));
}

TEST_F(ToolButton, AHeldPressOpensThePopupAndItsReleaseChoosesARow)
{
    Hold(shapes);
    ASSERT_TRUE(PopupIsOpen());
    EXPECT_THAT(reports, ElementsAre(20));
    EXPECT_TRUE(Row(0).GetSelectionMark()->UI_IsShown());
    EXPECT_FALSE(Row(2).GetSelectionMark()->UI_IsShown());

    QImage const plain = Picture(Row(2));
    mouse.GlideTo(CenterOf(Row(2)));
    EXPECT_NE(Picture(Row(2)), plain);
    mouse.Release();

    EXPECT_THAT(reports, ElementsAre(20, 22));
    EXPECT_EQ(tab->GetActiveToolID(), 22);
    EXPECT_FALSE(PopupIsOpen());
    // The release hides the popup at once, but the window can still be found until a little later.
    AdvanceClock(0.11);
    EXPECT_FALSE(Popup());
}

TEST_F(ToolButton, ThePopupClosesWithoutAChange)
{
    // The actions are functions because Row(0) can be looked up only once OpenPopup has run.
    // Hiding the tools comes last, since nothing here shows them again for another round.
    std::pair<char const*, std::function<void()>> const ways[] = {
        {"the selected row", [&] { mouse.Click(CenterOf(Row(0))); }},
        {"a press outside", [&] { mouse.Click(CenterOf(PanelOf("A"))); }},
        {"the wheel", [&] { mouse.Wheel(CenterOf(PanelOf("A")), 1); }},
        {"the window moves", [&] { appWindow->move(appWindow->pos() + QPoint(30, 30)); }},
        {"Escape", [&] { keyboard.Hit(Qt::Key_Escape); }},
        {"the key that opens a menu", [&] { keyboard.Hit(Qt::Key_Alt); }},
        {"the tools hide", [&] { tab->ShowToolContainer(false); }}};

    for (auto const& [name, close] : ways)
    {
        SCOPED_TRACE(name);
        OpenPopup();
        close();
        AdvanceClock(0.11);
        AdvanceClock(0.11);
        EXPECT_FALSE(Popup());
        EXPECT_THAT(reports, IsEmpty());
    }
}

TEST_F(ToolButton, TheTabMayBeEmptiedDuringAPressAndFromAListener)
{
    mouse.PressAt(CenterOf(shapes));
    // The button goes while its press is pending, so neither the hold delay nor the release may
    // open a popup or report.
    map.RemoveAllButtonsFromToolTab(tab.get());
    AdvanceClock(1);
    mouse.Release();
    EXPECT_FALSE(Popup());
    EXPECT_THAT(reports, IsEmpty());

    ToolPictureButton& button = AddButton(3, {30, 31});
    Hold(button);
    // Set after Hold, so it runs for the choice of the row alone. The tab is emptied in the middle
    // of that report, and `button` must not be used afterwards.
    button.NotifyWhenChanged([this](auto*) { map.RemoveAllButtonsFromToolTab(tab.get()); });
    mouse.GlideTo(CenterOf(Row(1)));
    mouse.Release();
    AdvanceClock(1);
    EXPECT_THAT(reports, ElementsAre(30, 31));
    EXPECT_FALSE(Popup());
}

TEST_F(ToolButton, TheShortcutsStayInSightAtEveryScale)
{
    shapes.GetTool(1)->SetShortcutString(u"Ctrl+Shift+R");
    for (float const scale : {1.0f, 1.5f, 2.0f})
    {
        SCOPED_TRACE(scale);
        UI_NodeManager::Get().SetScaleFactor(scale);
        Settle();
        OpenPopup();

        RectT<int> const popup = Popup()->UI_GetGlobalRect();
        // The three rows together are 66 high, or 99 at scale 1.5, where the right margin of 8
        // becomes 12.
        EXPECT_EQ(popup.Size(), PointT<int>(int(Row(1).GetPreferredWidth() * scale), int(66 * scale)));
        EXPECT_EQ(Row(1).GetShortcutText()->UI_GetGlobalRect().Right(), popup.Right() - int(8 * scale));
        EXPECT_EQ(Row(2).UI_GetGlobalRect().Bottom(), popup.Bottom());
        // Choosing the selected row closes the popup without a change, so the next scale can open
        // it afresh.
        mouse.Click(CenterOf(Row(0)));
        AdvanceClock(1);
    }
}

TEST_F(ToolButton, ThePopupTakesTheFirstSideOnWhichItFits)
{
    OpenPopup();
    auto const [width, height] = Popup()->UI_GetGlobalRect().Size();
    constexpr PointT<int> kMonitorEnd(3840, 1024);
    // With the button at this x, a popup on its right would end exactly at the monitor's end, x +
    // 24 + width = 3840, and that no longer counts as fitting; one pixel less does.
    int const touching = kMonitorEnd.x - width - 24;

    // Offsets run from the corner of the 24 by 23 button to that of the popup: 24 is to the right,
    // -width to the left, and 23 - height lines up the lower edges. {0, 23} is directly below, for
    // a button that lies above the monitor.
    std::pair<PointT<int>, PointT<int>> const buttonAndOffset[] = {{{3000, 500}, {24, 0}},
                                                                   {{touching - 1, 500}, {24, 0}},
                                                                   {{touching, 500}, {-width, 0}},
                                                                   {{3000, 1000}, {24, 23 - height}},
                                                                   {{3810, 1000}, {-width, 23 - height}},
                                                                   {{3000, -23}, {0, 23}}};
    for (auto const& [button, offset] : buttonAndOffset)
    {
        Popup()->DisplayAtRect(ToFloatRect(RectT<int>(button, {24, 23})));
        EXPECT_EQ(Popup()->UI_GetGlobalRect().Origin() - button, offset) << button;
    }
}

TEST_F(ToolButton, TheToolTipFollowsTheSelectedTool)
{
    Tool& tool = *pen.GetTool(0);
    tool.SetShortcutString(u"B");
    // The new shortcut alone does not renew the text; the next change, here of the width, takes it
    // in.
    EXPECT_EQ(pen.UI_GetToolTip(), u"Tool 10");
    tool.SetToolTipWidth(200);
    EXPECT_EQ(pen.UI_GetToolTip(), u"Tool 10 (B)");
    EXPECT_EQ(pen.UI_GetToolTipWidth(), 200);
    tool.SetToolTipHintString(u"paints");
    EXPECT_EQ(pen.UI_GetToolTip(), u"Tool 10: paints (B)");

    shapes.GetTool(0)->SetToolTipHintString(u"draws");
    EXPECT_EQ(shapes.UI_GetToolTip(), u"Tool 20: draws");
}

TEST_F(ToolButton, AToolOutlivesItsButtonAndMayMoveToAnother)
{
    constexpr auto kDown = kivui::controls::ControlState::kDown;
    intrusive_ptr<Tool> const orphan = pen.GetTool(0);
    intrusive_ptr<Tool> const moved = shapes.GetTool(0);
    // The tool gets a new button while `shapes` still holds it, so removing `shapes` must not
    // break the tie to the new one.
    auto const newButton = MakeRef<ToolPictureButton>(3, moved, images, imageCache);
    EXPECT_EQ(orphan->GetPNGName(kDown), "10_S_D");

    map.RemoveAllButtonsFromToolTab(tab.get());
    orphan->SetToolTipHintString(u"alone");
    moved->SetToolTipHintString(u"moved");
    // The same state gave "10_S_D" while the tool had its button; without one the name has "N".
    EXPECT_EQ(orphan->GetPNGName(kDown), "10_N_D");
    EXPECT_EQ(newButton->UI_GetToolTip(), u"Tool 20: moved");
}

TEST_F(ToolButton, BitmapsFollowTheStateAndStandInForEachOther)
{
    images.AddPNG("30_N_D", Qt::red);
    images.AddPNG("30_S_D", Qt::green);
    images.AddPNG("40_N_D", Qt::blue);
    images.AddPNG("50_S_D", Qt::yellow);
    ToolPictureButton& both = AddButton(3, {30});
    ToolPictureButton& onlyPlain = AddButton(4, {40});
    ToolPictureButton& onlyDown = AddButton(5, {50});

    EXPECT_EQ(FaceOf(both), Qt::red);
    both.ActivateButton();
    EXPECT_EQ(FaceOf(both), Qt::green);
    onlyPlain.ActivateButton();
    EXPECT_EQ(FaceOf(onlyPlain), Qt::blue);
    // The fallback is not the same the other way round: a button with only a down bitmap does not
    // show it at rest, but does under the pointer.
    EXPECT_NE(FaceOf(onlyDown), Qt::yellow);
    mouse.MoveTo(CenterOf(onlyDown));
    EXPECT_EQ(FaceOf(onlyDown), Qt::yellow);
}

TEST_F(ToolButton, AVectorIconFallsBackToBitmapsWithoutAnSVGHandler)
{
    images.AddSVG("30");
    images.AddPNG("30_N_D", Qt::red);
    ToolPictureButton& button = AddButton(3, {30, 31}, quelm::ImageFileType::kSVG);
    QColor const text =
        quelm::qt::ToQColor(kivui::skins::core::utilities::GetRoleColor(kivui::skins::core::ColorRole::kText));
    EXPECT_EQ(FaceOf(button).rgb(), text.rgb());

    // Constructing it is enough to put it in use, so the pictures taken from here on fall back to
    // bitmaps.
    struct BitmapsOnly : UI_NodeManager
    {
        bool HasSVGHandler() const override { return false; }
    } const nodeManager;
    EXPECT_EQ(FaceOf(button), Qt::red);

    Hold(button);
    EXPECT_EQ(Picture(Row(0)).pixelColor(31, 8), Qt::red);
    EXPECT_NE(Picture(Row(0)).pixelColor(10, 10), Picture(Row(1)).pixelColor(10, 10));
    mouse.Release();
}

TEST_F(ToolButton, TheMapFindsToolsByTheirFirstEntry)
{
    tab->AddSeparator();
    ToolPictureButton& third = AddButton(3, {21, 30});

    EXPECT_EQ(map.GetToolButtonFromToolID(30), &third);
    EXPECT_EQ(map.GetToolButtonFromToolButtonID(3), &third);
    EXPECT_EQ(map.GetToolIndexFromToolID(30), 1);
    // Tool 21 is in both `shapes` and `third`; the look-ups answer `shapes`, which was added
    // first.
    EXPECT_EQ(map.GetToolButtonIDFromToolID(21), 2);
    EXPECT_EQ(map.GetToolFromToolID(21), shapes.GetTool(1));
    EXPECT_EQ(map.GetToolsTabFromToolID(10), tab);
    EXPECT_THAT([&] { map.GetToolsTabFromToolButtonID(10); }, Raises(108, 20));
    // Index 2 is the separator, behind `pen` at 0 and `shapes` at 1.
    EXPECT_THAT([&] { tab->GetToolPictureButton(2); }, Raises(105, 21));

    third.ActivateButton(1);
    map.RemoveAllButtonsFromToolTab(tab.get());
    EXPECT_FALSE(map.IsToolButtonFromToolID(30));
    EXPECT_THAT([&] { map.GetToolFromToolID(30); }, Raises(108, 20));
    EXPECT_EQ(tab->GetActiveButtonIndex(), ToolsTab::kNone);
    // The ID of the last active tool outlives its button, while the button index is reset.
    EXPECT_EQ(tab->GetActiveToolID(), 30);
}

} // namespace
} // namespace test
