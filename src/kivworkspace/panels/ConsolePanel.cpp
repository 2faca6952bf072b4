#include <kivworkspace/panels/ConsolePanel.h>

#include <kivcore/config/Localizer.h>
#include <kivcore/proplist/PropList.h>
#include <kivui/utility/OS_Menu.h>

namespace kivworkspace::sharedui {

namespace {

using kivcore::config::WideLocalizedString;
using kivui::ui::FocusChangeReason;
using View = ConsolePanel::View;
using ViewState = ConsolePanel::ViewState;

constexpr char kViewStateKey[] = "ConsoleViewState";
/// Another form of the state, which knows only the console and the debug database.
constexpr char kDisplayConsoleKey[] = "DisplayConsoleView";

struct MenuEntry
{
    View view;
    /// Also the entry's command id.
    ViewState state;
    std::string_view textKey;
};

constexpr MenuEntry kMenuEntries[] = {
    {View::kOutput, ViewState::kOutput, "$$$/kivworkspace/sharedui/ConsolePanel/Output=Output View"},
    {View::kConsole, ViewState::kConsole, "$$$/kivworkspace/sharedui/ConsolePanel/ConsoleView=Console View"},
    {View::kDebugDatabase, ViewState::kDebugDatabase,
     "$$$/kivworkspace/sharedui/ConsolePanel/DebugDatabaseView=Debug Database View"},
    {View::kTraceVolume, ViewState::kTraceVolume,
     "$$$/kivworkspace/sharedui/ConsolePanel/TraceVolumeView=Trace Volume View"},
    {View::kCodeProfiler, ViewState::kCodeProfiler,
     "$$$/kivworkspace/sharedui/ConsolePanel/CodeProfilerView=Code Profiler View"}};

ConsolePanel* gInstance = nullptr;

} // namespace

intrusive_ptr<workspace::TabPanel> ConsolePanel::TabCreator::CreateTabPanel(workspace::Workspace* workspace,
                                                                            workspace::WorkspaceFrameBase* frame) const
{
    return new ConsolePanel(
        workspace, frame, WideLocalizedString("$$$/kivworkspace/sharedui/ConsolePanel/PanelConsoleTitle=Console"),
        /*eventFunction=*/nullptr, {View::kConsole, View::kDebugDatabase, View::kTraceVolume, View::kCodeProfiler},
        ViewState::kConsole);
}

ConsolePanel::ConsolePanel(workspace::Workspace* workspace, workspace::WorkspaceFrameBase* frame,
                           std::u16string const& title, kivui::ui::OS_EventFunction eventFunction,
                           Flags<View> const& offeredViews, ViewState const& /*initialView*/)
    : TabPanel(workspace, frame, /*wantsFocus=*/true, GetTabType(), title, eventFunction),
      mView(kivcore::utility::MakeRef<kivui::sharedui::ConsoleView>()),
      mOfferedViews(offeredViews)
{
    ConstructionGuard const guard(*this);
    mView->UI_SetLocalRectF(UI_GetUnscaledRect());
    ChildPushBack(mView);
    mView->UI_Show(true);
    gInstance = this;
}

ConsolePanel::~ConsolePanel()
{
    gInstance = nullptr;
}

ConsolePanel* ConsolePanel::GetInstance()
{
    return gInstance;
}

void ConsolePanel::UI_SizeChanged(RectT<float> const& rect)
{
    RectT<float> unscaled = rect;
    UI_GetInverseScaleMatrix().TransformRect(unscaled);
    mView->UI_SetLocalRect(ToIntRect(unscaled, kivcore::geom::Rounding::kInward));
    TabPanel::UI_SizeChanged(rect);
}

void ConsolePanel::UI_FocusChanged(FocusChangeReason reason)
{
    bool const tabbed = reason == FocusChangeReason::kTabForward || reason == FocusChangeReason::kTabBackward;
    if (UI_HasKeyboardFocus(/*selfOnly=*/true) && !tabbed)
        mView->UI_GainKeyboardFocus(reason);
    TabPanel::UI_FocusChanged(reason);
}

void ConsolePanel::PopulateFlyoutMenu(kivui::utility::OS_Menu& menu)
{
    menu.AppendSeparator();
    for (MenuEntry const& entry : kMenuEntries)
    {
        if (mOfferedViews.Test(entry.view))
            menu.CheckItem(menu.AppendItem(WideLocalizedString(entry.textKey), static_cast<unsigned int>(entry.state)),
                           entry.state == mView->GetVisibleView());
    }
}

bool ConsolePanel::DoFlyoutMenuCommand(unsigned int command)
{
    mView->ShowView(static_cast<ViewState>(command));
    return true;
}

void ConsolePanel::DoSaveStateData(kivcore::proplist::PropList* list)
{
    if (list)
        list->SetValue(kViewStateKey, static_cast<std::int32_t>(mView->GetVisibleView()));
}

void ConsolePanel::DoLoadStateData(kivcore::proplist::PropList* list)
{
    if (!list)
        return;

    if (auto const* const state = list->Find<std::int32_t>(kViewStateKey))
        mView->ShowView(static_cast<ViewState>(*state));
    else if (bool const* const displayConsole = list->Find<bool>(kDisplayConsoleKey))
        mView->ShowView(*displayConsole ? ViewState::kConsole : ViewState::kDebugDatabase);
}

} // namespace kivworkspace::sharedui
