/*
 * Turns presses on a button into a choice among its tools, and keeps the tab's active button and
 * tool id in step. A press passes through `UI_DoMouseEvent` to `SendButtonChangedMessage`, which
 * puts the button down. With one tool a change is reported right there; with several, an input
 * capture waits for the release or the delay and then calls `PopupTool`, which selects the next
 * tool, opens the menu or merely reports. A choice in the menu comes back through
 * `PopupToolMenuChanged`. `ActivateButton` updates the tab in the same way but calls no listener.
 */
#include <kivworkspace/tools/ToolPictureButton.h>

#include <kivworkspace/tools/ToolPopupMenu.h>
#include <kivworkspace/tools/ToolsTab.h>

#include <kivcore/utility/ScopeExit.h>
#include <kivui/skins/core/Utilities.h>
#include <kivui/ui/Captures.h>
#include <kivui/ui/Casts.h>
#include <quelm/Quelm.h>

namespace kivworkspace::sharedui {

namespace utilities = kivui::skins::core::utilities;
using kivui::MakeRef;
using kivui::controls::ControlState;
using kivui::controls::ControlStateFlags;
using kivui::ui::MouseEvent;
using kivui::ui::UI_NodeManager;

namespace {

constexpr kivui::ui::ModKeys kNextToolKeys = kivui::ui::ModKey::kShift;
/// A popup outlives its report by this many seconds, so that it is never destroyed from inside its own handler.
constexpr double kPopupReleaseDelay = 0.1;

constexpr float kSubToolMarkInset = 2;
constexpr float kSubToolMarkSize = 3.5f;

} // namespace

/// Tells a click on a button with several tools from a press that is held.
class PopupToolDelayCapture final : public kivui::ui::InputCapture
{
public:
    // The base is initialized before the members, so `button.get()` is read before `button` is
    // moved from.
    PopupToolDelayCapture(intrusive_ptr<ToolPictureButton> button, float delay, bool changed, MouseEvent const& press)
        : InputCapture(button.get(), press), mButton(std::move(button)), mDelay(delay), mChanged(changed)
    {}

    void Begin() override { mButton->UI_InstallTimer(mDelay, mTimerID); }
    void End() override { Decide(/*released=*/true); }

    bool DoTimerNotify(int id) override
    {
        if (id != mTimerID)
            return false;
        Decide(/*released=*/false);
        return true;
    }

private:
    void Decide(bool released)
    {
        // Only the first outcome counts. When the delay runs out, `PopupTool` ends the capture
        // itself, and an `End` that follows from this must not be taken for a release.
        if (!std::exchange(mDone, true))
            mButton->PopupTool(mChanged, released);
    }

