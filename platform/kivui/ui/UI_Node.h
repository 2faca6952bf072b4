#pragma once

#include <kivui/ui/Events.h>
#include <kivui/ui/NativePeer.h>
#include <kivui/ui/UI_Container.h>

#include <memory>

namespace kivui::ui {

enum class FocusChangeReason
{
    kWindowActivation = 1,
    kMouse = 2,
    kProgram = 3,
    kTabForward = 4,
    kTabBackward = 5
};

enum class WindowActivation
{
    kActivated,
    kActivatedByClick,
    kDeactivated
};

enum class NodeChange
{
    /// The node's place on the screen has changed.
    kMoved = 2,
    /// The window follows the pointer in a drag; the pointer looks through it.
    kBecameInterim = 5,
    kBecamePermanent = 6
};

/// A rectangle of the user interface. Nodes start hidden and empty, are held by `intrusive_ptr`, and read back at once
/// whatever is set on them. A light node is painted into the nearest ancestor that has a toolkit widget; the layer
/// keeps the widgets of the others in step with the tree.
///
/// A node's own coordinates start at its top-left corner. Its matrix scales its rectangle and its content alike, so the
/// children of a scaled view are placed in unscaled units.
class UI_Node : public UI_Container, public kivcore::utility::RefCountedObject
{
public:
    using PreMouseFunction = bool(UI_Node* target, MouseEvent const& event, bool& handled);

    ~UI_Node() override;

    // The tree

    void UI_SetNodeID(std::string id) { mNodeID = std::move(id); }
    std::string const& UI_GetNodeID() const { return mNodeID; }

    /// Containers call this as they take and give up the node. Anyone may call it with null, which takes the node out
    /// of its container.
    virtual void UI_SetParent(UI_Container* parent);
    UI_Container* UI_GetParentContainer() const { return mParent; }
    UI_Node* UI_GetParentNode() const { return mParent ? mParent->AsNode() : nullptr; }
    UI_Node* UI_GetRootNode() const;
    /// Whether the node is this one or lies below it.
    bool UI_IsOrContains(UI_Node const* node) const;
    /// The index among its parent's children, or -1.
    int UI_GetIndex() const;
    UI_Node* AsNode() const final { return const_cast<UI_Node*>(this); }

    /// Brings the widgets of the node and of its descendants in step with their place in the tree.
    void UI_SynchronizeParent();
    /// Tells `UI_NodeChanged` of the node and of every descendant.
    void UI_DispatchNodeChange(NodeChange change);

    // Geometry

    /// In the parent's coordinates (for a top-level window, the screen's), or else in the node's own.
    RectT<float> UI_GetLocalRectF(bool inParent = false) const;
    RectT<int> UI_GetLocalRect(bool inParent = false) const;
    /// Takes the parent's coordinates. A new size calls `UI_SizeChanged` before this returns.
    virtual void UI_SetLocalRectF(RectT<float> const& rect);
    void UI_SetLocalRect(RectT<int> const& rect);

    ScaleMatrixT<float> const& UI_GetMatrix() const { return mMatrix; }
    void UI_SetMatrix(ScaleMatrixT<float> const& matrix);
    /// When set, the matrix scales only the node's content: its rectangle is given in the parent's own units.
    void UI_SetScalesContentOnly(bool contentOnly);
    ScaleMatrixT<float> UI_GetSelfToParentMatrix() const;
    ScaleMatrixT<float> UI_GetSelfToRootMatrix() const;

    PointT<float> UI_LocalToGlobalF(PointT<float> point) const;
    PointT<float> UI_GlobalToLocalF(PointT<float> point) const;
    RectT<float> UI_LocalToGlobalF(RectT<float> rect) const;
    RectT<float> UI_GlobalToLocalF(RectT<float> rect) const;
    PointT<int> UI_LocalToGlobal(PointT<int> const& point) const;
    PointT<int> UI_GlobalToLocal(PointT<int> const& point) const;
    RectT<int> UI_LocalToGlobal(RectT<int> const& rect) const;
    RectT<int> UI_GlobalToLocal(RectT<int> const& rect) const;
    /// The node's own rectangle on the screen.
    RectT<int> UI_GetGlobalRect() const;

