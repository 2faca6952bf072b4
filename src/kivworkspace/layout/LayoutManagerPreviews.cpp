/*
 * Finds out where a frame would land by running the real AddFrame or RemoveFrame on a copied
 * manager and tree. The copied frames have proxy hosts, which record the rectangle that they are
 * given, so the answer is read back from a proxy after the edit while the real tree stays as it
 * is.
 */
#include <kivworkspace/layout/LayoutManager.h>

#include <kivworkspace/layout/PreviewProxies.h>

namespace kivworkspace::workspace {

/// A throw-away manager of the same kind over a copy of the tree, on which the real edits run.
class LayoutManager::Preview
{
public:
    explicit Preview(LayoutManager const& real)
        : mManager(real.CreateLayoutManager(real, &mHost, std::make_unique<PreviewSplitter>(*real.GetRootSplitter()),
                                            real.GetContainingRect()))
    {}

    /// False for a kind of manager that makes no copies.
    bool IsAvailable() const { return mManager != nullptr; }

    LayoutManager& Manager() const { return *mManager; }
    PreviewSplitter& Tree() const { return static_cast<PreviewSplitter&>(*mManager->GetRootSplitter()); }

private:
    // Has to stand before mManager, which gets its address: members are built in this order and
    // destroyed in reverse, so the host outlives the manager.
    ProxyMgrHostInterface mHost;
    std::unique_ptr<LayoutManager> mManager;
};

RectT<int> LayoutManager::PreviewAddFrame(Frame* relative, InsertionType type, Frame* newFrame) const
{
    Preview const preview(*this);
    if (!preview.IsAvailable() || (relative && !Contains(relative)))
        return {};

    Frame* const relativeCopy = relative ? &preview.Tree().FindProxyFrame(relative)->frame : nullptr;
    PreviewSplitter::ProxyFrame& added = preview.Tree().CopyFrame(*newFrame);
    preview.Manager().AddFrame(relativeCopy, type, &added.frame);
    return added.host.GetFrameRect();
}

RectT<int> LayoutManager::PreviewRemoveFrame(Frame* frame, Frame* other) const
{
    Preview const preview(*this);
    if (!preview.IsAvailable() || !Contains(frame))
        return {};

    Splitter const& parent = *frame->GetParent();
    Frame const* const sibling = dynamic_cast<Frame const*>(parent.GetChild(Opposite(*parent.FindSide(frame))));
    // Looked up before the removal. If `other` is not in the tree, the frame's sibling is watched
    // instead; a sibling that is a splitter has no proxy, and the result is an empty rectangle.
    PreviewSplitter::ProxyFrame const* const watched = preview.Tree().FindProxyFrame(Contains(other) ? other : sibling);

    preview.Manager().RemoveFrame(&preview.Tree().FindProxyFrame(frame)->frame, /*leavePlaceholder=*/false,
                                  /*placeholderKeepsFrame=*/false);
    return watched ? watched->host.GetFrameRect() : RectT<int>();
}

} // namespace kivworkspace::workspace
