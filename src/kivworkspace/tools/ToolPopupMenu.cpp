/*
 * Shows a button's tools as rows in a popup window and gives one answer: the index of the chosen
 * row, or that nothing was chosen. The owner calls `AddButtons` and then `DisplayAtRect`, in that
 * order, because the place on the monitor depends on the size that the rows give the window.
 * Mouse, keyboard and activation events all end in `NotifyChanged`, which hides the window and
 * calls the listener. Only the first call counts, so each popup serves for a single choice.
 */
#include <kivworkspace/tools/ToolPopupMenu.h>

#include <kivui/skins/core/Utilities.h>
#include <kivui/ui/Casts.h>
#include <kivui/utility/MonitorInfo.h>

namespace kivworkspace::sharedui {

namespace utilities = kivui::skins::core::utilities;
using kivcore::geom::Corner;
using kivcore::geom::Rounding;
using kivui::MakeRef;
using kivui::controls::UI_PictureSupplyMessage;
using kivui::controls::UI_StaticImage;
using kivui::controls::UI_StaticText;
using kivui::skins::core::GetSkinForControl;
using kivui::ui::MouseEvent;
using kivui::ui::ThemeColor;
using kivui::ui::UI_NodeManager;

namespace {

// The row lengths are in the container's unscaled units, and the rectangles give x, y, width and
// height. The icon ends at 20 + 22 = 42, just before the name at 45.
constexpr float kPopupRowHeight = 22;
constexpr RectT<float> kMarkRect(8, 8, 5, 5);
constexpr RectT<float> kIconRect(20, 2, 22, 24);
constexpr float kNameLeft = 45;
constexpr float kShortcutRightMargin = 8;
/// All of a row that is not text.
constexpr float kRowMargins = 70;

constexpr char kMarkImageName[] = "PopupToolSelect_5x5";

/// A corner of the popup that lies on a corner of the button.
struct Anchor
{
    Corner button;
    Corner popup;
};

/// In order of preference: right of the button, left of it, below, above, and then diagonally.
constexpr Anchor kAnchors[] = {{Corner::kTopRight, Corner::kTopLeft},    {Corner::kBottomRight, Corner::kBottomLeft},
                               {Corner::kTopLeft, Corner::kTopRight},    {Corner::kBottomLeft, Corner::kBottomRight},
                               {Corner::kBottomLeft, Corner::kTopLeft},  {Corner::kBottomRight, Corner::kTopRight},
                               {Corner::kTopLeft, Corner::kBottomLeft},  {Corner::kTopRight, Corner::kBottomRight},
                               {Corner::kTopRight, Corner::kBottomLeft}, {Corner::kBottomRight, Corner::kTopLeft},
                               {Corner::kBottomLeft, Corner::kTopRight}, {Corner::kTopLeft, Corner::kBottomRight}};

/// The first place that lies wholly on a monitor, or else the last.
PointT<int> ChooseOrigin(RectT<int> const& button, PointT<int> const& size)
{
    kivui::utility::OS_MonitorInfo const monitors;
    RectT<int> candidate;
    for (Anchor const& anchor : kAnchors)
    {
        // For a button of 30 by 30 at 100, 50 and a popup 44 high, the first anchor gives the
        // origin 130, 50. The second lines up the bottom edges instead and gives 130, 36.
        candidate = {AlignRectToAnchor(anchor.button, anchor.popup, button, {{}, size}), size};
        // The whole popup has to fit on one monitor, so a place that straddles two is passed over.
        if (monitors.GetMonitorRectFromRect(candidate).Contains(candidate))
            break;
    }
    return candidate.Origin();
}

} // namespace

// ToolPopupMenuButton

ToolPopupMenuButton::ToolPopupMenuButton(intrusive_ptr<Tool> tool, bool selected,
                                         kivui::utility::ResourceManager const* resources,
                                         kivui::utility::QuelmImageResourceCache const* imageCache)
    : mTool(std::move(tool)),
      mResources(resources),
      mImageCache(imageCache),
      mMark(MakeRef<UI_StaticImage>(std::bind_front(&ToolPopupMenuButton::GetSelectionMarkImage, this))),
      mIcon(MakeRef<UI_StaticImage>(std::bind_front(&ToolPopupMenuButton::GetToolImage, this))),
      mName(MakeRef<UI_StaticText>(mTool->GetName())),
      mShortcut(MakeRef<UI_StaticText>(mTool->GetShortcutString()))
{
    ConstructionGuard const guard(*this);
    UI_SetNodeID("ToolPopupMenuButton");
    mIcon->SetTopAligned(true);
    mShortcut->SetAlignment(kivui::controls::ControlAlignment::kRight);

    for (UI_Node* const part : std::initializer_list<UI_Node*>{mMark.get(), mIcon.get(), mName.get(), mShortcut.get()})
    {
        // The mark is shown only in the selected row, but it is a child of every row, so the
        // layout needs no special case.
        part->UI_Show(selected || part != mMark);
        ChildPushBack(part);
    }
}

int ToolPopupMenuButton::GetPreferredWidth() const
{
    // Of the 70 units of margin, 45 lie left of the name and 8 right of the shortcut, which leaves
    // 17 between the texts. Widths of 60.5 and 10 give 140.5, rounded up to 141 so that the texts
    // still fit.
    return static_cast<int>(std::ceil(mName->GetTextWidth() + mShortcut->GetTextWidth() + kRowMargins));
}

void ToolPopupMenuButton::UI_SizeChanged(RectT<float> const& rect)
{
    mMark->UI_SetLocalRectF(kMarkRect);
    mIcon->UI_SetLocalRectF(kIconRect);
    mName->UI_SetLocalRectF({kNameLeft, 0, rect.Right() - kNameLeft, rect.height});
    // This rectangle overlaps the name's. Right alignment keeps the two texts apart as long as the
    // row is at least as wide as `GetPreferredWidth` asks.
    mShortcut->UI_SetLocalRectF({rect.x, rect.y, rect.width - kShortcutRightMargin, rect.height});
}

bool ToolPopupMenuButton::UI_DoMouseEvent(UI_Node* /*target*/, MouseEvent const& event)
{
    // A release counts too: the menu opens while the mouse button is held, so the user can drag to
    // a row and let go there.
    if (!event.IsAction(MouseEvent::Action::kPress) && !event.IsAction(MouseEvent::Action::kRelease))
        return false;

    // The row's index in the container is also the tool's index, because `AddButtons` keeps the
    // order of the rows.
    kivui::ui::GetAncestor<ToolPopupMenu>(*this)->NotifyChanged(UI_GetIndex());
    return true;
}

void ToolPopupMenuButton::UI_Draw(quelm::Quelm* drawing) const
{
    bool const highlighted = UI_IsMouseOver();
    // A row has no skin of its own but asks that of `ToolPopupMenu`. Without one, the theme's
    // colors are used.
    auto const* const skin = GetSkinForControl<ToolPopupMenu>(GetSkinSet());
    drawing->FillRect(UI_GetLocalRectF(),
                      skin ? skin->GetRowColor(*this, highlighted)
                           : GetColor(highlighted ? ThemeColor::kBarHighlight : ThemeColor::kBarShade));
    UI_SubView::UI_Draw(drawing);
}

void ToolPopupMenuButton::GetSelectionMarkImage(UI_PictureSupplyMessage* message) const
{
    UI_NodeManager const& nodeManager = UI_NodeManager::Get();
    // The mark comes from the node manager's resources, unlike the tool's icon, which comes from
    // those handed over by the button.
    if (message->CanShowVectorIcons())
        return message->SetIcon(kMarkImageName, *nodeManager.GetResourceManager());

    std::string const name = utilities::GetIconStylePrefix(GetSkinSet()) + kMarkImageName + "_N";
    message->SetImage(nodeManager.GetImage(UI_GetDrawSupplier(), name, quelm::ImageFileType::kPNG));
}

void ToolPopupMenuButton::GetToolImage(UI_PictureSupplyMessage* message) const
{
    if (mTool->GetImageType() == quelm::ImageFileType::kSVG && message->CanShowVectorIcons())
        return message->SetIcon(mTool->GetBaseImageName(), *mResources, /*followState=*/false, mImageCache);

    kivui::controls::ControlStateFlags state = message->GetStateFlags();
    state.Set(kivui::controls::ControlState::kHot, UI_IsMouseOver());
    message->SetImage(
        mImageCache->GetImage(*mResources, UI_GetDrawSupplier(), mTool->GetPNGName(state), quelm::ImageFileType::kPNG));
}

// ToolPopupMenuContainer

ToolPopupMenuContainer::ToolPopupMenuContainer()
{
    UI_SetNodeID("ToolPopupMenuContainer");
}

void ToolPopupMenuContainer::UI_Draw(quelm::Quelm* drawing) const
{
    OS_ViewContainer::UI_Draw(drawing);

    auto const* const skin = GetSkinForControl<ToolPopupMenu>(GetSkinSet());
    // Follows the base class's drawing, so that the border is not painted over by it.
    drawing->FrameRoundedRect(UI_GetLocalRectF(), /*radius=*/0,
                              {skin ? skin->GetBorderColor(*this) : GetColor(ThemeColor::kPopupBorder)});
}

// ToolPopupMenu

ToolPopupMenu::ToolPopupMenu(kivui::SharedFunction<ChangedFunction> listener,
                             quelm::SupplierInterface const* drawSupplier)
    : OS_PopupWindow(drawSupplier)
{
    ConstructionGuard const guard(*this);
    UI_SetNodeID("ToolPopupMenu");
    mListeners.Insert(std::move(listener));

    auto const container = MakeRef<ToolPopupMenuContainer>();
    container->UI_SetLocalRect(UI_GetLocalRect());
    container->UI_Show(true);
    ChildPushBack(container);
}

kivui::ui::OS_ScaledView* ToolPopupMenu::GetContainer() const
{
    // Relies on the constructor adding the container as the first child; nothing may be put in
    // front of it.
    return kivui::ui::GetChild<kivui::ui::OS_ScaledView>(*this, 0);
}

void ToolPopupMenu::AddButtons(std::vector<intrusive_ptr<ToolPopupMenuButton>> const& rows)
{
    kivui::ui::OS_ScaledView& container = *GetContainer();
    // Expects all rows in one call: the width is measured over these rows, while the height counts
    // every child of the container.
    int widest = 0;
    for (auto const& row : rows)
    {
        container.ChildPushBack(row);
        widest = std::max(widest, row->GetPreferredWidth());
    }

    // Three rows with a widest of 141 make 141 by 66. Under a scale of 1.5 that is 211.5 by 99,
    // and rounding inward gives a window of 211 by 99.
    RectT<float> content(0, 0, static_cast<float>(widest),
                         kPopupRowHeight * static_cast<float>(container.ChildCount()));
    container.UI_GetScaleMatrix().TransformRect(content);
    UI_SetLocalRect(ToIntRect(content, Rounding::kInward));

    // The width is read back from the container after the window is sized, so the rows match the
    // rounded window and not the width first asked for. They are stacked at y = 0, 22, 44 and so
    // on.
    RectT<float> rowRect(0, 0, container.UI_GetUnscaledRect().width, kPopupRowHeight);
    for (auto const& row : container.GetChildren())
    {
        row->UI_SetLocalRectF(rowRect);
        row->UI_Show(true);
        rowRect.y += kPopupRowHeight;
    }
}

void ToolPopupMenu::DisplayAtRect(RectT<float> const& buttonRect)
{
    // Moved before it is shown, so that the popup does not appear in one place and jump to
    // another.
    UI_Move(ChooseOrigin(ToIntRect(buttonRect, Rounding::kNearest), UI_GetGlobalStructureRect().Size()));
    UI_Show(true);
}

void ToolPopupMenu::NotifyChanged(int index)
{
    // The flag is set before the window is hidden, because hiding may deactivate it and lead back
    // here through `UI_ActivationChanged`. Without the flag, that nested call would report
    // "nothing chosen" ahead of the chosen row.
    if (std::exchange(mNotified, true))
        return;

    // The listener may drop the owner's reference, while the message and the listener list still
    // need the popup.
    auto const self = kivui::ui::HoldNode(this);
    UI_Show(false);
    ToolPopupMenuChangedMessage message(this, index);
    mListeners.Call(&message);
}

bool ToolPopupMenu::UI_DoPreMouseEvent(UI_Node* target, MouseEvent const& event)
{
    if (!UI_IsOrContains(target) && (event.IsAction(MouseEvent::Action::kPress) || event.IsWheelOrScroll()))
        NotifyChanged(ToolPopupMenuChangedMessage::kNothingChosen);
    // The event is not used up even when it closes the popup, so the same press still reaches what
    // it was aimed at.
    return false;
}

bool ToolPopupMenu::UI_DoPreKeyboardEvent(UI_Node* /*target*/, kivui::ui::KeyboardEvent const& event)
{
    if (!event.IsPress() || !UI_IsShown())
        return false;

    NotifyChanged(ToolPopupMenuChangedMessage::kNothingChosen);
    // Any key press closes the popup, but only Escape is used up; other keys go on to their usual
    // target.
    return event.IsPress(kivui::ui::KeyCode::kEscape);
}

void ToolPopupMenu::UI_ActivationChanged(kivui::ui::WindowActivation activation)
{
    if (activation == kivui::ui::WindowActivation::kDeactivated)
        NotifyChanged(ToolPopupMenuChangedMessage::kNothingChosen);
}

void ToolPopupMenu::UI_SizeChanged(RectT<float> const& rect)
{
    // Keeps the container as large as the window, which `AddButtons` relies on when it reads the
    // row width back.
    GetContainer()->UI_SetLocalRectF(rect);
    OS_PopupWindow::UI_SizeChanged(rect);
}

} // namespace kivworkspace::sharedui
