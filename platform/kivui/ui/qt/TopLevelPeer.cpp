#include <kivui/ui/qt/TopLevelPeer.h>

#include <kivcore/utility/ScopeExit.h>
#include <kivui/ui/qt/Conversions.h>
#include <kivui/ui/qt/NodeWidget.h>

#include <QLayout>
#include <QMainWindow>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

#include <map>

namespace kivui::qt {

using namespace ui;

namespace {

/// X11 does not tell when the user lets go of a window's edge: a resize is over once it has paused this long.
constexpr double kResizePauseSeconds = 0.3;

/// Nor does it tell when a new window has its final size: that is taken to be this long after it first shows.
constexpr double kSettlingSeconds = 0.5;

Qt::WindowFlags FlagsFor(WindowStyle style)
{
    switch (style)
    {
    case WindowStyle::kTool:
        return Qt::Tool;
    case WindowStyle::kDialog:
        return Qt::Dialog;
    case WindowStyle::kPopup:
        return Qt::ToolTip | Qt::FramelessWindowHint;
    default:
        return Qt::Tool | Qt::FramelessWindowHint;
    }
}

bool HasFrame(WindowStyle style)
{
    return style == WindowStyle::kApplication || style == WindowStyle::kTool || style == WindowStyle::kDialog;
}

/// The frames that the window manager has given to earlier windows.
std::map<WindowStyle, QMargins>& KnownFrameExtents()
{
    static std::map<WindowStyle, QMargins> extents;
    return extents;
}

std::map<QWidget const*, TopLevelPeer*>& PeersByOuterWidget()
{
    static auto* const peers = new std::map<QWidget const*, TopLevelPeer*>;
    return *peers;
}

} // namespace

TopLevelPeer::TopLevelPeer(OS_Window& node, WindowStyle style, std::u16string const& title, OS_Window* owner)
    : WidgetPeer(node, new NodeWidget(style == WindowStyle::kShapedPopup ? NodeWidget::Surface::kClear
                                                                         : NodeWidget::Surface::kOpaque)),
      mStyle(style),
      mOuter(GetWidget())
{
    PeersByOuterWidget()[mOuter] = this;
    mOuter->setWindowFlags(FlagsFor(style));
    // Qt would put the program's name in place of an empty title.
    mOuter->setWindowTitle(title.empty() ? QStringLiteral(" ") : QString::fromStdU16String(title));
    if (style == WindowStyle::kDialog)
        mOuter->setWindowModality(Qt::ApplicationModal);
    else
        mOuter->setAttribute(Qt::WA_ShowWithoutActivating);
    SetOwner(owner ? owner->UI_GetPeer() : nullptr);
    mOuter->installEventFilter(this);
}

TopLevelPeer::TopLevelPeer(OS_Window& node, QMainWindow& window)
    : WidgetPeer(node, new NodeWidget(NodeWidget::Surface::kOpaque)), mStyle(WindowStyle::kApplication), mOuter(&window)
{
    PeersByOuterWidget()[mOuter] = this;
    window.setCentralWidget(GetWidget());
    GetWidget()->show();
    mOuter->installEventFilter(this);
    GetWidget()->installEventFilter(this);
    connect(&window, &QObject::destroyed, this, [this] { HostWindowDestroyed(*mOuter); });
}

TopLevelPeer::~TopLevelPeer()
{
    PeersByOuterWidget().erase(mOuter);
    mOuter->removeEventFilter(this);
    GetWidget()->removeEventFilter(this);
}

TopLevelPeer* TopLevelPeer::OfWindow(QWidget const* outer)
{
    auto const found = PeersByOuterWidget().find(outer);
    return found == PeersByOuterWidget().end() ? nullptr : found->second;
}

void TopLevelPeer::HostWindowDestroyed(QWidget& window)
{
    PeersByOuterWidget().erase(&window);
    window.removeEventFilter(this);
    GetWidget()->removeEventFilter(this);
    RescueChildren(window);
    mOuter = GetWidget();

    if (intrusive_ptr<OS_Window> const node = GetWindow())
        CallReportingErrors([&] { node->UI_DuringClose(); });
}

// What the node sets

void TopLevelPeer::SetOwner(NativePeer* owner)
{
    if (mStyle == WindowStyle::kApplication)
        return;

    QuietFocus const quiet;
    QRect const geometry = mOuter->geometry();
    mOuter->setParent(owner ? static_cast<WidgetPeer*>(owner)->GetWidget()->window() : nullptr, mOuter->windowFlags());
    if (!mRequestedSize.isEmpty())
        PlaceOuter(geometry);
    ShowAsWanted();
}

void TopLevelPeer::SetVisible(bool visible)
{
    // The layer says "hidden" as it takes a peer and as it drops one; neither may hide the host's window.
    bool const changed = std::exchange(mWantsVisible, visible) != visible;
    if (mStyle != WindowStyle::kApplication || (changed && GetNode()))
        ShowAsWanted();
}

void TopLevelPeer::ShowAsWanted()
{
    // A window manager keeps a tool window in front of its owner only if the owner was mapped first.
    QWidget const* const owner = mOuter->parentWidget();
    bool const waitsForOwner = mStyle == WindowStyle::kTool && owner && !owner->isVisible();

    QuietFocus const quiet;
    mOuter->setVisible(mWantsVisible && !waitsForOwner);
    if (mOuter->isVisible() && GetWindow() && GetWindow()->UI_IsActive())
        Activate();
    LearnFrameExtents();
}

void TopLevelPeer::SetEnabled(bool enabled)
{
    mOuter->setEnabled(enabled);
}

void TopLevelPeer::SetOpacity(float opacity)
{
    mOuter->setWindowOpacity(opacity);
}

void TopLevelPeer::SetRect(RectT<int> const& rect)
{
    QRect const content = GetWidget() == mOuter ? mOuter->rect() : GetWidget()->geometry();
    QMargins const around(content.x(), content.y(), mOuter->width() - content.x() - content.width(),
                          mOuter->height() - content.y() - content.height());
    mWantedStructure.reset();
    mProvisionalStructure.reset();
    PlaceOuter(ToQRect(rect) + around);
}

void TopLevelPeer::SetStructureRect(RectT<int> const& rect)
{
    if (mOuter->isMaximized())
        mOuter->setWindowState(mOuter->windowState() & ~Qt::WindowMaximized);

    mWantedStructure = mFrameExtents || !HasFrame(mStyle) ? std::nullopt : std::optional(rect);
    mProvisionalStructure.reset();
    mSettling = mWantedStructure.has_value();
    PlaceOuter(ToQRect(rect) - GetFrameExtents());
}

void TopLevelPeer::PlaceOuter(QRect const& geometry)
{
    {
        kivcore::utility::ScopedValue const placing(mPlacing, true);
        mOuter->setGeometry(QRect(geometry.topLeft(), geometry.size().expandedTo({1, 1})));
        mRequestedSize = mOuter->size();
    }
    ReportGeometry();
}

void TopLevelPeer::SetPlacement(WindowPlacement const& placement)
{
    bool const staysMaximized = placement.state == ShowState::kMaximized && mOuter->isMaximized();
    if (staysMaximized && placement.normalRect == mNormalRect)
        return;

    SetStructureRect(placement.normalRect);
    mPreviousNormalRect = mNormalRect;
    if (placement.state == ShowState::kMaximized)
        mOuter->setWindowState(Qt::WindowMaximized);
    else
        SetMinimized(placement.state == ShowState::kMinimized);
}

void TopLevelPeer::SetMinimized(bool minimized)
{
    mOuter->setWindowState(mOuter->windowState().setFlag(Qt::WindowMinimized, minimized));
}

void TopLevelPeer::Activate()
{
    if (!mOuter->isVisible() || mTransparentForInput)
        return;
    mOuter->raise();
    mOuter->activateWindow();
}

void TopLevelPeer::SetTransparentForInput(bool transparent)
{
    // The drag's grab keeps the pointer from the window. Qt's flag of this name must not be used: once cleared, it
    // leaves the X window an input shape of its present size, and clicks on the frame or on later growth fall through.
    mTransparentForInput = transparent;
}

void TopLevelPeer::SetGrab(bool grab)
{
    if (!grab)
    {
        mOuter->releaseKeyboard();
        mOuter->releaseMouse();
    }
    else if (mOuter->isVisible())
    {
        mOuter->grabMouse();
        mOuter->grabKeyboard();
    }
}

// What the node asks

RectT<int> TopLevelPeer::GetStructureRect() const
{
    if (mWantedStructure && !mOuter->isMaximized())
        return *mWantedStructure;
    return FromQRect(mOuter->geometry() + GetFrameExtents());
}

int TopLevelPeer::GetMenuBarHeight() const
{
    return GetWidget() == mOuter ? 0 : GetWidget()->y();
}

WindowPlacement TopLevelPeer::GetPlacement() const
{
    // The state is also that of a hidden window: the host saves it after the user has closed the window.
    ShowState const state = mOuter->isMinimized()   ? ShowState::kMinimized
                            : mOuter->isMaximized() ? ShowState::kMaximized
                                                    : ShowState::kNormal;
    return {state, mNormalRect};
}

bool TopLevelPeer::IsMaximized() const
{
    return mOuter->isMaximized();
}

QMargins TopLevelPeer::GetFrameExtents() const
{
    if (mFrameExtents || !HasFrame(mStyle))
        return mFrameExtents.value_or(QMargins());

    auto const& known = KnownFrameExtents();
    auto const sameStyle = known.find(mStyle);
    return sameStyle != known.end() ? sameStyle->second : known.empty() ? QMargins() : known.begin()->second;
}

// What the window system does

void TopLevelPeer::LearnFrameExtents()
{
    QWindow const* const handle = mOuter->windowHandle();
    if (!HasFrame(mStyle) || !handle || !handle->isExposed() || mOuter->isMaximized())
        return;

    QMargins const extents = handle->frameMargins();
    if (mFrameExtents == extents)
        return;

    mFrameExtents = KnownFrameExtents()[mStyle] = extents;
    if (mWantedStructure)
    {
        // A window that has just left the maximized state still reports that state's frame for a moment.
        mProvisionalStructure = std::exchange(mWantedStructure, std::nullopt);
        mSettlingEnd.Start(kSettlingSeconds, [this] { EndSettling(); });
    }

    if (mProvisionalStructure && *mProvisionalStructure != GetStructureRect())
        PlaceOuter(ToQRect(*mProvisionalStructure) - extents);
    else
        ReportGeometry();
}

void TopLevelPeer::EndSettling()
{
    LearnFrameExtents();
    mProvisionalStructure.reset();
    mSettling = false;
}

void TopLevelPeer::ReportState()
{
    ReportGeometry();
    if (mOuter->isVisible())
        GetWindow()->UI_Show(true);
    LearnFrameExtents();
}

void TopLevelPeer::ReportGeometry()
{
    OS_Window* const node = GetWindow();
    if (mPlacing || !node)
        return;

    if (mOuter != GetWidget() && !mOuter->isVisible() && mOuter->layout())
    {
        // Qt lays out a hidden window only when it is shown.
        kivcore::utility::ScopedValue const placing(mPlacing, true);
        mOuter->layout()->invalidate();
        mOuter->layout()->activate();
    }

    if (RectT<int> const structure = GetStructureRect(); !mOuter->windowState() && structure != mNormalRect)
    {
        if (structure.Size() != mNormalRect.Size())
            mPreviousNormalRect = mNormalRect;
        mNormalRect = structure;
    }

    QRect const content =
        GetWidget() == mOuter ? mOuter->geometry() : GetWidget()->geometry().translated(mOuter->geometry().topLeft());
    bool const resized = FromQRect(content).Size() != node->UI_GetLocalRect().Size();
    auto const held = HoldNode(node);
    ReportRect(*node, FromQRect(content));
    if (resized && held)
    {
        OS_Event event{OS_Event::Kind::kSize};
        node->UI_HandleOSEvent(&event);
    }
}

void TopLevelPeer::NoteExposure()
{
    if (!mFrameExtents)
        QMetaObject::invokeMethod(this, &TopLevelPeer::LearnFrameExtents, Qt::QueuedConnection);
    if (mSettling && !mSettlingEnd.IsRunning())
        mSettlingEnd.Start(kSettlingSeconds, [this] { EndSettling(); });
}

void TopLevelPeer::NoteUserResize()
{
    if (!mFrameExtents || mOuter->size() == mRequestedSize)
        return;

    mRequestedSize = mOuter->size();
    if (!mUserResize)
        mUserResize.emplace(GetNode(), /*isSplitterDrag=*/false);
    mUserResizeEnd.Start(kResizePauseSeconds, [this] { mUserResize.reset(); });
}

void TopLevelPeer::FollowHostWindow(bool shown)
{
    mWantsVisible = shown;
    GetWindow()->UI_Show(shown);
    for (auto const& [outer, peer] : PeersByOuterWidget())
    {
        if (outer->parentWidget() == mOuter)
            QMetaObject::invokeMethod(peer, &TopLevelPeer::ShowAsWanted, Qt::QueuedConnection);
    }
}

void TopLevelPeer::SendToNode(OS_Event event)
{
    GetWindow()->UI_HandleOSEvent(&event);
}

bool TopLevelPeer::eventFilter(QObject* watched, QEvent* event)
{
    auto const held = HoldNode(GetNode());
    if (!held)
        return false;

    // The frame is known once the window is exposed. A widget that its children cover gets no event for that.
    if (watched->isWindowType())
    {
        if (event->type() == QEvent::Expose)
            NoteExposure();
        return false;
    }

    // The host decides what closing its own window means.
    if (watched == mOuter && event->type() == QEvent::Close && mStyle != WindowStyle::kApplication)
    {
        // Qt closes every window as the application quits; those stay part of the arrangement.
        if (!event->spontaneous())
            return false;
        event->ignore();
        CallReportingErrors([this] { GetWindow()->UI_RequestClose(); });
        return true;
    }

    CallReportingErrors([&] {
        if (watched == mOuter)
            HandleOuterEvent(*event);
        else if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            ReportGeometry();
    });
    return false;
}

void TopLevelPeer::HandleOuterEvent(QEvent& event)
{
    switch (event.type())
    {
    case QEvent::Resize:
        if (event.spontaneous())
            NoteUserResize();
        [[fallthrough]];
    case QEvent::Move:
        ReportGeometry();
        [[fallthrough]];
    case QEvent::WindowActivate:
        if (event.spontaneous() || !mFrameExtents)
            QMetaObject::invokeMethod(this, &TopLevelPeer::LearnFrameExtents, Qt::QueuedConnection);
        break;
    case QEvent::WindowStateChange:
        if (mOuter->isMaximized() && mNormalRect.width >= mOuter->screen()->availableGeometry().width() &&
            !mPreviousNormalRect.IsEmpty())
            mNormalRect = mPreviousNormalRect;
        break;
    case QEvent::Show:
        if (QWindow* const handle = mOuter->windowHandle(); handle && HasFrame(mStyle))
            handle->installEventFilter(this);
        [[fallthrough]];
    case QEvent::Hide:
        if (mStyle == WindowStyle::kApplication && !event.spontaneous())
            FollowHostWindow(/*shown=*/event.type() == QEvent::Show);
        break;
    case QEvent::EnabledChange:
        SendToNode({OS_Event::Kind::kEnable, {}, mOuter->isEnabled()});
        break;
    default:
        break;
    }
}

} // namespace kivui::qt
