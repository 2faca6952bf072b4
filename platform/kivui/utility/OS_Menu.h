#pragma once

#include <kivcore/geom/Geometry.h>
#include <kivcore/utility/SlotList.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kivui::ui {
class UI_Node;
}

namespace kivui::utility {

/// The items of a menu. It can pop up over a node, or stand in a host's own menu (see `qt::MenuBinding`).
/// An index that no item has raises `std::out_of_range`.
class OS_Menu
{
public:
    /// The id of an item that does nothing, and the answer of a menu that was dismissed.
    static constexpr unsigned kNoCommand = 0;

    struct Item
    {
        std::u16string text;
        unsigned command = kNoCommand;
        bool enabled = true;
        bool checked = false;
        bool separator = false;
        std::shared_ptr<OS_Menu const> submenu;
    };

    /// These answer the index of the new item. Separators at the ends or next to each other are not shown.
    int AppendItem(std::u16string const& text, unsigned command = kNoCommand);
    int AppendSeparator();
    void InsertItem(int index, std::u16string const& text, unsigned command);
    void InsertSeparator(int index);
    void DeleteItem(int index);

    void EnableItem(int index, bool enabled);
    void CheckItem(int index, bool checked);
    /// Does nothing when no item of this menu has the command.
    void CheckCommand(unsigned command, bool checked);
    void SetSubmenu(int index, std::shared_ptr<OS_Menu const> submenu);

    int GetItemCount() const { return static_cast<int>(mItems.size()); }
    std::vector<Item> const& GetItems() const { return mItems; }

    /// The function is called after every edit, until its owner empties it.
    void NotifyWhenChanged(kivcore::utility::SharedFunction<void()> const& function);

private:
    void Insert(int index, Item item);
    Item& At(int index);

    std::vector<Item> mItems;
    kivcore::utility::SlotList<void()> mListeners{/*clearOnDestruction=*/false};
};
using OS_MenuP = std::shared_ptr<OS_Menu>;

OS_MenuP CreateOSMenu();

/// Shows the menu at a point in the node's coordinates, and waits. Answers the chosen command or `kNoCommand`.
unsigned UI_DoContextMenu(OS_Menu const& menu, ui::UI_Node const* node, kivcore::geom::PointT<float> const& point);

/// The same, hanging from a rectangle in the node's coordinates: below it, or else over it.
unsigned UI_DoPopupMenu(OS_Menu const& menu, ui::UI_Node const* node, kivcore::geom::RectT<float> const& rect,
                        bool below = true);

/// While one exists, no menu pops up: its function makes the choice. For automation and tests.
class [[nodiscard]] ScopedMenuChooser
{
public:
    using Function = std::function<unsigned(OS_Menu const&)>;

    explicit ScopedMenuChooser(Function function);
    ~ScopedMenuChooser();

    ScopedMenuChooser(ScopedMenuChooser const&) = delete;
    ScopedMenuChooser& operator=(ScopedMenuChooser const&) = delete;

private:
    Function mPrevious;
};

} // namespace kivui::utility
