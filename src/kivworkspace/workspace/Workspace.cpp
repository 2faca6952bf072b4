/*
 * Keeps the registry of tab creators, holds the top-level windows as child nodes, and gives them
 * shared services such as images, monitor data and launcher progress. Windows are looked up by
 * walking the children, so the first match in child order wins, and calls to all windows run over
 * a list of references that stays valid if the children change. The constructor hooks theme
 * changes and user resizing; the destructor takes things down in a fixed order, from drag and
 * captures through creators and theme to the windows. The switches for stacked panels and drag
 * sounds and the last progress value are shared by the whole process, not kept per workspace.
 */
#include <kivworkspace/workspace/Workspace.h>

#include <kivworkspace/panelgroups/WorkspaceFrame.h>
#include <kivworkspace/savedworkspaces/WindowReanimateData.h>
#include <kivworkspace/workspace/TabCreator.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/drag/OS_Tracker.h>

#include <kivui/controls/tabwell/UI_TabWell.h>
#include <kivui/resources/ResourceManager.h>
#include <kivui/themes/Theme.h>
#include <kivui/ui/Casts.h>
#include <kivui/ui/UI_NodeManager.h>
#include <kivui/utility/LauncherProgress.h>
#include <kivui/utility/MonitorInfo.h>

namespace kivworkspace::workspace {

using namespace kivui::ui;
using kivcore::utility::MakeRef;
using kivui::utility::FileImageP;

namespace {

constexpr std::int16_t kTabMinWidth = 35;
constexpr std::int64_t kComplete = 100;

/// In the order of `WorkspaceImage`.
constexpr std::array kImageNames{"closebox", "gripper", "DownArrow"};

bool gStackedTabPanelsEnabled = false;
bool gDragTabSoundFeedbackEnabled = false;

/// What the launcher shows, in percent; nothing at first.
std::optional<std::int64_t> gDockProgress;

} // namespace

Workspace::ScopedLayoutSuspension::ScopedLayoutSuspension(Workspace& workspace) : mWorkspace(workspace)
{
    mWorkspace.SetLayoutEnabled(false);
}

Workspace::ScopedLayoutSuspension::~ScopedLayoutSuspension()
{
    mWorkspace.SetLayoutEnabled(true);
    // Layout may still be off after the call above, as when something else is holding it. The
    // windows are then not laid out here.
    if (mWorkspace.GetLayoutEnabled())
        mWorkspace.ReLayoutTopLevelWindows();
}

// A null supplier falls back to that of the operating system. Both callbacks capture a bare this,
// so neither may run once the workspace is gone.
Workspace::Workspace(quelm::SupplierInterface* drawSupplier)
    : mDrawSupplier(drawSupplier ? drawSupplier : GetOSDrawSupplier()),
      mMonitorInfo(std::make_unique<kivui::utility::OS_MonitorInfo>()),
      mResourceManager(std::make_unique<kivui::utility::OS_ResourceManager>("kivworkspace"))
{
    InstallThemeChangedFunction(ConnectSlot(mThemeChangedSlots, [this] { InvalidateTopLevelWindows(); }));
    UI_NodeManager::Get().InstallUserResizeFunction(
        ConnectSlot(mUserResizeSlots, [this](bool begin, UI_Node* node, bool isSplitterDrag) {
            HandleUserResize(begin, node, isSplitterDrag);
        }));
}

Workspace::~Workspace()
{
    // The host's subclass is gone, so ending the drag reaches none of its hooks.
    CallReportingErrors([this] { Workspace::ReleaseTracker(/*cancel=*/true); });

    // A capture holds its node, and a group or a window must not outlive the workspace.
    CallReportingErrors([] {
        // Each CallReportingErrors() block stands alone, so an error while the drag is released
        // does not stop the captures from ending.
        UI_NodeManager::Get().EndInputCapture(/*cancel=*/true);
        UI_NodeManager::Get().EndGestureCapture(/*cancel=*/true);
    });

    // A creator's destructor may look into the registry.
    while (!mCreators.empty())
        mCreators.extract(mCreators.begin());

    Theme::Terminate();
    // DeleteChildren() drops only the workspace's own references. A window that is held elsewhere
    // lives on, so each is told to release its contents first.
    for (auto const& window : GetTopLevelWindows())
        window->ReleaseContents();
    DeleteChildren();
    // Comes last, so that anything recorded while the windows went down is cleared as well.
    ClearRemovedWindowData();
}

// The registry owns a creator once it is entered and deletes it in the destructor. A null pointer,
// or a second creator for a known type, is ignored: the first one stays and the registry does not
// take the newcomer.
void Workspace::RegisterTabCreator(TabCreator* creator)
{
    if (creator && !FindCreator(creator->GetType()))
        mCreators.emplace(creator->GetType(), creator);
}

void Workspace::UnregisterTabCreator(std::string const& tabType)
{
    // The creator is released, not deleted, so ownership goes back to the caller. An unknown type
    // yields an empty node and nothing happens.
    if (auto entry = mCreators.extract(tabType))
        static_cast<void>(entry.mapped().release());
}

// The pointer is borrowed and good only while the type stays registered. The TabType queries below
// treat an unknown type as a plain no.
TabCreator const* Workspace::FindCreator(std::string const& tabType) const
{
    auto const found = mCreators.find(tabType);
    return found == mCreators.end() ? nullptr : found->second.get();
}

bool Workspace::TabTypeHidesWhenClosed(std::string const& tabType) const
{
    TabCreator const* creator = FindCreator(tabType);
    return creator && creator->HidesWhenClosed();
}

bool Workspace::TabTypeObliteratesWhenClosed(std::string const& tabType) const
{
    TabCreator const* creator = FindCreator(tabType);
    return creator && creator->ObliteratesWhenClosed();
}

bool Workspace::TabTypeSavesStateWhenObliterated(std::string const& tabType) const
{
    TabCreator const* creator = FindCreator(tabType);
    return creator && creator->SavesStateWhenObliterated();
}

void Workspace::CreateMainTopLevelWindow(OS_EventFunction eventFunction)
{
    ChildPushBack(MakeRef<TopLevelWindow>(this, eventFunction, /*constructNow=*/true));
}

// The window is made but not yet held by the workspace; AddTopLevelWindow() adds it to the
// children.
intrusive_ptr<TopLevelWindow> Workspace::CreateTopLevelWindow(bool interim, RectT<int> const* /*rect*/)
{
    return MakeRef<TopLevelWindow>(this, interim, /*rect=*/nullptr, /*eventFunction=*/nullptr, /*constructNow=*/true);
}

intrusive_ptr<TopLevelWindow> Workspace::AddTopLevelWindow(bool interim, RectT<int> const* rect)
{
    intrusive_ptr<TopLevelWindow> window = CreateTopLevelWindow(interim, rect);
    ChildPushBack(window);
    return window;
}

// The group goes in before the size is set, because the rectangle describes the tab area and not
// the window. Showing comes last, when size and drag position are settled, so the window does not
// appear in the wrong spot.
intrusive_ptr<TopLevelWindow> Workspace::CreateDragSrcWindow(RectT<int> const& rect, PointT<int> const& point,
                                                             intrusive_ptr<WorkspaceFrame> frame)
{
    intrusive_ptr<TopLevelWindow> window = AddTopLevelWindow(/*interim=*/true, nullptr);
    window->SetRootFrame(frame, /*show=*/false);
    window->SetToGlobalTabSize(rect);
    window->SetDragPosition(point, /*wholeFrame=*/true);
    window->ShowAsDragWindow();
    return window;
}

// For loose tabs rather than an existing group: a new group is built from them, wholeFrame is
// false, and the window is activated instead of being shown as a drag window.
intrusive_ptr<TopLevelWindow> Workspace::CreateDragSrcWindow(RectT<int> const& rect, PointT<int> const& point,
                                                             std::vector<intrusive_ptr<TabPanel>> const& tabs,
                                                             StackedViewState flags)
{
    intrusive_ptr<TopLevelWindow> window = AddTopLevelWindow(/*interim=*/true, nullptr);
    window->CreateRootFrame(tabs, /*show=*/false, flags);
    window->SetToGlobalTabSize(rect);
    window->SetDragPosition(point, /*wholeFrame=*/false);
    window->UI_Activate();
    return window;
}

void Workspace::MakeWindowPermanent(intrusive_ptr<TopLevelWindow> window)
{
    window->MakePermanent();
    OnTopLevelWindowActivated(window.get());
}

std::vector<intrusive_ptr<TopLevelWindow>> Workspace::GetTopLevelWindows() const
{
    return GetChildrenOfType<TopLevelWindow>(*this);
}

// Takes a pointer to a const member test, so the three getters below share one walk. The result is
// null if no window passes; the pointer is borrowed from the child list.
TopLevelWindow* Workspace::FindWindow(bool (TopLevelWindow::*test)() const) const
{
    for (auto const& window : GetTopLevelWindows())
    {
        if ((*window.*test)())
            return window.get();
    }
    return nullptr;
}

TopLevelWindow* Workspace::GetMainTopLevelWindow() const
{
    return FindWindow(&TopLevelWindow::IsMain);
}

TopLevelWindow* Workspace::GetMainTouchCandidateWindow() const
{
    return FindWindow(&TopLevelWindow::IsMainTouchCandidate);
}

TopLevelWindow* Workspace::GetMainTouchTopLevelWindow() const
{
    return FindWindow(&TopLevelWindow::IsMainTouch);
}

// Windows without a layout manager are passed over.
void Workspace::ReLayoutTopLevelWindows()
{
    for (auto const& window : GetTopLevelWindows())
    {
        if (LayoutManager* layout = window->GetLayoutManager())
            layout->ReLayout(/*distribute=*/false, /*prepare=*/true, /*keepPositions=*/false);
    }
}

void Workspace::InvalidateTopLevelWindows()
{
    for (auto const& window : GetTopLevelWindows())
        window->UI_Invalidate();
}

void Workspace::UpdateNowTopLevelWindows()
{
    for (auto const& window : GetTopLevelWindows())
        window->UI_UpdateNow();
}

void Workspace::BringAppToFront()
{
    TopLevelWindow* window = GetMainTopLevelWindow();
    if (!window)
        return;
    // Restored before it is activated, since a minimized window has nothing to bring forward.
    if (window->UI_IsMinimized())
        window->UI_Minimize(false);
    window->UI_Activate();
    window->UI_UpdateNow();
}

void Workspace::HandleUserResize(bool begin, UI_Node* node, bool isSplitterDrag)
{
    // A node that is not a TopLevelWindow becomes null, and the notification is sent all the same,
    // so the handlers have to accept a null window.
    auto* window = dynamic_cast<TopLevelWindow*>(node);
    if (begin)
        NotifyTopLevelUserResizeBegin(window, isSplitterDrag);
    else
        NotifyTopLevelUserResizeEnd(window, isSplitterDrag);
}

std::int16_t Workspace::GetTabMinWidth() const
{
    return kTabMinWidth;
}

bool Workspace::GetStackedTabPanelsEnabled()
{
    return gStackedTabPanelsEnabled;
}

void Workspace::SetStackedTabPanelsEnabled(bool enabled)
{
    gStackedTabPanelsEnabled = enabled;
}

bool Workspace::GetDragTabSoundFeedbackEnabled()
{
    return gDragTabSoundFeedbackEnabled;
}

void Workspace::SetDragTabSoundFeedbackEnabled(bool enabled)
{
    gDragTabSoundFeedbackEnabled = enabled;
}

kivui::controls::TabWellPanValue Workspace::GetTabWellPanningState()
{
    return kivui::controls::UI_TabWell::GetTabWellPanningState();
}

void Workspace::SetTabWellPanningState(kivui::controls::TabWellPanValue state)
{
    kivui::controls::UI_TabWell::SetTabWellPanningState(state);
}

quelm::SupplierInterface* Workspace::GetOSDrawSupplier() const
{
    return UI_NodeManager::Get().GetOSDrawSupplier();
}

// Images are loaded on first use and then kept. One whose resource is missing stays empty, is
// returned that way, and is looked for again on the next call. The enum's order, kImageNames and
// the size of mImages must agree; at() throws for an index beyond mImages before the name is read.
FileImageP const& Workspace::GetImage(WorkspaceImage which) const
{
    auto const index = static_cast<std::size_t>(which);
    FileImageP& image = mImages.at(index);
    if (!image)
    {
        if (auto const bytes = kivui::utility::GetUIResources().GetBinary(kImageNames[index], "png"))
            image = FileImageP(GetDrawSupplier(), *bytes);
    }
    return image;
}

kivui::utility::ResourceManager const* Workspace::GetResourceManager() const
{
    return mResourceManager.get();
}

void Workspace::ResetDisplaySettings()
{
    mMonitorInfo->Update();
}

// Maps progress to whole percent and calls the launcher only when that number changes: 500 of 1000
// and 501 of 1000 both give 50, so the second call does nothing.
void Workspace::DrawDockProgress(int done, int total)
{
    std::optional<std::int64_t> percent;
    // Progress exists only strictly between the ends. Zero, a finished count and a total of 0
    // leave percent empty, which clears the display and also avoids a division by zero. kComplete
    // is 64 bits wide, so 30,000,000 times 100 does not overflow.
    if (0 < done && done < total)
        percent = done * kComplete / total;

    // Without a main window the value is not remembered either, so the same progress is still sent
    // once that window exists.
    if (!GetMainTopLevelWindow() || percent == gDockProgress)
        return;

    gDockProgress = percent;
    // The launcher gets the exact ratio; the whole percent serves only to notice a change. For 1
    // of 3 it is sent 0.333..., while 33 is stored.
    if (percent)
        kivui::utility::SetLauncherProgress(static_cast<double>(done) / total);
    else
        kivui::utility::ClearLauncherProgress();
}

} // namespace kivworkspace::workspace
