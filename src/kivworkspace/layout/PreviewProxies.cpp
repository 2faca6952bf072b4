/*
 * Copies a layout tree for previews: splitters are rebuilt with their present placement, and
 * frames get proxy hosts that hold values read at construction but pass rectangle conversions on
 * to the real host. The source is measured once as a whole, so the minimums for each splitter's
 * placement come from that one walk.
 */
#include <kivworkspace/layout/PreviewProxies.h>

namespace kivworkspace::workspace {

FrameHostProxy::FrameHostProxy(FrameHostInterface const* host)
    : mHost(host),
      mShown(host->IsFrameShown()),
      mTabPanelRect(host->GetTabPanelFrameGlobalRect()),
      mLocalRect(host->GetFrameLocalRect()),
      mTabWellRect(host->GetTabWellGlobalRect())
{}

void FrameHostProxy::SetSizeAndPos(FrameZones const& zones)
{
    // Records the rectangle instead of moving anything; a preview reads it back as its result.
    mFrameRect = zones[FrameZones::kWhole];
}

RectT<int> FrameHostProxy::FrameRectToTabPanelRect(RectT<int> const& frameRect) const
{
    return mHost->FrameRectToTabPanelRect(frameRect);
}

RectT<int> FrameHostProxy::FrameRectToTabWellRect(RectT<int> const& frameRect) const
{
    return mHost->FrameRectToTabWellRect(frameRect);
}

PreviewSplitter::PreviewSplitter(Splitter& source) : Splitter(nullptr, source.IsVertical())
{
    MeasuredTree const tree(&source);
    CopySplitter(tree.Root(), *this);
}

PreviewSplitter::ProxyFrame* PreviewSplitter::FindProxyFrame(Frame const* real)
{
    // A copy is recognised by the real host that its proxy stands for; null finds nothing.
    for (ProxyFrame& proxy : mFrames)
        if (real && proxy.host.GetRealHost() == real->GetHostInterface())
            return &proxy;
    return nullptr;
}

void PreviewSplitter::CopySplitter(MeasuredTree::Node const& source, Splitter& copy)
{
    copy.SetPlacement(source.splitter->GetPlacement(source.ChildMinimums()));
    for (Side const side : kBothSides)
        if (source.children[side])
            CopyChild(*source.children[side], copy, side);
}

void PreviewSplitter::CopyChild(MeasuredTree::Node const& source, Splitter& parent, Side side)
{
    // An element that is neither a splitter nor a frame is left out, and its side gets no child.
    if (source.splitter)
        CopySplitter(source, parent.EmplaceChild<Splitter>(side, source.splitter->IsVertical()));
    else if (auto const* const frame = dynamic_cast<Frame const*>(source.element))
        parent.SetChild(side, ElementPtr(&CopyFrame(*frame).frame));
}

} // namespace kivworkspace::workspace
