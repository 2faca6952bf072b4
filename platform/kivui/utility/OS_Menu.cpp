/*
 * An editable list of menu items that calls its listeners after each edit. New items go through
 * `Insert` and existing ones are reached through `At`; both check the index before anything
 * changes, so a bad one throws with the menu intact and no listener called.
 */
#include <kivui/utility/OS_Menu.h>

#include <stdexcept>

namespace kivui::utility {

OS_MenuP CreateOSMenu()
{
    return std::make_shared<OS_Menu>();
}

int OS_Menu::AppendItem(std::u16string const& text, unsigned command)
{
    InsertItem(GetItemCount(), text, command);
    return GetItemCount() - 1;
}

int OS_Menu::AppendSeparator()
{
    InsertSeparator(GetItemCount());
    return GetItemCount() - 1;
}

void OS_Menu::InsertItem(int index, std::u16string const& text, unsigned command)
{
    Insert(index, {.text = text, .command = command});
}

void OS_Menu::InsertSeparator(int index)
{
    Insert(index, {.separator = true});
}

void OS_Menu::DeleteItem(int index)
{
    // `At` does the range check; subtracting `data()` then turns its reference back into a
    // position for `erase`.
    mItems.erase(mItems.begin() + (&At(index) - mItems.data()));
    mListeners.Call();
}

void OS_Menu::EnableItem(int index, bool enabled)
{
    At(index).enabled = enabled;
    mListeners.Call();
}

void OS_Menu::CheckItem(int index, bool checked)
{
    At(index).checked = checked;
    mListeners.Call();
}

void OS_Menu::CheckCommand(unsigned command, bool checked)
{
    // Changes the first match only, and does not look into submenus.
    auto const found = std::ranges::find(mItems, command, &Item::command);
    if (found != mItems.end())
        CheckItem(static_cast<int>(found - mItems.begin()), checked);
}

void OS_Menu::SetSubmenu(int index, std::shared_ptr<OS_Menu const> submenu)
{
    At(index).submenu = std::move(submenu);
    mListeners.Call();
}

void OS_Menu::NotifyWhenChanged(kivcore::utility::SharedFunction<void()> const& function)
{
    mListeners.Insert(function);
}

void OS_Menu::Insert(int index, Item item)
{
    // An index equal to the count is valid here, since it means appending, while `At` refuses it.
    if (index < 0 || index > GetItemCount())
        throw std::out_of_range("The menu has no such position.");
    mItems.insert(mItems.begin() + index, std::move(item));
    mListeners.Call();
}

OS_Menu::Item& OS_Menu::At(int index)
{
    // A negative index becomes a huge unsigned number, so `at` throws for it as well.
    return mItems.at(static_cast<std::size_t>(index));
}

} // namespace kivui::utility
