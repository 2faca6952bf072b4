#pragma once

#include <kivui/controls/buttons/UI_Button.h>

namespace kivui::controls {

/// A button that shows one of a list of items, and pops the list up as a menu. Every choice is reported as a change,
/// also that of the item that is already the value. Operations on an index that no item has do nothing.
class UI_Popup : public UI_Button
{
public:
    static constexpr int kNoValue = -1;

    /// An empty label is a separator. The new items are enabled and unchecked, and none is the value.
    void SetItems(std::vector<std::u16string> const& labels);
    std::vector<std::u16string> GetItems() const;

    void CheckItem(int index, bool check);
    void UncheckAllItems();
    void DisableItem(int index, bool disable);

    /// An index that no item has means no value.
    void SetValue(int index);
    void SetValueUnknown() { SetValue(kNoValue); }
    int GetValue() const { return mValue; }
    std::u16string GetValueString() const;

    bool UI_WantsKeyboardFocus() const override { return true; }
    void SendButtonChangedMessage(ui::ModKeys modKeys) override;

protected:
    bool IsFlat() const override { return false; }
    void DrawFace(skins::core::ButtonDrawParams const& params) const override;

private:
    struct Item
    {
        std::u16string label;
        bool checked = false;
        bool enabled = true;
    };

    bool HasItem(int index) const { return index >= 0 && index < std::ssize(mItems); }

    std::vector<Item> mItems;
    int mValue = kNoValue;
};

} // namespace kivui::controls
