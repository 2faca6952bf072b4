#include <kivui/controls/buttons/UI_Popup.h>

#include <kivui/skins/core/ButtonSkin.h>
#include <kivui/skins/core/Utilities.h>
#include <kivui/utility/DrawUtils.h>
#include <kivui/utility/OS_Menu.h>

namespace kivui::controls {

void UI_Popup::SetItems(std::vector<std::u16string> const& labels)
{
    mItems.clear();
    for (std::u16string const& label : labels)
        mItems.push_back({label});
    SetValueUnknown();
}

std::vector<std::u16string> UI_Popup::GetItems() const
{
    std::vector<std::u16string> labels;
    for (Item const& item : mItems)
        labels.push_back(item.label);
    return labels;
}

void UI_Popup::CheckItem(int index, bool check)
{
    if (HasItem(index))
        mItems[index].checked = check;
}

void UI_Popup::UncheckAllItems()
{
    for (Item& item : mItems)
        item.checked = false;
}

void UI_Popup::DisableItem(int index, bool disable)
{
    if (HasItem(index))
        mItems[index].enabled = !disable;
}

void UI_Popup::SetValue(int index)
{
    mValue = HasItem(index) ? index : kNoValue;
    UI_Invalidate();
}

std::u16string UI_Popup::GetValueString() const
{
    return HasItem(mValue) ? mItems[mValue].label : std::u16string();
}

void UI_Popup::SendButtonChangedMessage(ui::ModKeys modKeys)
{
    constexpr unsigned kFirstCommand = utility::OS_Menu::kNoCommand + 1;

    utility::OS_Menu menu;
    for (Item const& item : mItems)
    {
        unsigned const command = kFirstCommand + static_cast<unsigned>(menu.GetItemCount());
        int const index = item.label.empty() ? menu.AppendSeparator() : menu.AppendItem(item.label, command);
        menu.CheckItem(index, item.checked);
        menu.EnableItem(index, item.enabled);
    }

    auto const held = ui::HoldNode(this);
    unsigned const command = utility::UI_DoPopupMenu(menu, this, UI_GetLocalRectF());
    if (command == utility::OS_Menu::kNoCommand)
        return;

    SetValue(static_cast<int>(command - kFirstCommand));
    FinishedUserChange(modKeys);
}

void UI_Popup::DrawFace(skins::core::ButtonDrawParams const& params) const
{
    using skins::core::ColorRole;
    constexpr float kTextIndent = 7;
    constexpr float kArrowWidth = 20;

    auto const color =
        skins::core::utilities::GetRoleColor(*this, UI_IsDisabled() ? ColorRole::kDisabledText : ColorRole::kText);
    RectT<float> text = UI_GetLocalRectF();
    RectT<float> arrow = text;
    arrow.SetLeft(arrow.Right() - kArrowWidth);
    text.SetLeft(kTextIndent);
    text.SetRight(arrow.x);

    params.drawing->DrawText(GetValueString(), text, *GetTheme().GetFont(), color);
    utils::DrawChevron(params.drawing, utils::CenterIcon(arrow, utils::kChevronSize), utils::Direction::kDown, color);
}

} // namespace kivui::controls
