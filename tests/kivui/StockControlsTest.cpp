/*
 * Plays a user's mouse and keyboard on real controls and compares what their callbacks report with
 * what the user did. The tree tests share a fixture whose callbacks append short strings to a log;
 * a test makes its gestures, then takes the log, which empties it for the next step. The later
 * tests build their controls on the root node and collect reported values or controls in local
 * vectors. One last test feeds broken descriptions to the view builder and expects an exception.
 */
#include "NodeFixture.h"
#include "support/Menus.h"

#include <kivui/controls/UI_NodeBuilder.h>
#include <kivui/controls/buttons/UI_Popup.h>
#include <kivui/controls/widgets/UI_Checkbox.h>
#include <kivui/controls/widgets/UI_HotTextNumber.h>
#include <kivui/controls/widgets/UI_MultiColumnTree.h>
#include <kivui/controls/widgets/UI_RadioButton.h>
#include <kivui/controls/widgets/UI_Slider.h>
#include <kivui/controls/widgets/UI_TextEdit.h>

#include <kivcore/config/Error.h>

namespace test {
namespace {

using namespace kivui::controls;
using testing::ElementsAre;
using testing::IsEmpty;

/// Two open groups: G1 with a and b, and G2 with nothing.
class Tree : public NodeTest
{
protected:
    Tree()
    {
        root->ChildPushBack(tree);
        tree->UI_SetLocalRect({10, 10, 300, 300});
        tree->UI_Show(true);
        for (char const* const name : {"G1", "G2"})
        {
            // The handle goes into the map under the group's name as well, which is how NameOf and
            // At find the row later.
            TreeRowPtr const group = rows[name] = tree->CreateAndAppendRow();
            group->SetCanHaveChildren(true);
            group->SetUserSelectable(false);
            tree->OpenRow(group);
        }
        rows["b"] = tree->CreateAndAppendRow(rows["G1"]);
        // Appended first, b is then pushed down by a, which goes in before it, so the group reads
        // a, b. The drag tests count on that order.
        rows["a"] = tree->CreateAndInsertRow(rows["G1"], rows["b"]);

        // Set after the rows are built, so that building them logs nothing. canDrop refuses a
        // place without a parent, and drop merely logs: no row ever moves, and a test can repeat
        // its drags from the same arrangement.
        tree->SetCallbacks({
            .selectionChanged = [this] { log.push_back("select " + NameOf(tree->GetSelectedRow())); },
            .singleClickUp = [this](auto const& row) { log.push_back("click " + NameOf(row)); },
            .rowDoubleClicked = [this](auto const& row) { log.push_back("double " + NameOf(row)); },
            .canDrop = [](auto const& drop) { return drop.parent != nullptr; },
            .drop =
                [this](auto const& drop) {
                    log.push_back(NameOf(drop.row) + " into " + NameOf(drop.parent) + " before " +
                                  NameOf(drop.sibling));
                },
        });
        Settle();
    }
    // The callbacks capture this and write to log, which is destroyed before tree is released, so
    // they have to go first.
    ~Tree() override { tree->SetCallbacks({}); }

    // Looks a row up by its handle. A null handle, such as the selection when nothing is selected,
    // matches no entry and reads "-".
    std::string NameOf(TreeRowPtr const& row) const
    {
        auto const found = std::ranges::find(rows, row, [](auto const& entry) { return entry.second; });
        return found == rows.end() ? "-" : found->first;
    }

