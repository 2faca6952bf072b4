#pragma once

#include <kivworkspace/panels/ThreadCommands.h>
#include <kivworkspace/panels/ThreadHistoryView.h>
#include <kivworkspace/workspace/TabCreator.h>
#include <kivworkspace/workspace/TabPanel.h>

#include <kivcore/threads/QueueOnlyOnce.h>
#include <kivui/controls/widgets/UI_Checkbox.h>
#include <kivui/controls/widgets/UI_ListBox.h>
#include <kivui/controls/widgets/UI_Slider.h>

namespace kivworkspace::sharedui {

/// Shows when each thread of the core library's executors was busy, over a window of time that a slider sets. Taking
/// the tick out of its box holds the picture still. While a panel exists, so do the "thread." console commands.
class KIVWORKSPACE_API ThreadPanel : public workspace::TabPanel
{
public:
    class KIVWORKSPACE_API TabCreator : public workspace::TabCreator
    {
    public:
        TabCreator() : workspace::TabCreator(GetTabType()) {}

        intrusive_ptr<TabPanel> CreateTabPanel(workspace::Workspace* workspace,
                                               workspace::WorkspaceFrameBase* frame) const override;
    };

    static std::string GetTabType() { return "ThreadPanel"; }

    void UI_SizeChanged(RectT<float> const& rect) override;
    void UI_VisibilityChanged(bool visible) override;

private:
    ThreadPanel(workspace::Workspace* workspace, workspace::WorkspaceFrameBase* frame, std::u16string const& label,
                kivui::ui::OS_EventFunction eventFunction);

    RectT<float> GetListRect() const;
    void RefreshOnUIThread();
    void ReadThreadRecords();
    void BuildThreadRows(std::int64_t windowStart);

    commands::ThreadCommands mCommands;
    intrusive_ptr<kivui::controls::UI_ListBox> mList;
    intrusive_ptr<kivui::controls::UI_Slider> mWindowSlider;
    intrusive_ptr<kivui::controls::UI_Checkbox> mLiveCheckbox;
    std::vector<ThreadRecord> mRecords;
    std::int64_t mEndTime = 0;
    /// Null while the panel is not visible.
    boost::shared_ptr<kivcore::threads::QueueOnlyOnce> mRefreshQueue;
};

} // namespace kivworkspace::sharedui
