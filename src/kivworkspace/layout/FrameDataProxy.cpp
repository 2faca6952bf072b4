#include <kivworkspace/layout/FrameDataProxy.h>

#include <kivworkspace/layout/Frame.h>

#include <algorithm>

namespace kivworkspace::workspace {

FrameDataProxy::FrameDataProxy(LayoutManager* layoutManager, std::vector<TabData> tabData)
    : FrameDataProxy(layoutManager, nullptr, std::move(tabData))
{}

FrameDataProxy::FrameDataProxy(LayoutManager* layoutManager, Frame* hiddenFrame, std::vector<TabData> tabData)
    : LayoutManagerElement(layoutManager), mTabData(std::move(tabData)), mHiddenFrame(hiddenFrame)
{}

bool FrameDataProxy::StandsForHiddenFrame() const
{
    return static_cast<bool>(mHiddenFrame);
}

bool FrameDataProxy::IsProxyFor(Frame const* frame) const
{
    return frame && mHiddenFrame.Get() == frame;
}

std::vector<TabData> FrameDataProxy::GetTabData() const
{
    std::vector<TabData> tabData = mTabData;
    if (mHiddenFrame)
    {
        std::vector<TabData> visible;
        std::vector<TabData> removed;
        mHiddenFrame->GetTabData(visible, removed, /*hidden=*/tabData);
    }
    return tabData;
}

TabData FrameDataProxy::FindTabData(std::string const& tabType) const
{
    auto const found = std::ranges::find(mTabData, tabType, &TabData::tabType);
    return found != mTabData.end() ? *found : TabData();
}

bool FrameDataProxy::ContainsTabType(std::string const& tabType) const
{
    return std::ranges::find(mTabData, tabType, &TabData::tabType) != mTabData.end();
}

} // namespace kivworkspace::workspace
