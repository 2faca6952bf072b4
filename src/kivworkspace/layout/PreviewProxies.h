#pragma once

#include <kivworkspace/layout/Frame.h>
#include <kivworkspace/layout/LayoutManagerHostInterface.h>
#include <kivworkspace/layout/MeasuredTree.h>

#include <deque>

namespace kivworkspace::workspace {

/// Stands in for a panel group in a preview: it records where it is put, and asks for no size.
class FrameHostProxy : public FrameHostInterface
{
public:
    explicit FrameHostProxy(FrameHostInterface const* host);

    FrameHostInterface const* GetRealHost() const { return mHost; }

    /// Empty until the preview has placed it.
    RectT<int> const& GetFrameRect() const { return mFrameRect; }

    void SetSizeAndPos(FrameZones const& zones) override;
    void ShowFrame(bool show) override { mShown = show; }
    bool IsFrameShown() const override { return mShown; }
    PointT<int> GetMinimumSize() const override { return {}; }
    void GetSnapSizes(std::vector<PointT<int>>&) const override {}
    RectT<int> FrameRectToTabPanelRect(RectT<int> const& frameRect) const override;
    RectT<int> FrameRectToTabWellRect(RectT<int> const& frameRect) const override;
    RectT<int> GetTabPanelFrameGlobalRect() const override { return mTabPanelRect + mFrameRect.Origin(); }
    RectT<int> GetFrameLocalRect() const override { return mLocalRect + mFrameRect.Origin(); }
    RectT<int> GetTabWellGlobalRect() const override { return mTabWellRect + mFrameRect.Origin(); }
    void* GetHostData() override { return nullptr; }
    void DoGetTabData(std::vector<TabData>&, std::vector<TabData>&, std::vector<TabData>&) const override {}

private:
    FrameHostInterface const* mHost;
    bool mShown;
    RectT<int> mFrameRect;
    RectT<int> mTabPanelRect;
    RectT<int> mLocalRect;
    RectT<int> mTabWellRect;
};

/// Stands in for the window in a preview.
class ProxyMgrHostInterface : public LayoutManagerHostInterface
{
public:
    void SuspendRedraws(bool) override {}
    void UpdateNow() override {}
    bool GetSplitterSnappingEnabled() const override { return true; }
    bool GetLayoutEnabled() const override { return true; }
    int GetTabMinHeight() const override { return 0; }
    int GetTabMinWidth() const override { return 0; }
};

/// The root holder of a copy of a tree, without its placeholders. It owns every frame of the copy, also one that an
/// edit has taken out. The copy belongs to no manager until one adopts it.
class PreviewSplitter : public Splitter
{
public:
    /// A frame with its stand-in host.
    struct ProxyFrame
    {
        explicit ProxyFrame(Frame const& real) : host(real.GetHostInterface()) {}

        FrameHostProxy host;
        Frame frame{nullptr, &host};
    };

    explicit PreviewSplitter(Splitter& source);

    /// A copy of the frame that is not yet in the tree.
    ProxyFrame& CopyFrame(Frame const& real) { return mFrames.emplace_back(real); }

    /// Null when the frame has not been copied.
    ProxyFrame* FindProxyFrame(Frame const* real);

private:
    void CopySplitter(MeasuredTree::Node const& source, Splitter& copy);
    void CopyChild(MeasuredTree::Node const& source, Splitter& parent, Side side);

    std::deque<ProxyFrame> mFrames;
};

} // namespace kivworkspace::workspace
