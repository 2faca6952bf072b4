#include <kivui/ui/qt/WidgetPeer.h>

#include <kivui/ui/UI_WidgetView.h>
#include <kivui/ui/qt/Conversions.h>
#include <kivui/ui/qt/InputFilter.h>
#include <kivui/ui/qt/NodeWidget.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGraphicsOpacityEffect>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace kivui::qt {

namespace {

std::unordered_map<QWidget const*, WidgetPeer*>& Peers()
{
    static auto* const peers = new std::unordered_map<QWidget const*, WidgetPeer*>;
    return *peers;
}

/// Those whose widgets wait for a parent to be placed in a window, in the order in which they began to wait.
std::vector<WidgetPeer*>& Waiting()
{
    static auto* const waiting = new std::vector<WidgetPeer*>;
    return *waiting;
}

/// Those whose widgets have come out of a wait and are to show once the rearrangement that placed them is over.
std::vector<WidgetPeer*>& Settling()
{
    static auto* const settling = new std::vector<WidgetPeer*>;
    return *settling;
}

/// False for the widget of a child view that has been put into no window yet, and for all that lies inside it.
bool IsInWindow(QWidget const& widget)
{
    WidgetPeer const* const outermost = WidgetPeer::Of(widget.window());
    return !outermost || outermost->IsTopLevel();
}

/// Where the widgets inside one that goes are kept: the outermost widget of a peer in the same window, or none when the
/// widget is the window.
QWidget* ShelterFor(QWidget const& leaving)
{
    QWidget* shelter = nullptr;
    for (QWidget* widget = leaving.isWindow() ? nullptr : leaving.parentWidget(); widget;
         widget = widget->isWindow() ? nullptr : widget->parentWidget())
    {
        if (WidgetPeer::Of(widget))
            shelter = widget;
    }
    return shelter;
}

bool IsOrContains(QWidget const& outer, QWidget const* widget)
{
    return widget && outer.isAncestorOf(widget);
}

bool IsTabStop(QWidget const& widget, QWidget const& scope)
{
    return (widget.focusPolicy() & Qt::TabFocus) && !widget.focusProxy() && widget.isEnabled() &&
           IsOrContains(scope, &widget) && widget.isVisibleTo(&scope);
}

/// Walks the widget's own subtree, which Qt's focus chain would leave for every other widget of the window.
QWidget* FirstTabStop(QWidget& widget)
{
    if ((widget.focusPolicy() & Qt::TabFocus) && widget.isEnabled())
        return &widget;

    for (QObject* const object : widget.children())
    {
        auto* const child = qobject_cast<QWidget*>(object);
        if (QWidget* const stop = child && !child->isWindow() && !child->isHidden() ? FirstTabStop(*child) : nullptr)
            return stop;
    }
    return nullptr;
}

} // namespace

QWidget* NextTabStop(QWidget& from, QWidget const& scope, bool forward)
{
    QWidget* widget = &from;
    do
    {
        widget = forward ? widget->nextInFocusChain() : widget->previousInFocusChain();
        if (IsTabStop(*widget, scope))
            return widget;
    } while (widget != &from);
    return nullptr;
}

WidgetPeer::WidgetPeer(ui::UI_Node& node, QWidget* widget) : mNode(&node), mWidget(widget)
{
    InputFilter::Install();
    Peers()[widget] = this;
    widget->hide();
}

WidgetPeer::~WidgetPeer()
{
    WidgetPeer::SetVisible(false);
    Peers().erase(mWidget);
    std::erase_if(Waiting(), [this](WidgetPeer* const peer) {
        if (peer->mWaitsFor == this)
            peer->mWaitsFor = nullptr;
        return peer == this || !peer->mWaitsFor;
    });
    std::erase(Settling(), this);
    RescueChildren(*mWidget, /*windowsOnly=*/true);
    // The other widgets stay until it goes, so that one that is on its way to another window goes straight there.
    QObject::connect(mWidget, &QObject::destroyed, [](QObject* const widget) {
        RescueChildren(*static_cast<QWidget*>(widget), /*windowsOnly=*/false);
    });
    mWidget->deleteLater();
}

