#pragma once

#include <kivworkspace/workspace/TabCreator.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/Workspace.h>
#include <kivworkspace/workspace/WorkspaceBorderElement.h>

#include <functional>
#include <map>

namespace test {

using namespace kivworkspace::workspace;
using kivworkspace::intrusive_ptr;
using kivworkspace::PointT;
using kivworkspace::RectT;

enum class OnClose
{
    kKeepState,
    kHide,
    kObliterate,
    kObliterateKeepingState
};

/// What the panels of a tab type are like.
struct PanelTraits
{
    OnClose onClose = OnClose::kKeepState;
    bool allowClose = true;
    bool allowTabless = false;
    bool showCloseControl = false;
    bool lockable = false;
    bool multiPaned = false;
    std::vector<PointT<int>> snapSizes;
    /// Answers that differ from the base class's.
    std::map<TabPanelDimension, int> dimensions;

    /// The panels are border elements, as the next two describe them. A bar is as thick as its first snap size.
    bool borderElement = false;
    bool rippable = false;
    bool resizeable = false;

    /// The creator makes no panel.
    bool declines = false;
};

/// A panel named after its tab type. A test may change its traits; only `onClose` belongs to the type.
class TestPanel : public TabPanel
{
public:
    TestPanel(Workspace* workspace, WorkspaceFrameBase* frame, std::string const& tabType, PanelTraits panelTraits);

    PanelTraits traits;
    /// What the panel saves and loads.
    std::string text;

    bool AllowClose() const override { return traits.allowClose; }
    bool AllowTabless() const override { return traits.allowTabless; }
    bool IsLockable() const override { return traits.lockable; }
    bool IsMultiPaned() const override { return traits.multiPaned; }
    int GetDimension(TabPanelDimension dimension) const override;

    /// These are logged as "WindowClosing A" and "FrameClosing A".
    void NotifyTopLevelWindowIsClosing() override;
    void NotifyFrameIsClosing() override;

private:
    void DoGetSnapSizes(std::vector<PointT<int>>& sizes) const override;
    void DoSaveStateData(kivcore::proplist::PropList* list) override;
    void DoLoadStateData(kivcore::proplist::PropList* list) override;
};

class TestBorderPanel : public TestPanel, public WorkspaceBorderElement
{
public:
    using TestPanel::TestPanel;

    bool IsRippable() const override { return traits.rippable; }
    bool IsResizeable() const override { return traits.resizeable; }
};

class TestCreator : public TabCreator
{
public:
    TestCreator(std::string tabType, PanelTraits traits) : TabCreator(std::move(tabType)), mTraits(std::move(traits)) {}

    intrusive_ptr<TabPanel> CreateTabPanel(Workspace* workspace, WorkspaceFrameBase* frame) const override;
    bool HidesWhenClosed() const override { return mTraits.onClose == OnClose::kHide; }
    bool ObliteratesWhenClosed() const override
    {
        return mTraits.onClose == OnClose::kObliterate || SavesStateWhenObliterated();
    }
    bool SavesStateWhenObliterated() const override { return mTraits.onClose == OnClose::kObliterateKeepingState; }

private:
    PanelTraits mTraits;
};

/// A workspace that logs its hooks, each as its name and its panel's type: "TabDragBegin A", "RestoreBegin".
class TestWorkspace : public Workspace
{
public:
    std::vector<std::string> events;
    /// Called from inside each hook, with its entry.
    std::function<void(std::string const&)> onEvent;

    /// Answers the log and empties it.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }
    void Log(std::string event, TabPanel const* panel = nullptr);

    void NotifyObliterating(TabPanel* panel) override { Log("Obliterating", panel); }
    void NotifyPreOrphaning(TabPanel* panel) override { Log("PreOrphaning", panel); }
    void NotifyOrphaning(TabPanel* panel) override { Log("Orphaning", panel); }
    void NotifyRestoreWorkspaceBegin() override { Log("RestoreBegin"); }
    void NotifyRestoreWorkspaceEnd() override { Log("RestoreEnd"); }
    void NotifyWorkspaceReverted() override { Log("Reverted"); }
    void NotifyWorkspaceSwitched() override { Log("Switched"); }
    /// "NotSaved <name>: <the error's text>".
    void NotifyWorkspaceNotSaved(std::u16string const& name, kivcore::config::kiv_exception const& error) override;
    /// "SettingsNotSaved: <the error's text>".
    void NotifyManagerSettingsNotSaved(kivcore::config::kiv_exception const& error) override;

protected:
    void NotifyTabDragBegin(TabPanel* panel) override { Log("TabDragBegin", panel); }
    void NotifyTabDragEnd(TabPanel* panel) override { Log("TabDragEnd", panel); }
    void NotifySplitterDragBegin(TopLevelWindow*) override { Log("SplitterDragBegin"); }
    void NotifySplitterDragEnd(TopLevelWindow*) override { Log("SplitterDragEnd"); }
    void NotifyTopLevelUserResizeBegin(TopLevelWindow*, bool) override { Log("UserResizeBegin"); }
    void NotifyTopLevelUserResizeEnd(TopLevelWindow*, bool) override { Log("UserResizeEnd"); }
    void OnTopLevelWindowActivated(TopLevelWindow*) override { Log("WindowActivated"); }
};

} // namespace test
