/*
 * Describes the built-in workspaces in code and names the folder of those that ship as files.
 * `CreateWorkspaceBuilder` looks up a name in `kBuiltIns` and lets the matching function fill a
 * `Builder` through a `Stage`, with groups nested in rows and columns. Nothing is opened at that
 * point: the tabs appear when `BuildWorkspace` runs on the returned builder, which then does what
 * needs real panels, such as stacking a group.
 */
#include "Arrangements.h"

#include "Appearance.h"
#include "StatusBar.h"
#include "ToolBar.h"
#include "panels/DocumentPanels.h"

#include <kivworkspace/panelgroups/StackedWorkspaceFrame.h>
#include <kivworkspace/panels/ConsolePanel.h>
#include <kivworkspace/panels/DebugMonitorPanel.h>
#include <kivworkspace/panels/ProgressPanel.h>
#include <kivworkspace/panels/ThemeColorEditorPanel.h>
#include <kivworkspace/panels/ThreadPanel.h>
#include <kivworkspace/savedworkspaces/WorkspaceBuilder.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/WorkspaceUtils.h>

#include <QCoreApplication>

namespace workbench {

namespace {

using namespace tabtype;
using kivworkspace::RectT;
using Element = std::unique_ptr<ws::BuilderBase>;

/// The `closed` panels have no tab at first, and open in this group when the user asks for them.
Element Group(std::initializer_list<std::string> tabTypes, std::initializer_list<std::string> closed = {})
{
    // The first list gives the tabs that are there from the start, in their order.
    auto group = std::make_unique<ws::FrameBuilder>(std::vector<std::string>(tabTypes));
    for (std::string const& tabType : closed)
        group->AddTab(tabType, /*hidden=*/true);
    return group;
}

// `share` is the part of the space that `first` gets; `second` takes the rest. A vertical splitter
// puts the two side by side, a horizontal one puts them above each other.
Element Split(bool vertical, float share, Element first, Element second)
{
    auto splitter = std::make_unique<ws::SplitterBuilder>(vertical, std::move(first), std::move(second));
    splitter->SetSplitVal(share);
    return splitter;
}

Element Columns(float leftShare, Element left, Element right)
{
    return Split(/*vertical=*/true, leftShare, std::move(left), std::move(right));
}

Element Rows(float topShare, Element top, Element bottom)
{
    return Split(/*vertical=*/false, topShare, std::move(top), std::move(bottom));
}

/// Finishes a described arrangement: it stacks groups, and adds the status bar.
class Builder final : public ws::WorkspaceBuilder
{
public:
    // Keeps a reference to the workspace, which must therefore outlive the builder.
    explicit Builder(ws::Workspace& workspace)
        : WorkspaceBuilder(workspace, false, /*usePropList=*/false), mWorkspace(workspace)
    {}

    /// The group that holds this panel shows all its panels, one above the other.
    void StackGroupOf(std::string tabType) { mStacked.push_back(std::move(tabType)); }

    void BuildWorkspace() override
    {
        // The base class creates the panels, so it has to run before they can be looked up and
        // stacked.
        WorkspaceBuilder::BuildWorkspace();
        for (std::string const& tabType : mStacked)
        {
            // A type without a tab is passed over, so its group simply stays tabbed.
            if (ws::TabPanel* const panel = ws::WorkspaceUtils::FindFirstTabOfType(mWorkspace, tabType))
                Stack(*panel);
        }
        ws::WorkspaceUtils::ToggleStatusbarTabState(mWorkspace, kStatusBar);
    }

private:
    // The panel must be in a tabbed group when this is called: both casts are to references, and
    // raise `std::bad_cast` for a frame of another class.
    static void Stack(ws::TabPanel& panel)
    {
        auto& tabbed = dynamic_cast<ws::WorkspaceFrame&>(*panel.GetFrame());
        tabbed.GetTopLevelWindow()->ToggleStackedFrame(/*stacked=*/true, &tabbed);

        // Asked for again, because the toggle has moved the panel to a stacked frame and `tabbed`
        // no longer describes where it is.
        auto& stack = dynamic_cast<ws::StackedWorkspaceFrame&>(*panel.GetFrame());
        // Solo is switched off before the loop, so that unfolding one section need not fold the
        // others.
        stack.SetStackedViewComponentState(ws::kSolo, false);
        // Counts down with an unsigned index: three tabs give 2, 1, 0, and the test before the
        // decrement ends the loop without wrapping. The first tab is brought forward last.
        for (unsigned int index = stack.GetTabCount(); index-- > 0;)
            stack.BringTabToFront(index);
    }