    // Gives the global point at the middle of the row's first cell. The offset is added in the
    // tree's own coordinates, before the conversion, so a test can pass the same offset at any UI
    // scale. An unknown name throws from at() instead of adding an empty entry to the map.
    PointT<int> At(std::string const& name, float down = 0) const
    {
        return ToIntPoint(
            tree->UI_LocalToGlobalF(tree->GetCellRect(rows.at(name), 0).Center() + PointT<float>(0, down)));
    }

    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    intrusive_ptr<UI_MultiColumnTree> tree = MakeRef<UI_MultiColumnTree>(1, 32.0f);
    std::map<std::string, TreeRowPtr> rows;
    std::vector<std::string> log;
};

TEST_F(Tree, ClicksSelectAndARemovedRowTakesItsSelectionAlong)
{
    // Two presses give one selection and one click; the second press shows up as the double click
    // alone.
    mouse.DoubleClick(At("a"));
    EXPECT_THAT(TakeLog(), ElementsAre("select a", "click a", "double a"));

    tree->RemoveRow(rows["a"]);
    // The removed row was the selected one, so the selection changes to none and the callback logs
    // "-".
    EXPECT_THAT(TakeLog(), ElementsAre("select -"));
    EXPECT_THAT(rows["G1"]->GetChildRows(), ElementsAre(rows["b"]));
    // The map still holds the removed row's handle, so the tree can be asked about it.
    EXPECT_FALSE(tree->IsRowVisible(rows["a"]));
}

TEST_F(Tree, ADragReportsWhereTheRowWouldGo)
{
    for (float const scale : {1.0f, 1.5f})
    {
        UI_NodeManager::Get().SetScaleFactor(scale);
        // The cells have to be laid out at the new scale before At measures them for the drags
        // below.
        Settle();
        mouse.Drag(At("b"), At("a", -8));
        mouse.Drag(At("b"), At("G2"));
        mouse.Drag(At("a"), At("b", 8));
        // The second drag of b logs no selection, because b is selected already. Eight above the
        // middle of a means before a; the middle of a group means into it at the end; eight below
        // b, the last child, means the end of G1, hence "before -". The round ends with a
        // selected, so the next scale starts with "select b" again.
        EXPECT_THAT(TakeLog(), ElementsAre("select b", "b into G1 before a", "b into G2 before -", "select a",
                                           "a into G1 before -"));

        // Here a would land where it already is, and 400 further down is outside the tree, so
        // neither drag may report a drop. As a is still selected, there is no selection to log
        // either.
        mouse.Drag(At("a"), At("a", 12));
        mouse.Drag(At("a"), At("a", 400));
        EXPECT_THAT(TakeLog(), IsEmpty());
    }
}

TEST_F(Tree, AnEditFieldInACellCommitsWithReturnAndRevertsWithEscape)
{
    auto const edit = Add<UI_TextEdit>(*tree->GetCellView(rows["b"], 0), {0, 5, 100, 22});
    edit->NotifyWhenChangedInteractively([&](auto* message) {
        // Messages that rank below kFinish, such as those sent while typing, are passed over. What
        // ranks above it counts as a cancel.
        if (message->GetChangeMessage() >= ChangeMessage::kFinish)
            log.push_back(message->GetChangeMessage() == ChangeMessage::kFinish ? "finish" : "cancel");
    });
    edit->SetValue(u"old");
    edit->SelectAll();
    edit->UI_GainKeyboardFocus();
    // The field's middle is 5 + 22 / 2 = 16 below the top of its cell, which has to be the middle
    // of the row too.
    EXPECT_EQ(CenterOf(*edit).y, At("b").y);

    keyboard.Type("new");
    keyboard.Hit(Qt::Key_Return);
    // Typed after the commit and then given up: Escape goes back to "new", the last committed
    // text, and not to "old".
    keyboard.Type("er");
    keyboard.Hit(Qt::Key_Escape);
    EXPECT_THAT(TakeLog(), ElementsAre("finish", "cancel"));
    EXPECT_EQ(edit->GetValue(), u"new");
}

using StockControls = NodeTest;

TEST_F(StockControls, APopupReportsEveryChoiceButNoValueThatCodeSets)
{
    auto const popup = Add<UI_Popup>(*root, {10, 10, 140, 20});
    std::vector<int> chosen;
    popup->NotifyWhenChanged([&](auto*) { chosen.push_back(popup->GetValue()); });
    popup->SetItems({u"One", u"Two", u"", u"Three"});
    // The callback is in place already, so a report of this change would show up as an extra 0 at
    // the front of chosen.
    popup->SetValue(0);
    popup->CheckItem(0, true);
    popup->DisableItem(1, true);

    for (char const* const text : {"One", "", "Three"})
    {
        // Made before the click, because that click opens the menu in which the choice is to be
        // made.
        MenuChoice const choice(text);
        mouse.Click(CenterOf(*popup));
        EXPECT_THAT(choice.Items(), ElementsAre("*One", "(Two)", "-", "Three"));
    }
    // Three rounds leave two reports. The 0 comes from choosing "One" although it was the current
    // value, and "Three" reports 3 because the separator takes index 2.
    EXPECT_THAT(chosen, ElementsAre(0, 3));
    EXPECT_EQ(popup->GetValueString(), u"Three");
}

TEST_F(StockControls, OnlyTheUsersChangesAreReported)
{
    auto const box = Add<UI_Checkbox>(*root, {10, 10, 16, 16});
    auto const slider = Add<UI_Slider>(*root, {10, 40, 100, 20});
    auto const edit = Add<UI_TextEdit>(*root, {10, 70, 100, 20});
    auto const group = Add<UI_RadioGroup>(*root, {10, 100, 100, 20});
    auto const radio = MakeRef<UI_RadioButton>(u"Choice");
    group->ChildPushBack(radio);
    auto const number = MakeRef<UI_HotTextNumber>(UI_HotTextNumber::Format());

    std::vector<UI_ControlView*> changed;
    // The list names its element type because the pointers are of five different classes. Each
    // callback copies its own control pointer, as the loop variable is gone by the time it runs.
    for (auto* const control :
         std::initializer_list<UI_ControlView*>{box.get(), slider.get(), edit.get(), radio.get(), number.get()})
        control->NotifyWhenChanged([&, control](auto*) { changed.push_back(control); });

    box->SetValue(true);
    slider->SetValue(0.9);
    slider->SetRange(0, 10);
    edit->SetValue(u"text");
    group->SetIndex(0);
    number->SetValue(5);
    // Lets pending work run first, so that a late report would be caught as well.
    Settle();
    EXPECT_THAT(changed, IsEmpty());

    // A real click on the same box does report, which shows that the silence above is not that of
    // an unconnected callback.
    mouse.Click(CenterOf(*box));
    EXPECT_THAT(changed, ElementsAre(box.get()));
}

TEST_F(StockControls, AFaultyViewDescriptionIsRefused)
{
    struct Resources : utility::ResourceManager
    {
        std::optional<std::string> xml;
        // Hands out a view into xml, so xml must stay unchanged while a view is being loaded. An
        // empty optional stands for a resource that does not exist.
        std::optional<std::string_view> GetBinary(std::string const&, std::string const&) const override { return xml; }
    } resources;

    std::string const head =
        R"(<prop.map version="4"><prop.list><key>UINodeArchive</key><int type="unsigned" size="32">1</int>)";
    std::string const unknownClass = "<key>root</key><prop.list><key>adapter</key><string>Nothing</"
                                     "string><key>sections</key><prop.list/></prop.list>";
    std::string const tail = "</prop.list></prop.map>";

    // Four faults in turn: no resource at all, XML that ends before its elements are closed, a
    // closed document without a root, and a root that names an unknown adapter.
    for (auto const& xml : std::vector<std::optional<std::string>>{{}, head, head + tail, head + unknownClass + tail})
    {
        resources.xml = xml;
        UI_NodeBuilder::NodesByID nodes;
        EXPECT_THROW(UI_NodeBuilder::LoadViewFromXML(resources, "View", nodes), kivcore::config::kiv_exception);
    }
}

} // namespace
} // namespace test