    // Keeps the button alive while the press lasts, even if the host takes it out of its tab.
    intrusive_ptr<ToolPictureButton> mButton;
    int const mTimerID = UI_NodeManager::Get().GetUniqueTimerID();
    float mDelay;
    /// The press made the button the active one, and nobody has been told yet.
    bool mChanged;
    bool mDone = false;
};

ToolPictureButton::ToolPictureButton(int id, intrusive_ptr<Tool> tool, kivui::utility::ResourceManager const& resources,
                                     kivui::utility::QuelmImageResourceCache const& imageCache, bool keptFlag)
    : mID(id),
      mResources(resources),
      mImageCache(imageCache),
      mKeptFlag(keptFlag),
      mReleasePopupTimerID(UI_NodeManager::Get().GetUniqueTimerID())
{
    ConstructionGuard const guard(*this);
    UI_SetNodeID("ToolPictureButton");
    // Must come before `UpdateToolTip`, which asks for the selected tool: with an empty list
    // `GetTool` would throw.
    AddSubTool(std::move(tool));
    SetImageSupplyFunction(std::bind_front(&ToolPictureButton::GetPictureButtonImage, this));
    // The change has to be announced during the press, while `mCurrentPress` is set, because the
    // capture is built from that event.
    SetNotificationOnMouseDown(true);
    SetDownOffset({0, 0});
    SetSpringLoaded(false);
    UpdateToolTip();
}

ToolPictureButton::~ToolPictureButton()
{
    // The popup's callback is bound to `this`, so it is disconnected before the button goes.
    mPopupSlot.Clear();
    for (auto const& tool : mTools)
    {
        // The host may have given the tool to a newer button.
        if (tool->mButton == this)
            tool->SetParentButton(nullptr);
    }
}

void ToolPictureButton::AddSubTool(intrusive_ptr<Tool> tool)
{
    tool->SetParentButton(this);
    mTools.push_back(std::move(tool));
}

// Selection

void ToolPictureButton::ActivateButton(int index)
{
    // `ChangeButton` stands on the left of `||` so that it runs even when the index differs. The
    // comparison has to be made before the new index is stored.
    bool const changed = ChangeButton() || index != mSelectedIndex;
    SetSelectedToolIndex(index);
    if (changed)
        ToolChanged();
}

void ToolPictureButton::DeactivateSelectedButton(ToolsTab* tab)
{
    // The old button is let up while the tab still knows its index, which is the way to find it.
    if (tab->GetActiveButtonIndex() >= 0)
        tab->GetToolPictureButton(tab->GetActiveButtonIndex())->SetDownState(false);
    tab->SetActiveButtonIndex(ToolsTab::kNone);
}

ToolsTab* ToolPictureButton::GetToolsTab() const
{
    return kivui::ui::GetAncestor<ToolsTab>(*this);
}

bool ToolPictureButton::ChangeButton()
{
    // If this button has index 2 while 0 is active, button 0 is let up, the tab's index becomes 2
    // and the answer is true; a second press answers false. An independent toggle leaves the tab
    // alone and answers true each time.
    bool const takesOver = !mIndependentToggle && GetToolsTab()->GetActiveButtonIndex() != UI_GetIndex();
    if (takesOver)
    {
        DeactivateSelectedButton(GetToolsTab());
        GetToolsTab()->SetActiveButtonIndex(UI_GetIndex());
    }
    SetDownState(true);
    return takesOver || mIndependentToggle;
}

void ToolPictureButton::ToolChanged()
{
    if (!mIndependentToggle)
        GetToolsTab()->SetActiveToolID(GetSelectedTool()->GetID());
}

void ToolPictureButton::UserChangedTool()
{
    ToolChanged();
    // The base class is named because the override here would treat the report as a new change of
    // the button. The tab already has the new tool id when the listeners are called.
    UI_PictureButton::SendButtonChangedMessage(mModKeys);
}

void ToolPictureButton::SetSelectedToolIndex(int index)
{
    // Ignoring an index that does not fit keeps `mSelectedIndex` valid for `mTools`, which only
    // ever grows.
    if (index < 0 || index >= std::ssize(mTools) || index == mSelectedIndex)
        return;

    mSelectedIndex = index;
    UpdateToolTip();
    UI_Invalidate();
}

void ToolPictureButton::UpdateToolTip()
{
    UI_SetToolTip(GetSelectedTool()->GetToolTipString(), GetSelectedTool()->GetToolTipWidth());
}

// Pressing and holding

bool ToolPictureButton::UI_DoMouseEvent(UI_Node* target, MouseEvent const& event)
{
    // An event with another click count, such as the second press of a double click, is left
    // unhandled.
    if (event.GetClickCount() != 1)
        return false;

    // A listener may remove the button during the call. This reference is declared before `press`
    // and so released after it: the button still exists when `mCurrentPress` gets its old value
    // back.
    auto const self = kivui::ui::HoldNode(this);
    kivcore::utility::ScopedValue const press(mCurrentPress, event.IsPress() ? &event : mCurrentPress);
    return UI_PictureButton::UI_DoMouseEvent(target, event);
}

void ToolPictureButton::SendButtonChangedMessage(kivui::ui::ModKeys modKeys)
{
    mModKeys = modKeys;
    bool const changed = ChangeButton();
    // A button with several tools waits even if it was already active, since holding it opens the
    // menu. Without a current press there is nothing to wait for, and a change is reported at
    // once.
    if (HasSubTools() && mCurrentPress)
        UI_NodeManager::Get().BeginInputCapture(
            MakeRef<PopupToolDelayCapture>(this, GetDefaultButtonRepeatDelay(), changed, *mCurrentPress));
    else if (changed)
        UserChangedTool();
}

void ToolPictureButton::PopupTool(bool changed, bool released)
{
    // The mouse button is still down here. The capture has to end before the menu opens, or it
    // would keep the mouse events from the rows.
    if (!released)
        UI_NodeManager::Get().EndInputCapture(/*cancel=*/true);
    // The host may have emptied the tab while the press lasted.
    if (!UI_GetParentNode())
        return;

    // The comparison is for equality, so Shift together with another modifier does not count. With
    // three tools and the last one selected, (2 + 1) % 3 leads back to 0.
    bool const cycles = released && kivui::utility::GetCurrentModKeys() == kNextToolKeys;
    if (cycles)
        SetSelectedToolIndex((mSelectedIndex + 1) % static_cast<int>(mTools.size()));
    if (!released)
        PopupToolMenu();
    // Comes last, because a listener may take the button out of its tab. On a held press this
    // reports only that the button became active; a choice from the menu is reported later.
    if (changed || cycles)
        UserChangedTool();
}

// The popup

void ToolPictureButton::PopupToolMenu()
{
    // A release timer left from the previous popup would destroy the new one, and a slot left
    // connected would let the old one still report here.
    UI_RemoveTimer(mReleasePopupTimerID);
    mPopupSlot.Clear();
    mPopup = MakeRef<ToolPopupMenu>(
        ConnectSlot(mPopupSlot, std::bind_front(&ToolPictureButton::PopupToolMenuChanged, this)), UI_GetDrawSupplier());

    std::vector<intrusive_ptr<ToolPopupMenuButton>> rows;
    rows.reserve(mTools.size());
    // The rows follow the order of `mTools`, because the popup reports a row's index and it is
    // used as the tool's index.
    for (int index = 0; index < std::ssize(mTools); ++index)
        rows.push_back(
            MakeRef<ToolPopupMenuButton>(GetTool(index), index == mSelectedIndex, &mResources, &mImageCache));
    mPopup->AddButtons(rows);
    mPopup->DisplayAtRect(UI_LocalToGlobalF(UI_GetLocalRectF()));
}

void ToolPictureButton::PopupToolMenuChanged(ToolPopupMenuChangedMessage* message)
{
    // First, because a listener may destroy the button.
    UI_InstallTimer(kPopupReleaseDelay, mReleasePopupTimerID);
    // A dismissed popup and the row of the current tool both change nothing, so no listener is
    // called.
    if (message->GetIndex() < 0 || message->GetIndex() == mSelectedIndex)
        return;

    // Read afresh, since the keys stored at the press may have changed while the menu was open.
    mModKeys = kivui::utility::GetCurrentModKeys();
    SetSelectedToolIndex(message->GetIndex());
    UserChangedTool();
}

bool ToolPictureButton::UI_DoTimerNotify(int id)
{
    if (id != mReleasePopupTimerID)
        return UI_PictureButton::UI_DoTimerNotify(id);

    mPopup.reset();
    UI_RemoveTimer(id);
    return true;
}

void ToolPictureButton::UI_VisibilityChanged(bool visible)
{
    UI_PictureButton::UI_VisibilityChanged(visible);
    DismissPopup();
}

void ToolPictureButton::UI_NodeChanged(kivui::ui::NodeChange change)
{
    UI_PictureButton::UI_NodeChanged(change);
    // A press on the window's caption goes to the window manager: the move is all that is seen of it.
    if (change == kivui::ui::NodeChange::kMoved)
        DismissPopup();
}

void ToolPictureButton::DismissPopup()
{
    // A popup that has reported stays in `mPopup` until the release timer fires; `NotifyChanged`
    // ignores the second call.
    if (mPopup)
        mPopup->NotifyChanged(ToolPopupMenuChangedMessage::kNothingChosen);
}

// Drawing

void ToolPictureButton::GetPictureButtonImage(kivui::controls::UI_PictureSupplyMessage* message) const
{
    Tool const& tool = *GetSelectedTool();
    // A tool of type SVG also takes the bitmap path when the message cannot show vector icons, so
    // it then needs pictures under the names of `GetPNGName`.
    if (tool.GetImageType() == quelm::ImageFileType::kSVG && message->CanShowVectorIcons())
        message->SetIcon(tool.GetBaseImageName(), mResources, /*followState=*/true, &mImageCache);
    else
        message->SetImage(FindBitmap(message->GetStateFlags()));
}

quelm::ImageP ToolPictureButton::FindBitmap(ControlStateFlags state) const
{
    ControlStateFlags plain = state;
    plain.Clear({ControlState::kDown, ControlState::kHot});

    // The pictures for "down" and for "under the pointer" stand in for each other.
    ControlStateFlags swapped = plain;
    if (state.Test(ControlState::kDown))
        swapped.Set(ControlState::kHot);
    else if (state.Test(ControlState::kHot))
        swapped.Set(ControlState::kDown);

    // `GetPNGName` looks only at the down flag. In a light theme, "Brush" latched down is sought
    // as "Brush_S" and then "Brush_N"; merely under the pointer, it is sought as "Brush_N" and
    // then "Brush_S".
    for (ControlStateFlags const candidate : {state, swapped, plain})
    {
        if (auto image = mImageCache.GetImage(mResources, UI_GetDrawSupplier(),
                                              GetSelectedTool()->GetPNGName(candidate), quelm::ImageFileType::kPNG))
            return image;
    }
    return nullptr;
}

void ToolPictureButton::UI_Draw(quelm::Quelm* drawing) const
{
    UI_PictureButton::UI_Draw(drawing);
    if (!HasSubTools())
        return;

    ControlStateFlags const state = GetControlState();
    // In a local rectangle from 0, 0 to 30, 30 the corner lies at 28, 28, and the triangle's other
    // points at 28, 24.5 and 24.5, 28. The constructor sets the down offset to zero, so a press
    // shifts the mark only if another offset is set.
    PointT<float> corner = UI_GetLocalRectF().GetCorner(kivcore::geom::Corner::kBottomRight) - kSubToolMarkInset;
    if (state.Test(ControlState::kDown))
        corner += GetDownOffset();

    kivui::ui::ThemeColor const color = state.Test(ControlState::kDisabled) ? utilities::GetDefaultTextDisabledColorID()
                                                                            : utilities::GetDefaultTextColorID();
    drawing->FillPath(quelm::Path().AddPolygon(
                          {corner, {corner.x, corner.y - kSubToolMarkSize}, {corner.x - kSubToolMarkSize, corner.y}}),
                      GetColor(color));
}

} // namespace kivworkspace::sharedui
