#include <kivworkspace/workspace/touch/TouchTopLevelWindow.h>

#include <kivworkspace/layout/TouchLayoutManager.h>
#include <kivworkspace/panelgroups/TablessWorkspaceFrame.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/WorkspaceBorderElement.h>

#include <kivui/ui/touch/TouchKeyboard.h>

namespace kivworkspace::workspace {

using namespace kivui::ui;

namespace {

void UpdateTouchKeyboard(OS_Event const& event)
{
    touch::OS_TouchKeyboardManager* const manager = touch::OS_TouchKeyboardManager::Get();
    if (!manager)
        return;

    if (event.setting == touch::kSlateModeSetting)
        manager->UI_HandlePhysicalKeyboardChange(event.flag);

    touch::OS_TextInputPanel const panel;
    manager->UI_HandleTouchKeyboardChange(panel.UI_IsShown(), UI_Node::UI_GetKeyboardFocusLeafNode(),
                                          panel.UI_GetRect());
}

} // namespace

TouchTopLevelWindow::TouchTopLevelWindow(Workspace* workspace, OS_EventFunction eventFunction, bool constructNow)
    : TopLevelWindow(workspace, eventFunction, constructNow)
{
    UseTouchLayout();
}

TouchTopLevelWindow::TouchTopLevelWindow(Workspace* workspace, bool interim, RectT<int> const* rect,
                                         OS_EventFunction eventFunction, bool mainTouch, bool constructNow)
    : TopLevelWindow(workspace, interim, rect, eventFunction, constructNow),
      mMainTouch(mainTouch),
      mMainTouchCandidate(mainTouch)
{
    UseTouchLayout();
}

TouchTopLevelWindow::~TouchTopLevelWindow()
{
    while (!mContainers.empty())
        RemoveTouchContainer(mContainers.back());
}

void TouchTopLevelWindow::UseTouchLayout()
{
    ConstructionGuard const guard(*this);
    SetLayoutManager(std::make_unique<TouchLayoutManager>(this));
    LayOutBars();

    // From now on the manager follows the keyboard on the screen, and tells the windows.
    touch::OS_TouchKeyboardManager::Get();
}

TouchLayoutManager* TouchTopLevelWindow::GetTouchLayout() const
{
    return static_cast<TouchLayoutManager*>(GetLayoutManager());
}

// Containers and popups

intrusive_ptr<TouchTopLevelWindow::ContainerInterface>
TouchTopLevelWindow::CreateTouchContainer(ContainerInterface::CreationParams const& params)
{
    auto container = kivui::MakeRef<Container>(params);
    AddTouchContainer(container);
    return container;
}

void TouchTopLevelWindow::AddTouchContainer(intrusive_ptr<Container> const& container)
{
    if (!container)
        return;
    mContainers.push_back(container);
    mContainersByName[container->GetName()] = container;
}

intrusive_ptr<TouchTopLevelWindow::ContainerInterface>
TouchTopLevelWindow::GetTouchContainer(std::u16string const& name) const
{
    auto const found = mContainersByName.find(name);
    return found == mContainersByName.end() ? nullptr : found->second;
}

void TouchTopLevelWindow::RemoveTouchContainer(intrusive_ptr<Container> container)
{
    auto const found = std::ranges::find(mContainers, container);
    if (found == mContainers.end())
        return;

    mContainers.erase(found);
    std::erase_if(mContainersByName, [&](auto const& entry) { return entry.second == container; });
    container->BeforeRemove();
}

void TouchTopLevelWindow::ShowAllTouchContainers(bool show, bool relayout, bool pinnedOnly)
{
    for (auto const& container : std::vector(mContainers))
    {
        if (container->GetIsPinned() || !pinnedOnly)
            container->GetClientContainer()->UI_Show(show);
    }
    if (relayout)
        LayOutBars();
}

void TouchTopLevelWindow::ReparentAllTouchContainersTo(intrusive_ptr<TouchTopLevelWindow> const& target)
{
    if (!target || target == this || !target->GetLayoutManager())
        return;

    // What a container does on the way must reach its new window.
    SetMainTouch(false);
    target->SetMainTouch(true);

    mContainersByName.clear();
    for (auto const& container : std::exchange(mContainers, {}))
    {
        target->AddTouchContainer(container);
        if (auto const bar = RemovePinnedElement(container))
            target->SetStaticElement(bar, container->GetInsertionType(), /*relayout=*/true);
        else if (Popup* const popup = container->GetPopup())
            popup->UI_ReparentTo(target.get());
    }
    for (auto const& popup : std::exchange(mPopups, {}))
        target->AddTouchPopupContainer(popup);
    target->RelayoutFloatingContainers();
}

void TouchTopLevelWindow::AddTouchPopupContainer(intrusive_ptr<Popup> popup)
{
    mPopups.push_back(std::move(popup));
}

void TouchTopLevelWindow::RemoveTouchPopupContainer(intrusive_ptr<Popup> const& popup)
{
    if (auto const last = std::find(mPopups.rbegin(), mPopups.rend(), popup); last != mPopups.rend())
        mPopups.erase(std::prev(last.base()));
}

intrusive_ptr<TouchTopLevelWindow::Popup> TouchTopLevelWindow::GetTopPopupContainer() const
{
    return mPopups.empty() ? nullptr : mPopups.back();
}

// Bars

intrusive_ptr<TablessWorkspaceFrame> TouchTopLevelWindow::BarOf(TabPanel const* panel) const
{
    auto* const bar = panel ? dynamic_cast<TablessWorkspaceFrame*>(panel->GetFrame()) : nullptr;
    return bar && bar->GetTopLevelWindow() == this ? bar : nullptr;
}

bool TouchTopLevelWindow::IsPartOfArrangement(WorkspaceFrameBase const& group) const
{
    return std::ranges::none_of(mContainers,
                                [&](auto const& container) { return BarOf(container->GetBorderPanel()) == &group; });
}

TablessWorkspaceFrame* TouchTopLevelWindow::GetBorderFrame(InsertionType place) const
{
    if (!GetTouchLayout())
        return nullptr;

    for (Frame* const frame : GetTouchLayout()->GetStaticBorderFrames(place))
    {
        auto* const bar = dynamic_cast<TablessWorkspaceFrame*>(frame->GetHostInterface());
        if (bar && IsPartOfArrangement(*bar))
            return bar;
    }
    return nullptr;
}

void TouchTopLevelWindow::PlaceStaticFrame(TablessWorkspaceFrame& frame, InsertionType place, bool relayout)
{
    TopLevelWindow::PlaceStaticFrame(frame, place, /*relayout=*/false);

    // A workspace's own bars go outside the pinned containers, or each switch would turn their order round.
    bool const isForContainer = frame.GetTab()->GetTabType() == Container::kBorderTabType;
    for (auto const& container : mContainers)
    {
        auto const bar = BarOf(container->GetBorderPanel());
        if (!bar || isForContainer || container->GetInsertionType() != place)
            continue;
        GetLayoutManager()->RemoveStaticBorderFrame(bar->GetLMFrame(), UI_GetLocalRect(), /*relayout=*/false);
        GetLayoutManager()->SetStaticBorderFrame(bar->GetLMFrame(), UI_GetLocalRect(), place, /*relayout=*/false);
    }
    if (relayout)
        GetLayoutManager()->Layout(UI_GetLocalRect(), /*distribute=*/false, /*prepare=*/true, /*keepPositions=*/true);
}

void TouchTopLevelWindow::RemoveStaticElement(intrusive_ptr<TabPanel> const& panel)
{
    if (auto const bar = BarOf(panel.get()))
        RemoveStaticFrame(*bar, /*relayout=*/true);
}

intrusive_ptr<TablessWorkspaceFrame> TouchTopLevelWindow::RemovePinnedElement(intrusive_ptr<Container> const& container)
{
    auto bar = BarOf(container->GetBorderPanel());
    RemoveStaticElement(container->GetBorderPanel());
    return bar;
}

void TouchTopLevelWindow::SetStaticElement(intrusive_ptr<TablessWorkspaceFrame> const& bar, InsertionType side,
                                           bool relayout)
{
    ChildPushBack(bar);
    bar->GetLMFrame()->SetLayoutManager(GetLayoutManager());
    if (auto* const element = dynamic_cast<WorkspaceBorderElement*>(bar->GetTab()))
        element->ConvertToBorderElement();
    GetLayoutManager()->SetStaticBorderFrame(bar->GetLMFrame(), UI_GetLocalRect(), side, relayout);
}

void TouchTopLevelWindow::ResetRootFrame(std::unique_ptr<Splitter> rootHolder, FrameList const& frames)
{
    std::vector<std::pair<intrusive_ptr<TablessWorkspaceFrame>, InsertionType>> pinnedBars;
    for (auto const& container : mContainers)
    {
        if (auto const bar = BarOf(container->GetBorderPanel()))
            pinnedBars.emplace_back(bar, container->GetInsertionType());
    }

    TopLevelWindow::ResetRootFrame(std::move(rootHolder), frames);
    for (auto const& [bar, side] : pinnedBars)
        SetStaticElement(bar, side, /*relayout=*/false);
}

// Layout

RectT<int> TouchTopLevelWindow::GetFreeArea() const
{
    return GetTouchLayout() ? GetTouchLayout()->GetLastCentreFrame() : UI_GetLocalRect();
}

PointT<float> TouchTopLevelWindow::GetBorderPoint(InsertionType side) const
{
    RectT<float> const area = ToFloatRect(GetGlobalCentreRect());
    switch (side)
    {
    case InsertionType::kTop:
        return {area.Center().x, area.y};
    case InsertionType::kLeft:
        return {area.x, area.Center().y};
    case InsertionType::kBottom:
        return {area.Center().x, area.Bottom()};
    case InsertionType::kRight:
        return {area.Right(), area.Center().y};
    default:
        return {};
    }
}

void TouchTopLevelWindow::LayOutBars()
{
    if (LayoutManager* const layout = GetLayoutManager())
        layout->Layout(UI_GetLocalRect(), /*distribute=*/false, /*prepare=*/true, /*keepPositions=*/false);
}

void TouchTopLevelWindow::Relayout()
{
    if (std::exchange(mLastLayoutRect, UI_GetLocalRect()) == UI_GetLocalRect())
        return;

    LayOutBars();
    RelayoutFloatingContainers();
}

void TouchTopLevelWindow::RelayoutFloatingContainers()
{
    for (auto const& container : std::vector(mContainers))
    {
        if (!container->GetIsPinned())
            container->Relayout();
    }
}

void TouchTopLevelWindow::UI_NodeChanged(NodeChange change)
{
    TopLevelWindow::UI_NodeChanged(change);
    if (change != NodeChange::kMoved)
        return;

    for (auto const& container : std::vector(mContainers))
    {
        if (container->HangsFromWindow())
            container->Relayout();
    }
}

void TouchTopLevelWindow::UI_HandleOSEvent(OS_Event* event)
{
    if (event->GetMsg() == OS_Event::Kind::kSettingChange)
        UpdateTouchKeyboard(*event);
    if (event->GetMsg() == OS_Event::Kind::kSettingChange || event->GetMsg() == OS_Event::Kind::kSize)
        Relayout();
    TopLevelWindow::UI_HandleOSEvent(event);
}

void TouchTopLevelWindow::UI_ScaleChanged(float newScale, float oldScale, RectT<int> const& rect)
{
    // The UI layer has told the windows inside this one, and the popups, already.
    TopLevelWindow::UI_ScaleChanged(newScale, oldScale, rect);
    if (newScale != oldScale)
        RelayoutFloatingContainers();
}

} // namespace kivworkspace::workspace
