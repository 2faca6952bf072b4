#include "Arrangements.h"

#include "Appearance.h"
#include "panels/DocumentPanels.h"

#include <kivworkspace/savedworkspaces/WorkspaceBuilder.h>
#include <kivworkspace/workspace/TopLevelWindow.h>

#include <QCoreApplication>

namespace workbench {

namespace {

using namespace tabtype;
using kivworkspace::RectT;
using Element = std::unique_ptr<ws::BuilderBase>;

/// The closed panels open in this group when the user asks for them.
Element Group(std::initializer_list<std::string> tabTypes, std::initializer_list<std::string> closed = {})
{
    auto group = std::make_unique<ws::FrameBuilder>(std::vector<std::string>(tabTypes));
    for (std::string const& tabType : closed)
        group->AddTab(tabType, /*hidden=*/true);
    return group;
}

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

/// What a built-in workspace is described in: the main window stays where the user has it.
struct Stage
{
    ws::WorkspaceBuilder& builder;
    RectT<int> mainRect;

    void SetMainWindow(Element root) const { builder.AddWindow(std::move(root), mainRect, /*topBarTabType=*/{}); }

    /// Near the main window's right edge.
    void AddFloatingWindow(Element root, int width, int height) const
    {
        RectT<int> const rect(mainRect.Right() - Scaled(width + 40), mainRect.y + Scaled(140), Scaled(width),
                              Scaled(height));
        builder.AddWindow(std::move(root), rect, /*topBarTabType=*/{});
    }
};

void DescribeEssentials(Stage const& stage)
{
    stage.SetMainWindow(Columns(0.18f, Rows(0.62f, Group({kFiles}), Group({kHistory})),
                                Columns(0.76f, Rows(0.62f, Group({kSketch}), Group({kEditor, kNotes})),
                                        Rows(0.4f, Group({kPalette}), Group({kBrush})))));
}

void DescribeSketching(Stage const& stage)
{
    stage.SetMainWindow(Columns(0.16f, Group({kHistory}, /*closed=*/{kFiles, kNotes}),
                                Group({kSketch}, /*closed=*/{kEditor})));
    stage.AddFloatingWindow(Rows(0.45f, Group({kPalette}), Group({kBrush})), 270, 520);
}

void DescribeWriting(Stage const& stage)
{
    stage.SetMainWindow(Columns(0.2f, Group({kFiles}),
                                Columns(0.7f, Group({kEditor}, /*closed=*/{kSketch}),
                                        Group({kNotes}, /*closed=*/{kPalette, kBrush}))));
}

struct BuiltIn
{
    char16_t const* name;
    void (*describe)(Stage const&);
};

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
    auto const* const builtIn = std::ranges::find(kBuiltIns, name, &BuiltIn::name);
    if (builtIn == std::end(kBuiltIns))
        return nullptr;

    auto builder = std::make_unique<ws::WorkspaceBuilder>(workspace, false, /*usePropList=*/false);
    builtIn->describe({*builder, workspace.GetMainTopLevelWindow()->UI_GetGlobalStructureRect()});
    return builder;
}

std::u16string ShippedWorkspaces::GetSystemWorkspaceFolder()
{
    return (QCoreApplication::applicationDirPath() + "/workbench-workspaces").toStdU16String();
}

} // namespace workbench
