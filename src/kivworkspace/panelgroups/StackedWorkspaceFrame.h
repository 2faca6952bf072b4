#pragma once

#include <kivworkspace/panelgroups/WorkspaceFrame.h>

namespace kivworkspace::workspace {

/// A panel group that shows all its panels at once, as a scrolling column of collapsible sections.
class KIVWORKSPACE_API StackedWorkspaceFrame : public WorkspaceFrame
{
public:
    StackedWorkspaceFrame(TopLevelWindow* window, RectT<int> const& rect, StackedViewState state);
    ~StackedWorkspaceFrame() override;

    bool GetStackedTabIsOpen(unsigned int index) const;
    void SetStackedTabIsOpen(unsigned int index, bool open);
    unsigned int GetStackedTabClientHeight(unsigned int index) const;
    void SetStackedTabClientHeight(unsigned int index, unsigned int height);
    void DoneSerializing();
    /// Like `BringTabToFront`, but leaves a closed section closed.
    void BringTabToFront_NoToggle(unsigned int index);

    virtual bool IsTabPanelVisible(TabPanel const* panel, bool* isOpen) const;
    virtual bool InvalidateTabPanelDimensions(TabPanel const* panel, bool recompute);
};

} // namespace kivworkspace::workspace