WidgetPeer* WidgetPeer::Of(QWidget const* widget)
{
    auto const found = Peers().find(widget);
    return found == Peers().end() ? nullptr : found->second;
}

WidgetPeer* WidgetPeer::Around(QWidget const* widget)
{
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
    {
        if (WidgetPeer* const peer = Of(widget))
            return peer;
    }
    return nullptr;
}

void WidgetPeer::RescueChildren(QWidget& parent, bool windowsOnly)
{
    QuietFocus const quiet;
    QWidget* const shelter = ShelterFor(parent);
    for (QWidget* const child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    {
        if (!Of(child) || (windowsOnly && !child->isWindow()))
            continue;

        // A new parent hides a window, and nobody could then close a dialog that its caller is waiting for.
        bool const isRunningDialog = child->isModal() && child->isVisible();
        if (child->isWindow() || !shelter)
            child->setParent(nullptr, child->isWindow() ? child->windowFlags() : Qt::Widget);
        else
            child->setParent(shelter);
        if (isRunningDialog)
            child->show();
    }
}

void WidgetPeer::RememberFocus(QWidget* focused)
{
    for (QWidget const* widget = focused; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
    {
        if (WidgetPeer* const peer = Of(widget))
            peer->mLastFocused = focused;
    }
}

void WidgetPeer::SetParent(NativePeer* parent)
{
    auto* const parentPeer = static_cast<WidgetPeer*>(parent);
    if (!IsInWindow(*parentPeer->mWidget))
    {
        if (!std::exchange(mWaitsFor, parentPeer))
            Waiting().push_back(this);
        return;
    }
    MoveInto(*parentPeer->mWidget);
}

void WidgetPeer::MoveInto(QWidget& parent)
{
    bool const waited = std::exchange(mWaitsFor, nullptr) != nullptr;
    if (waited)
        std::erase(Waiting(), this);
    if (mWidget->parentWidget() == &parent)
        return;

    QuietFocus const quiet;
    bool const wasShown = mSettling ? mShowsWhenSettled : !mWidget->isHidden();
    ParkFocus();
    mWidget->setParent(&parent);
    if (waited && std::ranges::find(Settling(), this) == Settling().end())
    {
        if (Settling().empty())
            QMetaObject::invokeMethod(QCoreApplication::instance(), &ShowSettledPeers, Qt::QueuedConnection);
        Settling().push_back(this);
        mSettling = true;
    }
    if (mSettling)
    {
        mShowsWhenSettled = wasShown;
        mWidget->hide();
    }
    else
        mWidget->setVisible(wasShown);
    if (IsInWindow(parent))
        MoveWaitingPeers();
}

void WidgetPeer::MoveWaitingPeers()
{
    for (WidgetPeer* const peer : std::vector(Waiting()))
    {
        // A move may run a host's event handler, which may end a peer.
        bool const stillWaits = std::ranges::find(Waiting(), peer) != Waiting().end();
        if (stillWaits && IsInWindow(*peer->mWaitsFor->mWidget))
            peer->MoveInto(*peer->mWaitsFor->mWidget);
    }
}

/// In the order in which they came out of their waits; each gets its size once, as it shows.
void WidgetPeer::ShowSettledPeers()
{
    QuietFocus const quiet;
    while (!Settling().empty())
    {
        // Showing may run a host's event handler, which may end a peer.
        WidgetPeer* const peer = Settling().front();
        Settling().erase(Settling().begin());
        peer->mSettling = false;
        // One that waits again shows where it is going to, as its node says.
        if (!peer->mWaitsFor)
            peer->mWidget->setVisible(peer->mShowsWhenSettled && peer->mWidget->parentWidget());
    }
}

void WidgetPeer::SetRect(RectT<int> const& rect)
{
    mWidget->setGeometry(rect.x, rect.y, std::max(0, rect.width), std::max(0, rect.height));
}

void WidgetPeer::SetVisible(bool visible)
{
    QuietFocus const quiet;
    if (!visible)
        ParkFocus();
    else if (mWaitsFor)
        MoveInto(*mWaitsFor->mWidget);
    if (mSettling)
    {
        mShowsWhenSettled = visible;
        return;
    }
    // A child widget without a parent would come up as a window.
    mWidget->setVisible(visible && mWidget->parentWidget());
}

/// Left to itself, Qt would hand the focus of a widget that goes away to the next one, in some other panel.
void WidgetPeer::ParkFocus()
{
    QWidget* const window = mWidget->window();
    if (window == mWidget || !IsOrContains(*mWidget, window->focusWidget()))
        return;

    QWidget* outermost = window;
    for (QWidget* widget = mWidget->parentWidget(); widget && widget != window; widget = widget->parentWidget())
    {
        if (Of(widget) && !Of(window))
            outermost = widget;
    }
    outermost->setFocus(Qt::OtherFocusReason);
}

void WidgetPeer::SetEnabled(bool enabled)
{
    QuietFocus const quiet;
    if (mWidget->testAttribute(Qt::WA_ForceDisabled) == enabled)
        mWidget->setEnabled(enabled);
}

void WidgetPeer::SetOpacity(float opacity)
{
    auto* const effect = opacity < 1 ? new QGraphicsOpacityEffect(mWidget) : nullptr;
    if (effect)
        effect->setOpacity(opacity);
    mWidget->setGraphicsEffect(effect);
}

void WidgetPeer::Invalidate(RectT<int> const* rect)
{
    QRect const area = rect ? ToQRect(*rect) : mWidget->rect();
    mWidget->update(area);
    // Qt leaves an opaque child out of its parent's update, and a scroll area shows all of its content in one.
    if (auto const* const scrollArea = qobject_cast<QAbstractScrollArea*>(mWidget))
        scrollArea->viewport()->update(area.translated(-scrollArea->viewport()->pos()));
}

void WidgetPeer::UpdateNow()
{
    if (NodeWidget::IsPainting())
        return;
    ShowSettledPeers();
    QCoreApplication::sendPostedEvents(mWidget->window(), QEvent::UpdateRequest);
}

void WidgetPeer::TakeFocus()
{
    QWidget* target = mWidget;
    // A light view that has the focus takes its keys through this widget, not through one that lies beside it.
    if (ui::UI_Node::UI_GetKeyboardFocusLeafNode() == GetNode() && !IsTopLevel())
    {
        if (IsOrContains(*mWidget, mLastFocused) && mLastFocused != mWidget && mLastFocused->isVisibleTo(mWidget))
            target = mLastFocused;
        else if (QWidget* const first = FirstTabStop(*mWidget))
            target = first;
    }

    QuietFocus const quiet;
    target->setFocus(Qt::OtherFocusReason);
}

void WidgetPeer::AdvanceFocus(bool forward)
{
    QWidget* const window = mWidget->window();
    QWidget* const from = window->focusWidget() ? window->focusWidget() : mWidget;
    if (QWidget* const next = NextTabStop(*from, *window, forward))
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void WidgetPeer::Disown()
{
    mNode = nullptr;
}

OverlayPeer::OverlayPeer(ui::UI_Node& node, ui::UI_Node* covered)
    : WidgetPeer(node, new NodeWidget(NodeWidget::Surface::kClear)),
      mCovered(covered ? covered->UI_GetPeerNode() : nullptr)
{
    GetWidget()->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (mCovered)
        SetParent(mCovered->UI_GetPeer());
}

void OverlayPeer::SetRect(RectT<int> const& rect)
{
    if (mCovered)
        WidgetPeer::SetRect(rect - mCovered->UI_GetGlobalRect().Origin());
}

void OverlayPeer::SetVisible(bool visible)
{
    if (visible)
        GetWidget()->raise();
    WidgetPeer::SetVisible(visible);
}

} // namespace kivui::qt

namespace kivui::ui {

std::unique_ptr<NativePeer> MakeWidgetPeer(UI_Node& node, QWidget* widget)
{
    return std::make_unique<qt::WidgetPeer>(node, widget);
}

QWidget* GetWidgetOf(UI_Node const& node)
{
    qt::WidgetPeer const* const peer = qt::WidgetPeer::Of(node);
    return peer ? peer->GetWidget() : nullptr;
}

} // namespace kivui::ui