    ws::Workspace& mWorkspace;
    std::vector<std::string> mStacked;
};

/// Takes the windows of a built-in workspace. The main window stays where the user has it.
struct Stage
{
    Builder& builder;
    RectT<int> mainRect;

    void SetMainWindow(Element root) const { builder.AddWindow(std::move(root), mainRect, kToolBar); }

    /// Near the main window's right edge.
    void AddFloatingWindow(Element root, int width, int height) const
    {
        constexpr int kRightMargin = 40;
        constexpr int kTopMargin = 140;
        // Widths, heights and margins are given unscaled. At scale 1, a width of 270 puts the left
        // edge 310 to the left of the main window's right edge, which leaves the margin of 40.
        RectT<int> const rect(mainRect.Right() - Scaled(width + kRightMargin), mainRect.y + Scaled(kTopMargin),
                              Scaled(width), Scaled(height));
        builder.AddWindow(std::move(root), rect, /*topBarTabType=*/{});
    }
};

void DescribeEssentials(Stage const& stage)
{
    using namespace kivworkspace::sharedui;
    Element left = Group({kFiles}, /*closed=*/{ProgressPanel::GetTabType(), DebugMonitorPanel::GetTabType()});
    Element middle =
        Rows(0.62f, Group({kSketch}, /*closed=*/{ThreadPanel::GetTabType()}),
             Group({kEditor, kNotes}, /*closed=*/{ConsolePanel::GetTabType(), ThemeColorEditorPanel::GetTabType()}));
    // Shares are relative to the enclosing part. The left column takes 0.18 of the width; of the
    // remaining 0.82 the middle takes 0.74, about 0.61 of the whole, which leaves about 0.21 for
    // the right column.
    stage.SetMainWindow(
        Columns(0.18f, std::move(left), Columns(0.74f, std::move(middle), Group({kPalette, kBrush, kHistory}))));
    // One member is enough to name the group, so the brush and the history are stacked with the
    // palette. This only records the wish, for `BuildWorkspace` to carry out.
    stage.builder.StackGroupOf(kPalette);
}

void DescribeSketching(Stage const& stage)
{
    stage.SetMainWindow(
        Columns(0.16f, Group({kHistory}, /*closed=*/{kFiles, kNotes}), Group({kSketch}, /*closed=*/{kEditor})));
    // The palette gets 0.45 of the height of 520, about 234, and the brush the other 286.
    stage.AddFloatingWindow(Rows(0.45f, Group({kPalette}), Group({kBrush})), /*width=*/270, /*height=*/520);
}

void DescribeWriting(Stage const& stage)
{
    // The files take 0.2 of the width, the editor 0.7 of the other 0.8, so 0.56, and the notes the
    // last 0.24.
    stage.SetMainWindow(
        Columns(0.2f, Group({kFiles}),
                Columns(0.7f, Group({kEditor}, /*closed=*/{kSketch}), Group({kNotes}, /*closed=*/{kPalette, kBrush}))));
}

struct BuiltIn
{
    char16_t const* name;
    void (*describe)(Stage const&);
};

// `GetWorkspaces` lists them in this order, so moving an entry changes which workspace comes
// first.
constexpr BuiltIn kBuiltIns[] = {
    {u"Essentials", DescribeEssentials}, {u"Sketching", DescribeSketching}, {u"Writing", DescribeWriting}};

} // namespace

void BuiltInWorkspaces::GetWorkspaces(std::vector<std::u16string>& names)
{
    for (BuiltIn const& builtIn : kBuiltIns)
        names.push_back(builtIn.name);
}

std::unique_ptr<ws::WorkspaceBuilder> BuiltInWorkspaces::CreateWorkspaceBuilder(std::u16string const& name,
                                                                                ws::Workspace& workspace)
{
    // Compares the text of the names, which must match exactly, including upper and lower case. An
    // unknown name gives a null builder.
    auto const* const builtIn = std::ranges::find(kBuiltIns, name, &BuiltIn::name);
    if (builtIn == std::end(kBuiltIns))
        return nullptr;

    auto builder = std::make_unique<Builder>(workspace);
    // The main window must exist already, since its present rectangle goes into the description.
    // The `Stage` is a temporary, so a describing function must not keep a reference to it.
    builtIn->describe({*builder, workspace.GetMainTopLevelWindow()->UI_GetGlobalStructureRect()});
    return builder;
}

// Needs the `QApplication`, from which Qt derives the program's folder.
std::u16string ShippedWorkspaces::GetSystemWorkspaceFolder()
{
    return (QCoreApplication::applicationDirPath() + "/workbench-workspaces").toStdU16String();
}

} // namespace workbench
