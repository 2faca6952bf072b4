#pragma once

#include <kivworkspace/Common.h>

#include <kivui/ui/OS_Window.h>

#include <vector>

namespace kivworkspace::workspace {

class TabPanel;
class TopLevelWindow;
class Workspace;
class WorkspaceFrame;

/// Finding, showing and closing panels without knowing where they live. The searches see the open tabs of tabbed and
/// stacked groups, window by window, group by group and tab by tab: no closed panel and no static element.
namespace WorkspaceUtils {

/// `Visit` answers whether the walk goes on.
class KIVWORKSPACE_API TabVisitor
{
public:
    virtual ~TabVisitor() = default;
    virtual bool Visit(TabPanel* panel) = 0;
};

class KIVWORKSPACE_API ConstTabVisitor
{
public:
    virtual ~ConstTabVisitor() = default;
    virtual bool Visit(TabPanel const* panel) = 0;
};

/// Answers false when the visitor stopped the walk. A visitor may close tabs; a closed one is not visited.
KIVWORKSPACE_API bool VisitEachTab(Workspace const& workspace, TabVisitor& visitor);
KIVWORKSPACE_API bool VisitEachTab(Workspace const& workspace, ConstTabVisitor& visitor);

KIVWORKSPACE_API TabPanel* FindTabFromTabPanelID(Workspace const& workspace, unsigned int id);
KIVWORKSPACE_API TabPanel* FindTabFromID(TopLevelWindow const& window, std::string const& nodeID);
KIVWORKSPACE_API TabPanel* FindTabFromID(Workspace const& workspace, std::string const& nodeID);
KIVWORKSPACE_API TopLevelWindow* FindTopLevelWindowFromID(Workspace const& workspace, std::string const& nodeID);

/// `index` receives the panel's place in its group.
KIVWORKSPACE_API TabPanel* FindFirstTabOfType(Workspace const& workspace, std::string const& tabType,
                                              int* index = nullptr);
KIVWORKSPACE_API TabPanel* FindFirstTabOfTypeInWindow(TopLevelWindow const& window, std::string const& tabType,
                                                      int* index = nullptr);

/// Appends to both lists.
KIVWORKSPACE_API void FindAllTabsOfType(Workspace const& workspace, std::string const& tabType,
                                        std::vector<TabPanel*>& panels, std::vector<int>* indexes = nullptr);
KIVWORKSPACE_API void FindAllTabsOfTypeInWindow(TopLevelWindow const& window, std::string const& tabType,
                                                std::vector<TabPanel*>& panels, std::vector<int>* indexes = nullptr);

/// For callers that have no workspace at hand.
KIVWORKSPACE_API TopLevelWindow* FindMainTopLevelWindow();
KIVWORKSPACE_API TopLevelWindow* FindMainTouchTopLevelWindow();

/// The modal window that is up, or else the main window.
KIVWORKSPACE_API kivui::ui::NativePeer* GetModalDialogParent();
KIVWORKSPACE_API kivui::ui::OS_Window* GetModalDialogParentNode();
KIVWORKSPACE_API kivui::ui::OS_Window* GetTouchModalDialogParentNode();

/// Whether the panel has a tab on screen; `frontmost` tells whether it is the front one of its group.
KIVWORKSPACE_API bool TabIsShownInTLW(TopLevelWindow const& window, TabPanel const& panel, bool& frontmost,
                                      bool considerMaximized);
KIVWORKSPACE_API bool TabIsShown(Workspace const& workspace, std::string const& tabType, bool& frontmost);
KIVWORKSPACE_API bool TabIsShown(Workspace const& workspace, intrusive_ptr<TabPanel> const& panel, bool& frontmost);

/// What an entry of a Window menu does: brings a closed panel back, a covered one to the front, and closes one that is
/// in front. With `focusFirst` a panel in front is focused, and only a focused one is closed.
KIVWORKSPACE_API void ToggleTabState(Workspace& workspace, std::string const& tabType, bool focusFirst);
KIVWORKSPACE_API void ToggleTabState(Workspace& workspace, intrusive_ptr<TabPanel> const& panel, bool focusFirst);

/// The same for a tool bar, whose home is the main window's top border.
KIVWORKSPACE_API void ToggleToolbarTabState(Workspace& workspace, std::string const& tabType);

/// Puts a panel of the type on the main window's bottom border, or takes away the one that is there.
KIVWORKSPACE_API void ToggleStatusbarTabState(Workspace& workspace, std::string const& tabType);

/// Opens a panel of the type where one was closed, or else in a new window. Null when none can be made.
KIVWORKSPACE_API TabPanel* CreateOrReanimateTab(Workspace& workspace, std::string const& tabType);
KIVWORKSPACE_API void CloseTab(Workspace& workspace, intrusive_ptr<TabPanel> const& panel);

/// Moves the focus to the next or previous panel, round the ends. Answers false when there is no panel.
KIVWORKSPACE_API bool ChangeFocusTabPanel(Workspace& workspace, bool forward);

/// The bounds of a node's first child and of its shown ones, in its own coordinates.
KIVWORKSPACE_API RectT<float> CalculateChildRect(kivui::ui::UI_Node const* node);

KIVWORKSPACE_API bool CanHaveMaximizedFrame(TopLevelWindow const* window);

/// Maximizes the group, or restores the one that is maximized in its window. Answers whether anything happened.
KIVWORKSPACE_API bool ToggleThisFrameMaximizationState(Workspace& workspace, WorkspaceFrame* frame);

/// The same for the group under the pointer.
KIVWORKSPACE_API bool ToggleFrameMaximizationState(Workspace& workspace);

} // namespace WorkspaceUtils
} // namespace kivworkspace::workspace
