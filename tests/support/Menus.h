#pragma once

#include <kivui/utility/OS_Menu.h>

#include <kivcore/utility/Strings.h>

#include <gtest/gtest.h>

namespace test {

/// A menu's items as the user reads them: "-" for a separator, "(Text)" when disabled, "*Text" when checked. The items
/// of a submenu follow the item that opens it, each as "Opener > Text".
inline std::vector<std::string> ItemsOf(kivui::utility::OS_Menu const& menu)
{
    std::vector<std::string> items;
    for (auto const& item : menu.GetItems())
    {
        std::string const text = kivcore::utility::UTF16to8(item.text);
        std::string const marked = (item.checked ? "*" : "") + text;
        items.push_back(item.separator ? "-" : (item.enabled ? marked : "(" + marked + ")"));
        if (item.submenu)
        {
            for (std::string const& inner : ItemsOf(*item.submenu))
                items.push_back(text + " > " + inner);
        }
    }
    return items;
}

/// While it lives, every menu that pops up is answered with the enabled item of this text, in a submenu too; the test
/// fails when there is none. Without a text, menus are dismissed.
class MenuChoice
{
public:
    explicit MenuChoice(std::string const& text = {})
        : mChooser([this, text](kivui::utility::OS_Menu const& menu) {
              mItems = ItemsOf(menu);
              unsigned const command = text.empty() ? 0 : Find(menu, kivcore::utility::UTF8to16(text));
              EXPECT_TRUE(text.empty() || command) << text << " is not in " << testing::PrintToString(mItems);
              return command;
          })
    {}

    /// Those of the latest menu; empty when none has popped up.
    std::vector<std::string> const& Items() const { return mItems; }

private:
    static unsigned Find(kivui::utility::OS_Menu const& menu, std::u16string const& text)
    {
        for (auto const& item : menu.GetItems())
        {
            unsigned const command = item.submenu ? Find(*item.submenu, text) : (item.text == text ? item.command : 0);
            if (command && item.enabled)
                return command;
        }
        return 0;
    }

    std::vector<std::string> mItems;
    kivui::utility::ScopedMenuChooser mChooser;
};

} // namespace test
