/*
 * Reads the switcher's model, bar and dialog as text, and finds the screen points a test needs to
 * click or drag. Elements are looked up by the text they show, converted from UTF-8 to UTF-16 for
 * the comparison. Model lists and dialog rows go through the same formatter, so a test can compare
 * the two directly.
 */
#include "support/docking/SwitcherProbe.h"

#include <kivcore/utility/Strings.h>
#include <kivui/controls/tabwell/UI_TabWellOverflowPopup.h>
#include <kivui/ui/Casts.h>

#include <boost/algorithm/string/join.hpp>

namespace test::switcher {

using kivcore::utility::UTF16to8;
using kivcore::utility::UTF8to16;
using kivui::controls::TreeRowPtr;
using kivworkspace::sharedui::WorkspaceSwitcherManager;

namespace {

// Copied during static initialisation, before a test body has touched the manager; ResetModel
// assigns it back.
WorkspaceSwitcherManager const kUnusedModel = *WorkspaceSwitcherManager::Get();

std::string Describe(std::vector<std::vector<std::u16string>> const& lists)
{
    std::vector<std::u16string> words;
    for (auto const& list : lists)
    {
        // Comparing addresses finds the first list, so a bar precedes each later one even if it is
        // empty: {A B}, {}, {D} gives "A B | | D".
        if (&list != &lists.front())
            words.push_back(u"|");
        words.insert(words.end(), list.begin(), list.end());
    }
    return UTF16to8(boost::join(words, std::u16string(u" ")));
}

WorkspaceSwitcherDialog& Dialog()
{
    return *kivui::ui::CheckedDynamicCast<WorkspaceSwitcherDialog>(FindDialog());
}

RectT<float> RectOfRow(std::string const& text)
{
    auto const& tree = Dialog().GetTree();
    for (TreeRowPtr const& group : tree.GetTopLevelRows())
    {
        std::vector<TreeRowPtr> rows = group->GetChildRows();
        // The heading comes after its children, so within a group a child with the same text wins.
        rows.push_back(group);
        for (TreeRowPtr const& row : rows)
        {
            if (Dialog().GetRowText(row) == UTF8to16(text))
                return tree.UI_LocalToGlobalF(tree.GetCellRect(row, 0));
        }
    }
    throw std::runtime_error("No row reads " + text + " in " + Rows());
}

} // namespace

void ResetModel()
{
    // Detaching comes first, while the manager still has its current state. The assignment then
    // overwrites the singleton in place, so references to it stay valid.
    WorkspaceSwitcherManager::Get()->AttachWorkspaceManager(nullptr);
    *WorkspaceSwitcherManager::Get() = kUnusedModel;
}

std::string Lists()
{
    WorkspaceSwitcherManager& model = *WorkspaceSwitcherManager::Get();
    return Describe(
        {*model.GetShownWorkspaceList(), *model.GetOverflowWorkspaceList(), *model.GetHiddenWorkspaceList()});
}

WorkspaceSwitcherBar* FindBar(kivui::ui::UI_Node& node)
{
    auto* bar = dynamic_cast<WorkspaceSwitcherBar*>(&node);
    // Searches depth first, parents before children, and stops at the first bar found.
    for (std::size_t i = 0; !bar && i < node.ChildCount(); ++i)
        bar = FindBar(*node.ChildGet(i));
    return bar;
}

std::string TabsOf(WorkspaceSwitcherBar const& bar)
{
    std::vector<std::u16string> names;
    for (unsigned int i = 0; i < bar.GetTabWell()->GetTabCount(); ++i)
    {
        // Tabs that are not visible are left out, so the text holds only what the bar shows.
        if (auto const& tab = *bar.GetTabWell()->GetTabItem(i); tab.UI_IsVisible())
            names.push_back((tab.GetIsFrontmost() ? u"*" : u"") + tab.GetText());
    }
    return Describe({names});
}

PointT<int> TabOf(WorkspaceSwitcherBar const& bar, std::string const& name)
{
    auto const* const tab = bar.GetTabWell()->GetTabItem(bar.GetTabWell()->FindTab(UTF8to16(name)));
    // A hidden tab counts as missing, since a click at its place would not reach it.
    if (!tab || !tab->UI_IsVisible())
        throw std::runtime_error("No tab reads " + name + " in " + TabsOf(bar));
    return tab->GetGlobalGripperRect().Center();
}

PointT<int> OverflowButtonOf(WorkspaceSwitcherBar const& bar)
{
    return CenterOf(*bar.GetTabWell()->GetOverflowPopup());
}

WorkspaceSwitcherDialog* FindDialog()
{
    for (auto const& window : kivui::ui::OS_Window::UI_FindAllWindowsMatchingID("WorkspaceSwitcherDialog"))
    {
        // A window with this ID may exist without being shown; such a one does not count as open.
        if (window->UI_IsShown())
            return dynamic_cast<WorkspaceSwitcherDialog*>(window.get());
    }
    return nullptr;
}

std::string Rows()
{
    std::vector<std::vector<std::u16string>> lists;
    for (TreeRowPtr const& group : Dialog().GetTree().GetTopLevelRows())
    {
        // Each group adds a list even when it has no rows, which keeps the bars in their places.
        lists.emplace_back();
        for (TreeRowPtr const& row : group->GetChildRows())
            lists.back().push_back(Dialog().GetRowText(row));
    }
    return Describe(lists);
}

PointT<int> RowOf(std::string const& text)
{
    return ToIntPoint(RectOfRow(text).Center());
}

PointT<int> Before(std::string const& text)
{
    RectT<float> const rect = RectOfRow(text);
    // A quarter of the way down is clearly in the upper half: for a row at y 100 with height 20
    // this is 105, where the middle is 110.
    return ToIntPoint(PointT<float>(rect.Center().x, rect.y + rect.height / 4));
}

kivui::controls::UI_TextButton& ButtonOf(std::string const& text)
{
    for (auto const& button : kivui::ui::GetChildrenOfType<kivui::controls::UI_TextButton>(Dialog().GetContentView()))
    {
        if (button->GetText() == UTF8to16(text))
            return *button;
    }
    throw std::runtime_error("No button reads " + text);
}

} // namespace test::switcher
