/*
 * Shows a centred picture button that opens a menu. A change of the button leads to `Open`, which
 * has one callback fill the item list, runs the menu built from it and passes the picked item's
 * entry to the other callback.
 */
#include <kivui/controls/tabwell/UI_TabWellOverflowPopup.h>

#include <kivui/controls/tabwell/TabWellSkins.h>
#include <kivui/utility/DrawUtils.h>
#include <kivui/utility/OS_Menu.h>

#include <kivcore/utility/ScopeExit.h>

namespace kivui::controls {

namespace {

constexpr PointT<float> kButtonSize{20, 20};

} // namespace

UI_TabWellOverflowPopup::UI_TabWellOverflowPopup(std::function<void()> populate, std::function<void(int)> pick)
    : mPopulate(std::move(populate)), mPick(std::move(pick)), mButton(MakeRef<UI_PicturePopup>())
{
    ConstructionGuard const guard(*this);
    UI_SetNodeID("UI_TabWellOverflowPopup");
    mButtonListener = mButton->NotifyWhenChanged([this](UI_ControlChangedMessage*) { Open(); });
    ChildPushBack(mButton);
    mButton->UI_Show(true);
}

UI_TabWellOverflowPopup::~UI_TabWellOverflowPopup()
{
    // The listener captures this object, while the button is reference-counted and may outlive it.
    mButtonListener->clear();
}

void UI_TabWellOverflowPopup::AddItem(std::u16string text, int entry, bool checked)
{
    mItems.push_back({std::move(text), entry, checked});
}

void UI_TabWellOverflowPopup::UI_SizeChanged(RectT<float> const& rect)
{
    mButton->UI_SetLocalRectF(utils::CenterIcon(rect, kButtonSize));
}

void UI_TabWellOverflowPopup::UpdateSkin()
{
    if (auto const* const skin = skins::core::GetSkinForControl<UI_TabWellOverflowPopup>(GetSkinSet()))
    {
        mButton->SetImageName(skin->GetOverflowImageName());
        mButton->SetSkinSetName(skin->GetButtonSkinSetName());
    }
}

void UI_TabWellOverflowPopup::Open()
{
    // The two functions call into the well, and the menu runs an event loop in which its owner may let go of it.
    auto const well = ui::HoldNode(UI_GetParentNode());
    if (!well)
        return;

    mPopulate();
    utility::OS_Menu menu;
    for (Item const& item : mItems)
    {
        // Commands are positions in the list plus one, with separators counted: for a tab, a
        // separator and a tab, the last gets command 3 and is found again at `mItems[2]`.
        if (item.text.empty())
            menu.AppendSeparator();
        else
            menu.CheckItem(menu.AppendItem(item.text, menu.GetItemCount() + 1), item.checked);
    }

    mButton->SetDownState(true);
    // Declared after `well`, so the button is raised on leaving before the hold on the parent is
    // let go.
    kivcore::utility::ScopeExit const raiseButton([this] { mButton->SetDownState(false); });
    unsigned int const command = utility::UI_DoPopupMenu(menu, this, UI_GetLocalRectF());

    // Adding, removing or moving a tab meanwhile empties the list, whose entries would name other tabs.
    if (command != utility::OS_Menu::kNoCommand && command <= mItems.size())
        mPick(mItems[command - 1].entry);
}

} // namespace kivui::controls
