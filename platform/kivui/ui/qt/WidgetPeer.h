#pragma once

#include <kivui/ui/NativePeer.h>
#include <kivui/ui/UI_Node.h>

#include <QPointer>
#include <QWidget>

namespace kivui::qt {

/// The widget of a node. The peer owns it: a Qt parent never deletes it, and it goes some time after the peer, since
/// its own event handler may be running.
///
/// A widget leaves its window only to go into another. Some widgets start again whenever they come into another window
/// (a `QQuickWidget` builds its scene anew, a `QOpenGLWidget` makes a new context), and a rearrangement passes through
/// panel groups that are in no window yet and through none at all. So a widget whose parent is put into no window yet
/// waits, hidden, where it is until that parent is placed, and the widgets of a peer that goes stay in its widget until
/// that is deleted, and then wait in its window.
///
/// A rearrangement also lays new panel groups out at sizes that they do not keep, and wrapped text laid out at one of
/// those would lose its scroll position. So a widget that has waited shows only once the rearrangement is over, at the
/// size it ends at: first thing when the event loop goes on, before the update that paints its window.
class WidgetPeer : public ui::NativePeer
{
public:
    /// While one lives, Qt moves its focus because of what the layer does, and the layer takes no notice.
    class [[nodiscard]] QuietFocus
    {
    public:
        QuietFocus() { ++sDepth; }
        ~QuietFocus() { --sDepth; }
        QuietFocus(QuietFocus const&) = delete;
        QuietFocus& operator=(QuietFocus const&) = delete;

        static bool IsOn() { return sDepth > 0; }

    private:
        static inline int sDepth = 0;
    };

    WidgetPeer(ui::UI_Node& node, QWidget* widget);
    ~WidgetPeer() override;

    static WidgetPeer* Of(ui::UI_Node const& node) { return static_cast<WidgetPeer*>(node.UI_GetPeer()); }
    /// The peer of exactly this widget, or null.
    static WidgetPeer* Of(QWidget const* widget);
    /// The peer of the widget or of the nearest ancestor in its window that has one.
    static WidgetPeer* Around(QWidget const* widget);

    /// Null once the node has let go.
    ui::UI_Node* GetNode() const { return mNode.Get(); }
    QWidget* GetWidget() const { return mWidget; }
    /// Notes, in this peer and those around it, where the focus is to return to.
    static void RememberFocus(QWidget* focused);

    void SetParent(NativePeer* parent) override;
    void SetRect(RectT<int> const& rect) override;
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void SetOpacity(float opacity) override;
    void Invalidate(RectT<int> const* rect) override;
    void UpdateNow() override;
    void TakeFocus() override;
    void AdvanceFocus(bool forward) override;
    void Disown() override;

protected:
    /// Takes the widgets of other peers out of one that is being deleted, into the window around it, or into none when
    /// it is the window.
    static void RescueChildren(QWidget& parent) { RescueChildren(parent, /*windowsOnly=*/false); }

private:
    static void RescueChildren(QWidget& parent, bool windowsOnly);
    void MoveInto(QWidget& parent);
    static void MoveWaitingPeers();
    static void ShowSettledPeers();
    void ParkFocus();

    WeakRef<ui::UI_Node> mNode;
    QWidget* mWidget;
    QPointer<QWidget> mLastFocused;
    /// The peer whose widget this one waits to go into, while that is in no window.
    WidgetPeer* mWaitsFor = nullptr;
    /// Set from its move out of a wait until it may show; meanwhile its widget stays hidden, and this says whether it
    /// is to show then.
    bool mSettling = false;
    bool mShowsWhenSettled = false;
};

/// Lies over the widget of the window that it covers.
class OverlayPeer : public WidgetPeer
{
public:
    OverlayPeer(ui::UI_Node& node, ui::UI_Node* covered);

    bool IsTopLevel() const override { return true; }
    void SetRect(RectT<int> const& rect) override;
    void SetVisible(bool visible) override;

private:
    WeakRef<ui::UI_Node> mCovered;
};

/// The next widget inside `scope` that the Tab key stops at, going round; null when there is none.
QWidget* NextTabStop(QWidget& from, QWidget const& scope, bool forward);

} // namespace kivui::qt
