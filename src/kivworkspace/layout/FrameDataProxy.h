#pragma once

#include <kivworkspace/layout/LayoutManagerElement.h>
#include <kivworkspace/layout/TabData.h>

namespace kivworkspace::workspace {

/// A placeholder: the leaf that keeps the place and the tab data of a panel group that has left the tree, until one of
/// its panels comes back. It takes no room.
class KIVWORKSPACE_API FrameDataProxy : public LayoutManagerElement
{
public:
    /// For a group that is gone.
    FrameDataProxy(LayoutManager* layoutManager, std::vector<TabData> tabData);

    /// For a group that lives on, hidden. If that group is destroyed, the placeholder keeps only its data.
    FrameDataProxy(LayoutManager* layoutManager, Frame* hiddenFrame, std::vector<TabData> tabData = {});

    bool StandsForHiddenFrame() const;
    bool IsProxyFor(Frame const* frame) const;

    /// From now on the placeholder keeps only its data.
    void ForgetHiddenFrame() { mHiddenFrame = {}; }

    /// The stored data, followed by the tabs that are hidden in the hidden frame now.
    std::vector<TabData> GetTabData() const;
    void SetRemovedTabData(std::vector<TabData> tabData) { mTabData = std::move(tabData); }

    /// These two look at the stored data alone. An unknown type gives an empty entry.
    TabData FindTabData(std::string const& tabType) const;
    bool ContainsTabType(std::string const& tabType) const;

protected:
    PointT<int> DoGetMinimumSize() const override { return {}; }
    void DoGetSnapSizes(std::vector<PointT<int>>&) const override {}
    void DoGetConstraintSize(PointT<int>&) const override {}
    bool DoGetIsStretchy(bool) const override { return true; }

private:
    std::vector<TabData> mTabData;
    kivcore::utility::WeakRef<Frame> mHiddenFrame;
};

} // namespace kivworkspace::workspace
