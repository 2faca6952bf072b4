#pragma once

#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/touch/UI_TouchContainer.h>

#include <kivui/controls/UI_TouchPopupContainer.h>

#include <map>

namespace kivworkspace::workspace {

class TouchLayoutManager;

/// A window for touch screens: it takes any number of bars on each side, and owns the touch containers that are pinned
/// into such bars or float beside its sides. A host makes one by overriding `Workspace::CreateMainTopLevelWindow`.
///
/// The bars of pinned containers belong to the window and not to the arrangement: they are not its static elements, are
/// not saved, and stay when another workspace is restored.
class KIVWORKSPACE_API TouchTopLevelWindow : public TopLevelWindow
{
public:
    using Container = sharedui::UI_TouchContainer;
    using ContainerInterface = sharedui::UI_TouchContainerInterface;
    using Popup = kivui::controls::UI_TouchPopupContainer;

    /// The main window.
    TouchTopLevelWindow(Workspace* workspace, OS_EventFunction eventFunction, bool constructNow);
    /// A floating window.
    TouchTopLevelWindow(Workspace* workspace, bool interim, RectT<int> const* rect, OS_EventFunction eventFunction,
                        bool mainTouch, bool constructNow);
    ~TouchTopLevelWindow() override;

    bool IsTouchTopLevelWindow() const override { return true; }
    bool IsMainTouch() const override { return mMainTouch; }
    void SetMainTouch(bool mainTouch) override { mMainTouch = mainTouch; }
    bool IsMainTouchCandidate() const override { return mMainTouchCandidate; }

    intrusive_ptr<ContainerInterface> CreateTouchContainer(ContainerInterface::CreationParams const& params);
    /// Of several containers with one name, the one added last is found.
    void AddTouchContainer(intrusive_ptr<Container> const& container);
    intrusive_ptr<ContainerInterface> GetTouchContainer(std::u16string const& name) const;
    void RemoveTouchContainer(intrusive_ptr<Container> container);
    void ShowAllTouchContainers(bool show, bool relayout, bool pinnedOnly);

    /// Moves every container, with its popup or bar, to a window that is the main touch window from then on.
    void ReparentAllTouchContainersTo(intrusive_ptr<TouchTopLevelWindow> const& target);

    /// The open popups that are not persistent, the newest on top.
    void AddTouchPopupContainer(intrusive_ptr<Popup> popup);
    void RemoveTouchPopupContainer(intrusive_ptr<Popup> const& popup);
    intrusive_ptr<Popup> GetTopPopupContainer() const;

    using TopLevelWindow::RemoveStaticElement;
    using TopLevelWindow::SetStaticElement;
    /// Takes away the bar that holds the panel.
    void RemoveStaticElement(intrusive_ptr<TabPanel> const& panel);

    /// Lays out the window and its floating containers, if its size is new.
    void Relayout();
    /// Lays out the window for the present sizes of its bars.
    void LayOutBars();

    /// What the bars leave of the window, and the middle of one side of that; both in screen coordinates.
    RectT<int> GetGlobalCentreRect() const { return UI_LocalToGlobal(GetFreeArea()); }
    PointT<float> GetBorderPoint(InsertionType side) const;

    bool IsPartOfArrangement(WorkspaceFrameBase const& group) const override;
    void ResetRootFrame(std::unique_ptr<Splitter> rootHolder, FrameList const& frames) override;
    void UI_NodeChanged(kivui::ui::NodeChange change) override;
    void UI_HandleOSEvent(kivui::ui::OS_Event* event) override;

protected:
    void UI_ScaleChanged(float newScale, float oldScale, RectT<int> const& rect) override;
    void PlaceStaticFrame(TablessWorkspaceFrame& frame, InsertionType place, bool relayout) override;
    TablessWorkspaceFrame* GetBorderFrame(InsertionType place) const override;
    RectT<int> GetFreeArea() const override;

    /// Takes out the bar of a pinned container, with the container still in it; null when it has none here.
    intrusive_ptr<TablessWorkspaceFrame> RemovePinnedElement(intrusive_ptr<Container> const& container);
    /// Puts in a bar that exists already.
    void SetStaticElement(intrusive_ptr<TablessWorkspaceFrame> const& bar, InsertionType side, bool relayout);

private:
    void UseTouchLayout();
    TouchLayoutManager* GetTouchLayout() const;
    intrusive_ptr<TablessWorkspaceFrame> BarOf(TabPanel const* panel) const;
    void RelayoutFloatingContainers();

    std::vector<intrusive_ptr<Container>> mContainers;
    std::map<std::u16string, intrusive_ptr<Container>> mContainersByName;
    std::vector<intrusive_ptr<Popup>> mPopups;
    RectT<int> mLastLayoutRect;
    bool mMainTouch = false;
    bool mMainTouchCandidate = false;
};

} // namespace kivworkspace::workspace