    /// The function is called after `UI_SizeChanged`, with the same rectangle, until it is emptied.
    void UI_InstallSizeChangedNotifyFunction(SharedFunction<void(RectT<float> const&)> function);

    // Visibility and state

    virtual void UI_Show(bool show);
    void UI_Hide(bool hide) { UI_Show(!hide); }
    /// The node's own flag, whatever its ancestors' are.
    bool UI_IsShown() const { return mShown; }
    /// Whether every ancestor is shown, up to a top-level window.
    virtual bool UI_AreAllParentsVisible() const;
    /// Shown, with all its ancestors.
    bool UI_IsVisible() const { return mShown && UI_Node::UI_AreAllParentsVisible(); }

    virtual void UI_SetEnabled(bool enabled);
    /// True when the node or an ancestor is disabled. A disabled node gets no mouse events.
    bool UI_IsDisabled() const;

    /// A width above 0 is where the text wraps.
    void UI_SetToolTip(std::u16string text, int width = 0);
    std::u16string const& UI_GetToolTip() const;
    int UI_GetToolTipWidth() const;

    // Drawing

    /// Asks for a part of the node, or all of it, to be painted soon.
    virtual void UI_Invalidate(RectT<int> const* rect = nullptr);
    /// Paints what is invalid in the node's window. Never runs the event loop.
    void UI_UpdateNow();

    /// Paints the node in its own coordinates. The default paints the light children, each clipped to its rectangle.
    virtual void UI_Draw(quelm::Quelm* drawing) const;
    /// False for a window that leaves its surface at the content background colour and only has its children painted.
    virtual bool UI_SupportsQuelm() const { return true; }
    /// The parts that a window paints itself; none stands for all of it. `UI_Draw` is skipped when none of them is due.
    virtual void UI_GetDrawSegments(std::vector<RectT<int>>& /*segments*/) const {}
    /// The parent's, or the node manager's default.
    virtual quelm::SupplierInterface const* UI_GetDrawSupplier() const;

    // Keyboard focus

    virtual bool UI_WantsKeyboardFocus() const { return false; }
    virtual void UI_GainKeyboardFocus(FocusChangeReason reason = FocusChangeReason::kProgram);
    /// Leaves no node focused, when this one or a descendant was.
    void UI_LoseKeyboardFocus();
    /// Whether the node or, unless `selfOnly`, a descendant has the focus.
    bool UI_HasKeyboardFocus(bool selfOnly = false) const;
    /// Null when no node has the focus, or the one that has is in no window.
    static UI_Node* UI_GetKeyboardFocusLeafNode();
    /// Forgets which node had the focus last, so that the next change is announced to all of the focused node's
    /// ancestors.
    static void UI_ClearPreviousKeyboardFocus();
    /// Moves the focus on for the Tab key; false for any other.
    bool UI_DoAdvanceKeyboardFocus(UI_Node* target, KeyboardEvent const& event);

    // Pointer

    /// Whether the pointer is over the node or, unless `selfOnly`, a descendant.
    bool UI_IsMouseOver(bool selfOnly = false) const;
    /// Whether a point in the node's coordinates belongs to it.
    virtual bool UI_HitTest(PointT<float> const& point) const;
    /// The deepest shown node at a point in this node's coordinates; this one when no child is hit.
    UI_Node* UI_FindNodeAt(PointT<float> const& point);
    /// The function sees the mouse events aimed at this node or below it first, until it is emptied. True consumes one.
    void UI_AddCustomPreMouseEventFunction(SharedFunction<PreMouseFunction> function,
                                           InsertionOrder order = InsertionOrder::kAtBack);

    // Timers

    /// Calls `UI_DoTimerNotify` every `seconds` until the timer is removed, the node destroyed or a call not handled.
    /// Installing an id again restarts it.
    void UI_InstallTimer(double seconds, int id);
    void UI_RemoveTimer(int id);

    /// The function sees the window system's events of this node.
    void UI_SetClientOSEventFunc(OS_EventFunction function) { mClientEventFunction = function; }

    // Input hooks. An event goes to its target and then to each ancestor until one answers true. The node that takes a
    // press gets the moves and the release that follow it, wherever they are.

