/*
 * Sizes, places, shows and draws a framed strip of tiles over the host's client view. Sizes run
 * both ways: a new client or strip size sets the container's size, and a new popup or bar size is
 * taken back and shared out to the children. Placing and showing depend on whether mHolder is a
 * popup or a border panel. Showing starts at the client and comes through UI_Show, which tells the
 * host and then opens the holder; a popup that closes reports back through its commit slot. A
 * change of pinning must run RemoveParent before SetParent, which does nothing while a parent is
 * set.
 */
#include <kivworkspace/workspace/touch/UI_TouchContainer.h>

#include <kivworkspace/panelgroups/WorkspaceFrameBase.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/WorkspaceUtils.h>
#include <kivworkspace/workspace/touch/TouchTopLevelWindow.h>

#include <quelm/Quelm.h>

namespace kivworkspace::sharedui {

using namespace kivui::ui;
using kivui::controls::UI_TouchPopupContainer;
using workspace::InsertionType;
using workspace::TouchTopLevelWindow;

namespace {

TouchTopLevelWindow* MainTouchWindow()
{
    // Looked up at each call and not kept, as another window can become the main one. The result
    // is null when there is none or it is no TouchTopLevelWindow, and each caller here checks for
    // that.
    return dynamic_cast<TouchTopLevelWindow*>(workspace::WorkspaceUtils::FindMainTouchTopLevelWindow());
}

TouchTopLevelWindow* WindowOf(workspace::TabPanel const* panel)
{
    auto const* const bar = panel ? panel->GetFrame() : nullptr;
    return bar ? dynamic_cast<TouchTopLevelWindow*>(bar->GetTopLevelWindow()) : nullptr;
}

/// The member of the minimum size that a property names, or null.
float PointT<float>::*MinimumNamed(std::string const& name)
{
    if (name == TouchWorkspacePropertyNames::kMinWidthPropertyName)
        return &PointT<float>::x;
    return name == TouchWorkspacePropertyNames::kMinHeightPropertyName ? &PointT<float>::y : nullptr;
}

/// Slides a span into an area; the near edge wins where the span is the larger.
float SlidInto(float start, float extent, int areaStart, int areaEnd)
{
    // With an area from 0 to 300, a span of 100 that starts at 250 moves to 200; a span of 400
    // would need to start at -100 and so stays at 0.
    return std::max(static_cast<float>(areaStart), std::min(start, static_cast<float>(areaEnd) - extent));
}

} // namespace

UI_TouchContainer::UI_TouchContainer(CreationParams const& params)
    : mName(params.name),
      mTitle(params.title),
      mSide(params.insertionType),
      mMinimumSize(params.minimumWidth, params.minimumHeight),
      mBorderWidth(params.borderWidth),
      mPersistent((params.flags & kPersistentWhenUnpinned) != 0),
      mPinned((params.flags & kPinned) != 0)
{
    // Init puts the container into a popup or bar before the caller has a reference to it, so the
    // guard comes first.
    ConstructionGuard const guard(*this);
    UI_TouchContainer::SetDefaultGlobalAnchorPoint();
    Init();
}

UI_TouchContainer::~UI_TouchContainer() = default;

void UI_TouchContainer::Init()
{
    ChildPushBack(mClient);
    InitTopContent();

    // One slot serves both views, since the strip's height counts towards the container's size
    // just as the client's does. It is installed after the strip's first layout, so the first size
    // is set directly below.
    auto const followContent = ConnectSlot(mClientSlots, [this](auto&) { OnClientRectChange(); });
    mClient->UI_InstallSizeChangedNotifyFunction(followContent);
    mTileStrip->UI_InstallSizeChangedNotifyFunction(followContent);

    // While the constructor runs, the virtual calls in GetTrimSize do not reach a subclass, so its
    // addon size is not part of this first size.
    UI_SetLocalRectF({{}, GetTrimSize()});
    UI_TouchContainer::SetParent();
}

void UI_TouchContainer::InitTopContent()
{
    ChildPushBack(mTileStrip);
    mTileStrip->UI_Show(true);
    mTileStrip->RelayoutTileGroups();
}

// The popup and the bar

UI_TouchPopupContainer* UI_TouchContainer::GetPopup() const
{
    return dynamic_cast<UI_TouchPopupContainer*>(mHolder.get());
}

workspace::TabPanel* UI_TouchContainer::GetBorderPanel() const
{
    return dynamic_cast<workspace::TabPanel*>(mHolder.get());
}

void UI_TouchContainer::SetParent()
{
    if (UI_GetParentNode())
        return;

    if (mPinned)
        PlaceInBorderPanel();
    else
        PlaceInPopup();
    // Without a main touch window, or when the window gives no bar, a pinned container stays
    // without a place.
    if (!mHolder)
        return;

    mHolder->UI_InstallSizeChangedNotifyFunction(ConnectSlot(mHolderSlots, [this](auto&) { OnParentRectChange(); }));
    // This is the layout that PlaceInBorderPanel put off; a popup is laid out when it opens.
    if (mPinned)
        UI_TouchContainer::RelayoutParent(/*fit=*/true);
}

void UI_TouchContainer::PlaceInPopup()
{
    auto const popup =
        kivui::MakeRef<UI_TouchPopupContainer>(UI_NodeManager::Get().GetDefaultDrawSupplier(),
                                               workspace::WorkspaceUtils::GetTouchModalDialogParentNode(), mPersistent);
    popup->GetContainer()->ChildPushBack(this);
    popup->InstallNotifyOnCommit(ConnectSlot(mCommitSlots, [this] { OnTouchPopupContainerDismiss(); }));
    popup->InstallOnMouseDownOutsideRect(
        ConnectSlot(mOutsidePressSlots, [this](UI_Node* pressed) { OnMouseDownOutsidePopupRect(pressed); }));
    mHolder = popup;
}

void UI_TouchContainer::PlaceInBorderPanel()
{
    // The bar learns its thickness from the container; laid out before that, it would take the whole window.
    if (TouchTopLevelWindow* const window = MainTouchWindow())
        mHolder = window->SetStaticElement(kBorderTabType, mSide, /*relayout=*/false);
    if (mHolder)
        mHolder->ChildPushBack(this);
}

void UI_TouchContainer::RemoveParent()
{
    // The holder may have the last reference, and members are still used after it lets go.
    auto const self = HoldNode(this);
    // The slots go before the popup is committed, so that this close does not come back through
    // OnTouchPopupContainerDismiss and get reported to the host.
    mHolderSlots.Clear();
    mCommitSlots.Clear();
    mOutsidePressSlots.Clear();

    if (UI_TouchPopupContainer* const popup = GetPopup())
    {
        UnregisterPopup();
        popup->CommitPopup();
    }
    UI_SetParent(nullptr);
    if (TouchTopLevelWindow* const window = WindowOf(GetBorderPanel()))
        window->RemoveStaticElement(GetBorderPanel());
    // Cleared last, because GetPopup and GetBorderPanel read it in the steps above.
    mHolder = nullptr;
}

void UI_TouchContainer::BeforeRemove()
{
    RemoveParent();
}

void UI_TouchContainer::SetIsPinned(bool pinned)
{
    if (mPinned == pinned)
        return;

    auto const self = HoldNode(this);
    RemoveParent();
    // Set between the two calls: RemoveParent works from mHolder, while SetParent picks the popup
    // or the bar by this flag.
    mPinned = pinned;
    SetParent();
}

void UI_TouchContainer::SetIsPersistent(bool persistent)
{
    UI_TouchPopupContainer* const popup = GetPopup();
    // The flag is stored even without a popup, for PlaceInPopup to use once the container is
    // unpinned.
    if (std::exchange(mPersistent, persistent) == persistent || !popup)
        return;

    popup->SetPersistent(persistent);
    // The window's stack is for popups that are not persistent, so an open popup leaves or joins
    // it with the change.
    if (persistent)
        UnregisterPopup();
    else if (popup->UI_IsShown())
        RegisterPopup();
}

void UI_TouchContainer::RegisterPopup()
{
    TouchTopLevelWindow* const window = MainTouchWindow();
    if (!window)
        return;

    // The top popup is read before this one is added; otherwise this one would find itself on top
    // and become its own owner.
    if (auto const top = window->GetTopPopupContainer())
        GetPopup()->SetOwner(top.get());
    window->AddTouchPopupContainer(GetPopup());
}

void UI_TouchContainer::UnregisterPopup()
{
    TouchTopLevelWindow* const window = MainTouchWindow();
    if (!window)
        return;

    window->RemoveTouchPopupContainer(GetPopup());
    // The popup that it was opened over may be closed, or gone, by the time it opens again.
    if (dynamic_cast<UI_TouchPopupContainer*>(GetPopup()->GetOwner()))
        GetPopup()->UI_ReparentTo(window);
}

// Showing and hiding

void UI_TouchContainer::DisplayContainer(bool show, intrusive_ptr<UI_Node> launcher)
{
    // The client passes the call on to UI_Show, where the host's function may let go of the
    // container.
    auto const self = HoldNode(this);
    mClient->UI_Show(show);
    if (UI_TouchPopupContainer* const popup = GetPopup())
        popup->SetPopupLauncherNode(launcher.get());
}

void UI_TouchContainer::UI_Show(bool show)
{
    auto const self = HoldNode(this);
    UI_SubView::UI_Show(show);
    // The host hears of it before the popup is measured, so views that it adds in its function
    // count towards the popup's size. Hiding is not told here but when the popup commits.
    if (show)
        TellVisibility(true);
    SetParentVisibilty(show);
}

void UI_TouchContainer::SetParentVisibilty(bool show)
{
    if (workspace::TabPanel* const panel = GetBorderPanel())
        return panel->UI_Show(show);

    // Held by a reference because committing runs callbacks, and one that changes the pinning
    // would clear mHolder.
    intrusive_ptr<UI_TouchPopupContainer> const popup = GetPopup();
    if (!popup)
        return;
    if (!show)
        return popup->CommitPopup();

    // A popup that is open already keeps its owner and place. For one that opens, the anchor is
    // renewed before the layout, which computes the popup's rectangle from it.
    if (!popup->UI_IsShown())
    {
        if (!mPersistent)
            RegisterPopup();
        if (mHasDefaultAnchor)
            SetDefaultGlobalAnchorPoint();
        RelayoutParent(/*fit=*/true);
    }
    popup->StartPopup();
}

void UI_TouchContainer::OnTouchPopupContainerDismiss()
{
    if (mPersistent || !MainTouchWindow())
        return;

    UnregisterPopup();
    TellVisibility(false);
}

void UI_TouchContainer::UI_InstallVisibiltyChangedNotifyFunction(kivui::SharedFunction<void(bool)> function)
{
    // A null function leaves the one installed before in place.
    if (function)
        mVisibilityFunction = std::move(function);
}

void UI_TouchContainer::TellVisibility(bool shown) const
{
    // The copy keeps the function alive should it install another one while it runs.
    if (auto const function = mVisibilityFunction; function && !function->empty())
        (*function)(shown);
}

// Sizes

void UI_TouchContainer::Relayout()
{
    RelayoutChildren(/*withClient=*/true);
    if (mHasDefaultAnchor)
        SetDefaultGlobalAnchorPoint();
    RelayoutParent(/*fit=*/true);
}

void UI_TouchContainer::SetBorderWidth(float width, bool relayout)
{
    mBorderWidth = width;
    // The container keeps its size and the client gives way: at 202 by 142 with a strip 40 high,
    // going from a border of 1 to 3 takes the client from 200 by 100 to 196 by 96. Only a client
    // already at its minimum makes the container grow instead.
    if (relayout)
        RelayoutChildren(/*withClient=*/true);
}

void UI_TouchContainer::SetIgnoreScale(bool ignore)
{
    if (workspace::TabPanel* const panel = GetBorderPanel())
        panel->SetIgnoreScale(ignore);
}

void UI_TouchContainer::RelayoutChildren(bool withClient)
{
    mTileStrip->UI_SetLocalRectF({mBorderWidth, mBorderWidth, mTileStrip->GetWidth(), mTileStrip->GetHeight()});
    if (withClient)
        mClient->UI_SetLocalRectF({CalculateClientTopLeft(), UI_GetLocalRectF().Size() - GetTrimSize()});
}

void UI_TouchContainer::OnClientRectChange()
{
    UI_SetLocalRectF({{}, CalculateCurrentSize()});
    // The client is left alone, as the container's size was just computed from it.
    RelayoutChildren(/*withClient=*/false);
}

void UI_TouchContainer::OnParentRectChange()
{
    UI_Node const* const parent = UI_GetParentNode();
    if (!parent)
        return;

    auto inverse = UI_GetMatrix();
    inverse.Invert();
    RectT<float> room = parent->UI_GetLocalRectF();
    inverse.TransformRect(room);

    // The parent is the container's own size in whole pixels; taking that back would add to it at every layout.
    auto const taken = [](float offered, float own, float pixel) {
        return std::abs(offered - own) < pixel ? own : offered;
    };
    // At a scale of 1.5, a width of 101 covers 151.5 pixels. A parent of 152 pixels offers 101.33
    // back, which is less than one pixel (0.67 units) away, so 101 stays.
    RectT<float> const own = UI_GetLocalRectF();
    UI_SetLocalRectF(
        {0, 0, taken(room.width, own.width, inverse.scale.x), taken(room.height, own.height, inverse.scale.y)});
    RelayoutChildren(/*withClient=*/true);
}

PointT<float> UI_TouchContainer::CalculateCurrentSize()
{
    AdjustTopViewSizeOnClientSizeUpdate();
    // The client has been raised to the minimum by itself, so the trim normally comes on top: a
    // minimum width of 200 with a border of 1 gives 202.
    return RaisedToMinimum(mClient->UI_GetLocalRectF().Size() + GetTrimSize());
}

PointT<float> UI_TouchContainer::CalculateClientTopLeft() const
{
    return {mBorderWidth, mTileStrip->GetHeight() + mBorderWidth};
}

PointT<float> UI_TouchContainer::GetTrimSize() const
{
    // With a border of 1, a strip 40 high and no addon this is 2 by 42, so a client of 200 by 100
    // makes a container of 202 by 142.
    return GetBorderSize() + GetAddonSize() + PointT<float>(0, mTileStrip->GetHeight());
}

PointT<float> UI_TouchContainer::RaisedToMinimum(PointT<float> const& size) const
{
    return {std::max(size.x, mMinimumSize.x), std::max(size.y, mMinimumSize.y)};
}

bool UI_TouchContainer::GetProperty(std::string const& name, boost::any& value) const
{
    auto const minimum = MinimumNamed(name);
    auto* const number = boost::any_cast<float>(&value);
    if (minimum && number)
        *number = mMinimumSize.*minimum;
    return minimum && number;
}

bool UI_TouchContainer::SetProperty(std::string const& name, boost::any const& value)
{
    auto const minimum = MinimumNamed(name);
    auto const* const number = boost::any_cast<float>(&value);
    // No layout follows; the new minimum counts from the next time that a size is set.
    if (minimum && number)
        mMinimumSize.*minimum = *number;
    return minimum && number;
}

// The popup's place

void UI_TouchContainer::RelayoutParent(bool fit)
{
    // A bar is not placed alone: the window lays out its bars together, and fit plays no part.
    if (TouchTopLevelWindow* const window = WindowOf(GetBorderPanel()))
        return window->LayOutBars();

    UI_TouchPopupContainer* const popup = GetPopup();
    if (!popup)
        return;

    RectT<float> rect = GetPopupGlobalRect();
    if (fit && mAtDefaultPosition)
        FitPopupToCentreFrame(rect);
    popup->SetContentSize(rect);
}

void UI_TouchContainer::SetDefaultGlobalAnchorPoint()
{
    TouchTopLevelWindow const* const window = MainTouchWindow();
    mAnchor = window ? window->GetBorderPoint(mSide) : PointT<float>();
}

void UI_TouchContainer::SetGlobalAnchorPosition(PointT<float> const& point, bool relayout)
{
    // From here on, neither Relayout nor opening the popup again replaces the host's point with
    // the middle of the side.
    mHasDefaultAnchor = false;
    mAnchor = point;
    if (relayout)
        RelayoutParent(/*fit=*/true);
}

void UI_TouchContainer::UI_SetPosition(PointT<float> const& point)
{
    if (UI_TouchPopupContainer* const popup = GetPopup())
    {
        mAtDefaultPosition = false;
        popup->SetContentSize({point, GetPopupGlobalRect().Size()});
    }
}

void UI_TouchContainer::RestoreToDefault()
{
    mAtDefaultPosition = true;
    RelayoutParent(/*fit=*/true);
}

RectT<float> UI_TouchContainer::GetPopupGlobalRect() const
{
    RectT<float> rect = UI_GetLocalRectF();
    UI_GetMatrix().TransformRect(rect);

    // This is the anchor less half the popup's size, which centres the popup along its side;
    // across the side, its outer edge lies on the anchor. A popup of 200 by 100 on the left with
    // its anchor at (0, 300) starts at (0, 250); on the right with its anchor at (800, 300) it
    // starts at (600, 250).
    PointT<float> const centred = mAnchor - rect.Center() + rect.Origin();
    switch (mSide)
    {
    case InsertionType::kTop:
        return {{centred.x, mAnchor.y}, rect.Size()};
    case InsertionType::kLeft:
        return {{mAnchor.x, centred.y}, rect.Size()};
    case InsertionType::kBottom:
        return {{centred.x, mAnchor.y - rect.height}, rect.Size()};
    case InsertionType::kRight:
        return {{mAnchor.x - rect.width, centred.y}, rect.Size()};
    default:
        return rect;
    }
}

void UI_TouchContainer::FitPopupToCentreFrame(RectT<float>& rect) const
{
    TouchTopLevelWindow const* const window = MainTouchWindow();
    if (!window)
        return;

    RectT<int> const area = window->GetGlobalCentreRect();
    // The popup slides only along its side, so one on the left may move up or down but keeps its
    // distance from the edge.
    if (mSide == InsertionType::kTop || mSide == InsertionType::kBottom)
        rect.x = SlidInto(rect.x, rect.width, area.x, area.Right());
    else if (mSide == InsertionType::kLeft || mSide == InsertionType::kRight)
        rect.y = SlidInto(rect.y, rect.height, area.y, area.Bottom());
}

// Drawing

void UI_TouchContainer::UI_Draw(quelm::Quelm* drawing) const
{
    quelm::Quelm::StateSaver const saver(*drawing);
    // This holds for the drawing of the base class too, until the saver restores the state.
    drawing->SetAntiAliasing(false);
    DrawBackground(drawing);
    UI_SubView::UI_Draw(drawing);
    // Drawn last, so that the frame lies over anything that reaches the container's edge.
    DrawBorder(drawing);
}

void UI_TouchContainer::DrawBackground(quelm::Quelm* drawing) const
{
    drawing->FillRect(UI_GetLocalRectF(), GetColor(ThemeColor::kTouchContainerBackground));
}

void UI_TouchContainer::DrawBorder(quelm::Quelm* drawing) const
{
    if (mBorderWidth > 0)
        drawing->FrameRoundedRect(UI_GetLocalRectF(), /*radius=*/0,
                                  {GetColor(ThemeColor::kTouchContainerBorder), mBorderWidth});
}

bool UI_TouchContainer::UI_DoCursor(UI_Node* /*target*/, PointT<float> const& /*point*/, ModKeys /*modKeys*/)
{
    UI_NodeManager::Get().SetCursor(Cursor::kArrow);
    return true;
}

} // namespace kivworkspace::sharedui
