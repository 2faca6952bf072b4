#pragma once

#include <kivworkspace/Common.h>
#include <kivworkspace/layout/Frame.h>
#include <kivworkspace/layout/FrameHostInterface.h>
#include <kivworkspace/layout/FrameZones.h>
#include <kivworkspace/panelgroups/StackedViewState.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/native/OS_WorkspaceFrame.h>

namespace kivworkspace::workspace {

class TopLevelWindow;
class Workspace;

/// The side of a panel group along which its tab well runs.
enum class TabPosition
{
    kTop,
    kLeft
};

/// The base of every panel group: a child window that stands in one leaf of its window's layout tree and shows panels.
class KIVWORKSPACE_API WorkspaceFrameBase : public FrameHostInterface, public OS_WorkspaceFrame
{
public:
    using StackedViewComponentFlag = workspace::StackedViewComponentFlag;
    using enum workspace::StackedViewComponentFlag;

    ~WorkspaceFrameBase() override;

    Frame* GetLMFrame() { return &mLayoutFrame; }
    Frame const* GetLMFrame() const { return &mLayoutFrame; }
    /// Null while the group is in no window.
    TopLevelWindow* GetTopLevelWindow() const;
    Workspace* GetWorkspace() const { return mWorkspace; }

    /// The area inside the edge strips.
    RectT<int> GetFrameRect() const;
    /// The whole group, with its edge strips.
    RectT<int> GetTabContentRect() const;
    RectT<int> GetFrameZoneRect(unsigned int zone) const;

    void ShowFrame(bool show) override;
    bool IsFrameShown() const override;

    virtual RectT<int> GetTabPanelRect() const = 0;
    virtual void TabPanelNameChanged(TabPanel const& /*panel*/) {}
    virtual void TabPanelLabelChanged(TabPanel const& /*panel*/) {}
    virtual void TabColorChanged(TabPanel const& /*panel*/) {}

    virtual unsigned int GetTabCount() const = 0;
    virtual unsigned int GetFrontTabIndex() const = 0;
    /// Null for an index that names no tab.
    virtual TabPanel* GetTabPanel(unsigned int index) const = 0;
    /// Takes a panel out of the group; what becomes of it is the caller's choice. Null for an index that names no tab.
    virtual intrusive_ptr<TabPanel> DetachTabPanel(unsigned int index) = 0;
    virtual TabPanel* GetFrontTabPanel() const = 0;
    virtual bool TabsAreReorderable() const = 0;
    virtual TabPosition GetTabPosition() const { return TabPosition::kTop; }

    virtual kivcore::geom::ScaleMatrixT<float> GetScaleMatrix() const;
    /// Paints the edge strips and, unless `plain`, the band that shows whether the group has the focus.
    virtual void DrawBorders(quelm::Quelm* drawer, bool plain) const;
    virtual void ConvertTabToFrameSize(PointT<int>& size) const;
    virtual void ConvertFrameToTabSize(PointT<int>& size) const;

    void UI_SetParent(kivui::ui::UI_Container* parent) override;
    quelm::SupplierInterface const* UI_GetDrawSupplier() const override;
    bool AllowFocusToAdvanceFromChildren() const override { return false; }

protected:
    WorkspaceFrameBase(TopLevelWindow* window, RectT<int> const& rect);

    /// The coordinates in which a group keeps its zones.
    enum class ZoneOrigin
    {
        /// Its own: the whole zone starts at (0, 0).
        kGroup,
        /// Its window's, as the layout gives them.
        kWindow
    };

    void SetZoneRects(FrameZones const& zones, ZoneOrigin origin = ZoneOrigin::kGroup);

    /// What a new set of zones has changed.
    struct Placement
    {
        bool moved = false;
        bool zonesChanged = false;
    };

    /// Moves the group to the whole zone and keeps the zones.
    Placement Place(FrameZones const& zones, ZoneOrigin origin = ZoneOrigin::kGroup);

    /// Null when the type has no creator or the creator declines.
    intrusive_ptr<TabPanel> CreateTabPanel(std::string const& tabType);

private:
    FrameZones mZones;
    Workspace* mWorkspace;
    kivcore::utility::WeakRef<TopLevelWindow> mWindow;
    Frame mLayoutFrame;
};

} // namespace kivworkspace::workspace