    /// The default hands mouse events to `UI_DoMouseEvent`.
    virtual bool UI_DoPointerEvent(UI_Node* target, PointerEvent const& event);
    virtual bool UI_DoMouseEvent(UI_Node* target, MouseEvent const& event);
    /// Comes before a press, also before one into a toolkit widget. The default takes the focus if the node wants it.
    virtual bool UI_DoMouseActivate();
    /// Sets the cursor (`UI_NodeManager::SetCursor`) for a point in this node's coordinates.
    virtual bool UI_DoCursor(UI_Node* target, PointT<float> const& point, ModKeys modKeys);
    virtual bool UI_DoKeyboardEvent(UI_Node* target, KeyboardEvent const& event);
    virtual bool UI_DoTimerNotify(int id);

    /// For filter nodes (see `UI_NodeManager`): every event of the application, first. True consumes it.
    virtual bool UI_DoPrePointerEvent(UI_Node* target, PointerEvent const& event);
    virtual bool UI_DoPreMouseEvent(UI_Node* target, MouseEvent const& event);
    virtual bool UI_DoPreKeyboardEvent(UI_Node* target, KeyboardEvent const& event);

    // Notices

    /// With the node's rectangle in its own coordinates.
    virtual void UI_SizeChanged(RectT<float> const& /*rect*/) {}
    /// `UI_HasKeyboardFocus` has changed, in either of its forms.
    virtual void UI_FocusChanged(FocusChangeReason /*reason*/) {}
    virtual void UI_ActivationChanged(WindowActivation /*activation*/) {}
    /// `UI_IsVisible` has changed, through this node or an ancestor.
    virtual void UI_VisibilityChanged(bool /*visible*/) {}
    /// `UI_IsMouseOver` has changed. The default repaints the node if `UI_InvalidateOnMouseOverChange`.
    virtual void UI_MouseOverChanged();
    virtual bool UI_InvalidateOnMouseOverChange() const { return false; }
    virtual void UI_NodeChanged(NodeChange /*change*/) {}
    /// The skin set that the node inherits may be another: it has a new parent, or `UI_DispatchSkinSetUpdated` ran.
    virtual void UI_SkinSetUpdated() {}
    void UI_DispatchSkinSetUpdated();
    void SetSkinSetName(std::string const& name) override;

    ThemeOwner const* GetParentThemeOwner() const override { return mParent; }
    SkinSetOwner const* GetParentSkinSetOwner() const override { return mParent; }

    /// The node's toolkit widget; null for a light node.
    NativePeer* UI_GetPeer() const { return mPeer.get(); }
    /// This node, or the nearest ancestor that has a toolkit widget; null when there is none.
    UI_Node* UI_GetPeerNode() const;

protected:
    UI_Node();

    /// Answers the peer that the node had.
    std::unique_ptr<NativePeer> UI_SetPeer(std::unique_ptr<NativePeer> peer);
    OS_EventFunction UI_GetClientOSEventFunc() const { return mClientEventFunction; }

private:
    friend class NativePeer;
    friend class PointerDispatcher;
    friend class UI_Container;
    struct Extras;

    Extras& GetExtras();
    ScaleMatrixT<float> GetSelfToGlobalMatrix() const;
    void Replace(RectT<float> const& rect, ScaleMatrixT<float> const& matrix, bool contentOnly, bool movePeer);
    void InvalidateInParent();
    void PlacePeers(bool belowPeersToo);
    void AdoptPeers();
    void UpdateVisibility();
    bool OfferToPreMouseFunctions(UI_Node* target, MouseEvent const& event) const;

    UI_Container* mParent = nullptr;
    std::string mNodeID;
    RectT<float> mRect;
    ScaleMatrixT<float> mMatrix;
    std::unique_ptr<NativePeer> mPeer;
    /// What few nodes have.
    std::unique_ptr<Extras> mExtras;
    OS_EventFunction mClientEventFunction = nullptr;
    bool mScalesContentOnly = false;
    bool mShown = false;
    bool mVisible = false;
    bool mEnabled = true;
};

/// A light node: the base of the views that are painted through the drawing library.
class UI_SubView : public UI_Node
{
public:
    UI_SubView() = default;
};

/// Keeps a node alive across calls that may let go of it. Holds nothing while the node is being built or destroyed.
intrusive_ptr<UI_Node> HoldNode(UI_Node const* node);

} // namespace kivui::ui
