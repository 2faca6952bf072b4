#pragma once

#include <kivui/controls/buttons/UI_PicturePopup.h>

#include <functional>

namespace kivui::controls {

/// The button at the end of a tab well that lists tabs in a menu. The well fills the list anew each time it opens.
class UI_TabWellOverflowPopup : public ui::UI_SubView
{
public:
    struct Item
    {
        /// Empty for a separator.
        std::u16string text;
        /// What the well reports as the index when the item is picked.
        int entry;
        bool checked;
    };

    UI_TabWellOverflowPopup(std::function<void()> populate, std::function<void(int entry)> pick);
    ~UI_TabWellOverflowPopup() override;

    void DeleteAllItems() { mItems.clear(); }
    void AddItem(std::u16string text, int entry, bool checked = false);

    UI_PicturePopup* GetButton() const { return mButton.get(); }

    void UI_SizeChanged(RectT<float> const& rect) override;

private:
    friend class UI_TabWell;

    void UpdateSkin();
    void Open();

    std::function<void()> mPopulate;
    std::function<void(int)> mPick;
    intrusive_ptr<UI_PicturePopup> mButton;
    SharedFunction<UI_ControlView::ChangedFunction> mButtonListener;
    std::vector<Item> mItems;
};

} // namespace kivui::controls
