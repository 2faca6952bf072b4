#pragma once

#include <kivui/ui/Types.h>

#include <memory>

namespace kivui::ui {

enum class WindowStyle
{
    /// Lies inside the widget of its nearest ancestor that has one.
    kChild,
    /// The host's application window; attached, never created.
    kApplication,
    /// A resizable floating window with a caption, in front of its owner.
    kTool,
    /// A floating window without a caption.
    kBorderlessTool,
    /// A modal window with a caption.
    kDialog,
    /// No frame, in front of everything, never activated.
    kPopup,
    /// No frame, in front of its owner, can take the keyboard, and is clear wherever it does not paint.
    kShapedPopup,
    /// Lies over its owner's content, clipped to it; the pointer passes through. Its opacity needs no compositor.
    kOverlay
};

enum class ShowState
{
    kHidden,
    kNormal,
    kMinimized,
    kMaximized
};

/// Where a top-level window is, and where it goes when it is neither maximized nor minimized.
struct WindowPlacement
{
    ShowState state = ShowState::kHidden;
    /// With the frame, in screen coordinates.
    RectT<int> normalRect;
};

class WindowPeer;

/// The toolkit widget of a node. The node owns the state and the peer follows it. Only the UI layer calls these.
class NativePeer
{
public:
    virtual ~NativePeer() = default;

    /// Whether the widget stands apart from the node tree and is placed in screen coordinates.
    virtual bool IsTopLevel() const { return false; }
    /// Null for a child widget and for an overlay.
    virtual WindowPeer* AsWindow() { return nullptr; }
    virtual void SetParent(NativePeer* parent) = 0;
    virtual void SetRect(RectT<int> const& rect) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void SetOpacity(float opacity) = 0;
    virtual void Invalidate(RectT<int> const* rect) = 0;
    virtual void UpdateNow() = 0;
    /// Gives the toolkit's focus to the widget, or to the one inside it that had it last.
    virtual void TakeFocus() = 0;
    virtual void AdvanceFocus(bool forward) = 0;
    /// The node has let go of the peer.
    virtual void Disown() = 0;

protected:
    /// What the window system did to a top-level window, which the node takes without passing it back.
    static void ReportRect(UI_Node& node, RectT<int> const& rect);
};

/// What the widget of a top-level window can do besides.
class WindowPeer
{
public:
    /// Gives the node the rectangle and the visibility that the widget has.
    virtual void ReportState() = 0;
    virtual void SetOwner(NativePeer* owner) = 0;
    virtual RectT<int> GetStructureRect() const = 0;
    virtual void SetStructureRect(RectT<int> const& rect) = 0;
    virtual int GetMenuBarHeight() const = 0;
    virtual WindowPlacement GetPlacement() const = 0;
    virtual void SetPlacement(WindowPlacement const& placement) = 0;
    virtual void SetMinimized(bool minimized) = 0;
    virtual bool IsMaximized() const = 0;
    virtual bool IsSettling() const = 0;
    virtual void Activate() = 0;
    virtual void SetTransparentForInput(bool transparent) = 0;
    virtual void SetGrab(bool grab) = 0;

protected:
    ~WindowPeer() = default;
};

} // namespace kivui::ui
