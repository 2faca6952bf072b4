/*
 * Keeps a tree of rectangles in step with the toolkit widgets (peers) that some of its nodes own.
 * Tree changes pass through UI_SetParent to UI_SynchronizeParent, which attaches and places the
 * peers and then updates visibility; geometry changes pass through Replace to PlacePeers.
 * Invalidation climbs to the nearest node with a peer, and UI_Draw later paints the light nodes
 * from there down. mShown is a node's own flag, while mVisible caches the result for the whole
 * chain of ancestors, so it must be refreshed whenever either changes.
 */
#include <kivui/ui/UI_Node.h>

#include <kivui/ui/NativePeer.h>
#include <kivui/ui/UI_NodeManager.h>
#include <kivui/ui/internal/FocusTracker.h>
#include <kivui/ui/internal/NodeExtras.h>
#include <quelm/Quelm.h>

namespace kivui::ui {

using kivcore::geom::Rounding;

namespace {

using Matrix = ScaleMatrixT<float>;

/// `inner`, then `outer`.
Matrix Combine(Matrix const& inner, Matrix const& outer)
{
    // The inner offset is mapped by the outer matrix, so swapping the arguments gives another
    // result unless the scales are 1.
    PointT<float> translation = inner.translation;
    outer.TransformPoint(translation);
    return {translation, {inner.scale.x * outer.scale.x, inner.scale.y * outer.scale.y}};
}

Matrix Inverted(Matrix matrix)
{
    matrix.Invert();
    return matrix;
}

RectT<float> Transformed(Matrix const& matrix, RectT<float> rect)
{
    matrix.TransformRect(rect);
    return rect;
}

bool HasTopLevelPeer(UI_Node const& node)
{
    return node.UI_GetPeer() && node.UI_GetPeer()->IsTopLevel();
}

RectT<int> PixelsInRoot(UI_Node const& node)
{
    // Node and host are both rounded in root coordinates before they are subtracted. With a host
    // at 10.4 and a node 5.4 further on, 16 - 10 places the peer at 6, where rounding 5.4 alone
    // would give 5.
    return ToIntRect(Transformed(node.UI_GetSelfToRootMatrix(), node.UI_GetLocalRectF()), Rounding::kNearest);
}

/// By index, so that a visitor may add and remove children.
template <typename Visitor>
void ForEachChild(UI_Container const& container, Visitor const& visit)
{
    // The reference keeps the child alive while its visitor runs, even if that removes it from the
    // container.
    for (std::size_t i = 0; i < container.ChildCount(); ++i)
        visit(*intrusive_ptr<UI_Node>(container.ChildGet(i)));
}

} // namespace

intrusive_ptr<UI_Node> HoldNode(UI_Node const* node)
{
    // A node under construction has a count of 0; taking and dropping a reference would destroy it
    // half built.
    return node && node->GetRefCount() > 0 && !node->IsBeingDestroyed() ? node->AsNode() : nullptr;
}

UI_Node::UI_Node() = default;

UI_Node::~UI_Node()
{
    // Weak references must read null before the steps below can call out to other code.
    ExpireWeakRefs();
    if (mPeer)
        mPeer->SetVisible(false);
    // The base destructor would be too late: there AsNode answers null and mPeer is gone, yet the
    // children still look for their parent's peer as they leave.
    DeleteChildren();
}

UI_Node::Extras& UI_Node::GetExtras()
{
    if (!mExtras)
        mExtras = std::make_unique<Extras>();
    return *mExtras;
}

// The tree

void UI_Node::UI_SetParent(UI_Container* parent)
{
    if (parent == mParent)
        return;

    // The container may own the last reference, and the removal below drops it.
    auto const held = HoldNode(this);
    // Still being listed means that the call did not come from the container. ChildRemove erases
    // the entry and calls back with null, and that inner call does the work below.
    if (mParent && mParent->ChildFind(this) >= 0)
    {
        mParent->ChildRemove(this);
        return;
    }

    // Must come before mParent changes, because the area to repaint is found through the old
    // parent.
    InvalidateInParent();
    mParent = parent;
    UI_SynchronizeParent();
    if (parent)
        UI_DispatchSkinSetUpdated();
}

UI_Node* UI_Node::UI_GetRootNode() const
{
    UI_Node* root = AsNode();
    while (UI_Node* const parent = root->UI_GetParentNode())
        root = parent;
    return root;
}

bool UI_Node::UI_IsOrContains(UI_Node const* node) const
{
    while (node && node != this)
        node = node->UI_GetParentNode();
    return node != nullptr;
}

int UI_Node::UI_GetIndex() const
{
    return mParent ? mParent->ChildFind(this) : -1;
}

UI_Node* UI_Node::UI_GetPeerNode() const
{
    UI_Node* node = AsNode();
    while (node && !node->mPeer)
        node = node->UI_GetParentNode();
    return node;
}

std::unique_ptr<NativePeer> UI_Node::UI_SetPeer(std::unique_ptr<NativePeer> peer)
{
    std::swap(mPeer, peer);
    // After the swap `peer` is the old one, which goes back to the caller.
    if (peer)
        peer->Disown();
    // A top-level peer stays hidden here and is left to UpdateVisibility, which shows a window
    // after its children.
    if (mPeer)
        mPeer->SetVisible(mVisible && !mPeer->IsTopLevel());

    UI_SynchronizeParent();
    // The nearest peer above the children has changed, so their own peers need a new parent and a
    // new position.
    ForEachChild(*this, [](UI_Node& child) { child.UI_SynchronizeParent(); });
    return peer;
}

void UI_Node::UI_SynchronizeParent()
{
    // Without a peer above there is nothing to attach to. A subtree built on its own is caught up
    // when it joins a tree that has one.
    if (UI_Node const* const parent = UI_GetParentNode(); parent && parent->UI_GetPeerNode())
    {
        AdoptPeers();
        PlacePeers(/*belowPeersToo=*/true);
    }
    UpdateVisibility();
    InvalidateInParent();
    if (mVisible)
        FocusTracker::Get().SubtreeAppeared(*this);
}

void UI_Node::AdoptPeers()
{
    // A light node passes the call on to its children. A node with a peer ends the descent, since
    // the peers below hang on that one.
    if (!mPeer)
        return ForEachChild(*this, [](UI_Node& child) { child.AdoptPeers(); });
    if (mPeer->IsTopLevel())
        return;

    UI_Node const* const parent = UI_GetParentNode();
    if (UI_Node const* const host = parent ? parent->UI_GetPeerNode() : nullptr)
        mPeer->SetParent(host->mPeer.get());
    mPeer->SetEnabled(!UI_IsDisabled());
}

void UI_Node::UI_DispatchNodeChange(NodeChange change)
{
    UI_NodeChanged(change);
    ForEachChild(*this, [change](UI_Node& child) { child.UI_DispatchNodeChange(change); });
}

void UI_Node::UI_DispatchSkinSetUpdated()
{
    UI_SkinSetUpdated();
    ForEachChild(*this, [](UI_Node& child) { child.UI_DispatchSkinSetUpdated(); });
}

void UI_Node::SetSkinSetName(std::string const& name)
{
    auto const* const before = GetSkinSet();
    UI_Container::SetSkinSetName(name);
    // Compares the resulting sets, not the names, so a new name that leads to the same set causes
    // no notices.
    if (GetSkinSet() == before)
        return;

    UI_DispatchSkinSetUpdated();
    UI_Invalidate();
}

// Geometry

RectT<float> UI_Node::UI_GetLocalRectF(bool inParent) const
{
    if (inParent)
        return mRect;
    // The rectangle is in the parent's units here: 100 wide at a scale of 2 leaves 50 units for
    // the content.
    if (mScalesContentOnly)
        return {0, 0, mRect.width / mMatrix.scale.x, mRect.height / mMatrix.scale.y};
    return {{}, mRect.Size()};
}

RectT<int> UI_Node::UI_GetLocalRect(bool inParent) const
{
    return ToIntRect(UI_GetLocalRectF(inParent), Rounding::kNearest);
}

void UI_Node::UI_SetLocalRectF(RectT<float> const& rect)
{
    // A negative extent would shift the node's origin, and misplace the widgets inside it for good.
    RectT<float> const upright(rect.x, rect.y, std::max(rect.width, 0.0f), std::max(rect.height, 0.0f));
    Replace(upright, mMatrix, mScalesContentOnly, /*movePeer=*/true);
}

void UI_Node::UI_SetLocalRect(RectT<int> const& rect)
{
    UI_SetLocalRectF(ToFloatRect(rect));
}

void UI_Node::UI_SetMatrix(Matrix const& matrix)
{
    Replace(mRect, matrix, mScalesContentOnly, /*movePeer=*/true);
}

void UI_Node::UI_SetScalesContentOnly(bool contentOnly)
{
    Replace(mRect, mMatrix, contentOnly, /*movePeer=*/true);
}

void NativePeer::ReportRect(UI_Node& node, RectT<int> const& rect)
{
    auto const held = HoldNode(&node);
    // Compared before Replace overwrites mRect. Replace is told not to move the peer, or the
    // report would be sent straight back to it.
    bool const moved = ToFloatPoint(rect.Origin()) != node.mRect.Origin();
    node.Replace(ToFloatRect(rect), node.mMatrix, node.mScalesContentOnly, /*movePeer=*/false);
    if (moved)
        node.UI_DispatchNodeChange(NodeChange::kMoved);
}

void UI_Node::Replace(RectT<float> const& rect, Matrix const& matrix, bool contentOnly, bool movePeer)
{
    bool const rescaled = matrix != mMatrix || contentOnly != mScalesContentOnly;
    if (rect == mRect && !rescaled)
        return;

    auto const held = HoldNode(this);
    // On this path mRect keeps its old value until the peer calls ReportRect.
    if (movePeer && !rescaled && mPeer && mPeer->AsWindow())
    {
        // A top-level window may not get all that it asks for; its peer reports what it did get.
        return mPeer->SetRect(ToIntRect(rect, Rounding::kNearest));
    }

    RectT<float> const before = UI_GetLocalRectF();
    // Marks the old place for repainting while the old geometry still holds.
    InvalidateInParent();
    mRect = rect;
    mMatrix = matrix;
    mScalesContentOnly = contentOnly;
    if (movePeer)
        PlacePeers(/*belowPeersToo=*/rescaled);

    RectT<float> const after = UI_GetLocalRectF();
    // A peer that merely moved keeps its picture; a light node must be painted again at its new
    // place.
    if (after != before || rescaled || !mPeer)
        UI_Invalidate();
    // Compares the node's own coordinates, so a plain move ends here. With mScalesContentOnly,
    // going from scale 1 to 2 halves the local size and counts as a new size although mRect is
    // unchanged.
    if (after == before)
        return;

    UI_SizeChanged(after);
    if (mExtras)
        mExtras->sizeChanged.Call(after);
}

void UI_Node::PlacePeers(bool belowPeersToo)
{
    if (HasTopLevelPeer(*this))
        mPeer->SetRect(UI_GetLocalRect(/*inParent=*/true));
    else if (UI_Node const* const parent = UI_GetParentNode(); mPeer && parent)
    {
        if (UI_Node const* const host = parent->UI_GetPeerNode())
            mPeer->SetRect(PixelsInRoot(*this) - PixelsInRoot(*host).Origin());
    }

    // Peers below a peer are placed relative to it and move along, so they need a visit only on
    // request. A light node has no widget to carry them.
    if (!mPeer || belowPeersToo)
        ForEachChild(*this, [belowPeersToo](UI_Node& child) { child.PlacePeers(belowPeersToo); });
}

Matrix UI_Node::UI_GetSelfToParentMatrix() const
{
    Matrix const offset{mRect.Origin()};
    // With an origin of (10, 20) and a pure scale of 2, the content-only form puts the node at
    // (10, 20) in its parent and the other form at (20, 40).
    return mScalesContentOnly ? Combine(mMatrix, offset) : Combine(offset, mMatrix);
}

Matrix UI_Node::UI_GetSelfToRootMatrix() const
{
    Matrix matrix;
    // Stops at the root without applying the root's own origin or matrix, so the result is in the
    // root's own coordinates.
    for (UI_Node const* node = this; UI_Node const* const parent = node->UI_GetParentNode(); node = parent)
        matrix = Combine(matrix, node->UI_GetSelfToParentMatrix());
    return matrix;
}

Matrix UI_Node::GetSelfToGlobalMatrix() const
{
    return Combine(UI_GetSelfToRootMatrix(), {UI_GetRootNode()->mRect.Origin()});
}

PointT<float> UI_Node::UI_LocalToGlobalF(PointT<float> point) const
{
    GetSelfToGlobalMatrix().TransformPoint(point);
    return point;
}

PointT<float> UI_Node::UI_GlobalToLocalF(PointT<float> point) const
{
    Inverted(GetSelfToGlobalMatrix()).TransformPoint(point);
    return point;
}

RectT<float> UI_Node::UI_LocalToGlobalF(RectT<float> rect) const
{
    return Transformed(GetSelfToGlobalMatrix(), rect);
}

RectT<float> UI_Node::UI_GlobalToLocalF(RectT<float> rect) const
{
    return Transformed(Inverted(GetSelfToGlobalMatrix()), rect);
}

PointT<int> UI_Node::UI_LocalToGlobal(PointT<int> const& point) const
{
    return ToIntPoint(UI_LocalToGlobalF(ToFloatPoint(point)));
}

PointT<int> UI_Node::UI_GlobalToLocal(PointT<int> const& point) const
{
    return ToIntPoint(UI_GlobalToLocalF(ToFloatPoint(point)));
}

RectT<int> UI_Node::UI_LocalToGlobal(RectT<int> const& rect) const
{
    return ToIntRect(UI_LocalToGlobalF(ToFloatRect(rect)), Rounding::kNearest);
}

RectT<int> UI_Node::UI_GlobalToLocal(RectT<int> const& rect) const
{
    return ToIntRect(UI_GlobalToLocalF(ToFloatRect(rect)), Rounding::kNearest);
}

RectT<int> UI_Node::UI_GetGlobalRect() const
{
    return ToIntRect(UI_LocalToGlobalF(UI_GetLocalRectF()), Rounding::kNearest);
}

void UI_Node::UI_InstallSizeChangedNotifyFunction(SharedFunction<void(RectT<float> const&)> function)
{
    GetExtras().sizeChanged.Insert(std::move(function));
}

bool UI_Node::UI_HitTest(PointT<float> const& point) const
{
    return UI_GetLocalRectF().Contains(point);
}

UI_Node* UI_Node::UI_FindNodeAt(PointT<float> const& point)
{
    // Last child first, the reverse of the painting order in UI_Draw, so that the topmost of
    // overlapping children wins.
    for (std::size_t i = ChildCount(); i-- > 0;)
    {
        UI_Node& child = *ChildGet(i);
        if (!child.mShown)
            continue;

        PointT<float> inChild = point;
        Inverted(child.UI_GetSelfToParentMatrix()).TransformPoint(inChild);
        if (child.UI_HitTest(inChild))
            return child.UI_FindNodeAt(inChild);
    }
    return this;
}

// Visibility and state

void UI_Node::UI_Show(bool show)
{
    if (mShown == show)
        return;

    auto const held = HoldNode(this);
    // When hiding, this needs mVisible to be still true; afterwards UI_Invalidate would do
    // nothing.
    InvalidateInParent();
    mShown = show;
    UpdateVisibility();
    if (show)
        UI_Invalidate();
    if (mVisible)
        FocusTracker::Get().SubtreeAppeared(*this);
}

void UI_Node::UpdateVisibility()
{
    UI_Node const* const parent = UI_GetParentNode();
    // A root counts as visible only if it has a top-level peer, so nothing in a detached tree is
    // visible.
    bool const visible = mShown && (parent ? parent->mVisible : HasTopLevelPeer(*this));
    // The children depend on this value alone, so if it stays the same the subtree needs no visit.
    if (std::exchange(mVisible, visible) == visible)
        return;

    // The widgets inside a hidden one change without being painted.
    if (mPeer && !visible)
        mPeer->SetVisible(false);
    ForEachChild(*this, [](UI_Node& child) { child.UpdateVisibility(); });
    if (mPeer && mVisible)
        mPeer->SetVisible(true);
    UI_VisibilityChanged(mVisible);
}

bool UI_Node::UI_AreAllParentsVisible() const
{
    UI_Node const* const parent = UI_GetParentNode();
    return parent ? parent->mVisible : HasTopLevelPeer(*this);
}

void UI_Node::UI_SetEnabled(bool enabled)
{
    if (std::exchange(mEnabled, enabled) == enabled)
        return;

    auto const update = [](auto const& self, UI_Node& node) -> void {
        // Asks each node again rather than passing the flag down: a child disabled in its own
        // right stays disabled when its parent is enabled.
        if (node.mPeer)
            node.mPeer->SetEnabled(!node.UI_IsDisabled());
        ForEachChild(node, [&](UI_Node& child) { self(self, child); });
    };
    update(update, *this);
    UI_Invalidate();
}

bool UI_Node::UI_IsDisabled() const
{
    UI_Node const* const parent = UI_GetParentNode();
    return !mEnabled || (parent && parent->UI_IsDisabled());
}

void UI_Node::UI_SetToolTip(std::u16string text, int width)
{
    GetExtras().toolTip = std::move(text);
    mExtras->toolTipWidth = width;
}

std::u16string const& UI_Node::UI_GetToolTip() const
{
    // Static because the function returns a reference, which must outlive the call.
    static std::u16string const kNone;
    return mExtras ? mExtras->toolTip : kNone;
}

int UI_Node::UI_GetToolTipWidth() const
{
    return mExtras ? mExtras->toolTipWidth : 0;
}

// Drawing

void UI_Node::UI_Invalidate(RectT<int> const* rect)
{
    UI_Node const* const host = mVisible ? UI_GetPeerNode() : nullptr;
    if (!host)
        return;
    if (host == this && !rect)
        return mPeer->Invalidate(nullptr);

    RectT<float> const inRoot = Transformed(UI_GetSelfToRootMatrix(), rect ? ToFloatRect(*rect) : UI_GetLocalRectF());
    // Rounding outward covers pixels that are only partly touched: 10.3 to 20.6 becomes 10 to 21.
    // The peer expects the result relative to its host's origin.
    RectT<int> const pixels = ToIntRect(inRoot, Rounding::kOutward) - PixelsInRoot(*host).Origin();
    host->mPeer->Invalidate(&pixels);
}

void UI_Node::InvalidateInParent()
{
    // A node with a peer is not painted into its ancestors, so they have nothing to repaint. The
    // qualified call bypasses overrides of UI_Invalidate.
    if (!mPeer)
        UI_Node::UI_Invalidate();
}

void UI_Node::UI_UpdateNow()
{
    if (UI_Node const* const host = mVisible ? UI_GetPeerNode() : nullptr)
        host->mPeer->UpdateNow();
}

void UI_Node::UI_Draw(quelm::Quelm* drawing) const
{
    for (auto const& child : GetChildren())
    {
        // Children with a peer have a surface of their own and are not painted into this one.
        if (!child->mShown || child->mPeer)
            continue;

        Matrix const matrix = child->UI_GetSelfToParentMatrix();
        RectT<float> const bounds = Transformed(matrix, child->UI_GetLocalRectF());
        if (!drawing->NeedsPainting(bounds))
            continue;

        // Restores clip and transform at the end of each round, so that one child's settings do
        // not reach the next.
        quelm::Quelm::StateSaver const saver(*drawing);
        // The bounds are in this node's coordinates, so the clip must be set before the transform
        // changes.
        drawing->ClipRect(bounds);
        drawing->Translate(matrix.translation);
        if (matrix.scale != Matrix().scale)
            drawing->Scale(matrix.scale.x, matrix.scale.y);
        child->UI_Draw(drawing);
    }
}

quelm::SupplierInterface const* UI_Node::UI_GetDrawSupplier() const
{
    UI_Node const* const parent = UI_GetParentNode();
    return parent ? parent->UI_GetDrawSupplier() : UI_NodeManager::Get().GetDefaultDrawSupplier();
}

} // namespace kivui::ui
