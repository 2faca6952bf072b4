#include "Arrangements.h"

#include "panels/DocumentPanels.h"

#include <kivworkspace/workspace/TopLevelWindow.h>

namespace workbench {

namespace {

using Element = std::unique_ptr<ws::BuilderBase>;

Element Group(std::initializer_list<std::string> tabTypes)
{
    return std::make_unique<ws::FrameBuilder>(std::vector<std::string>(tabTypes));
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

} // namespace

Element DescribeEssentials()
{
    using namespace tabtype;
    return Columns(0.18f, Rows(0.62f, Group({kFiles}), Group({kHistory})),
                   Columns(0.76f, Rows(0.62f, Group({kSketch}), Group({kEditor, kNotes})),
                           Rows(0.4f, Group({kPalette}), Group({kBrush}))));
}

void FirstArrangement::Start()
{
    ws::Workspace& workspace = mApplication.GetWorkspace();
    ws::WorkspaceBuilder builder(workspace, {}, /*usePropList=*/false);
    builder.AddWindow(DescribeEssentials(), workspace.GetMainTopLevelWindow()->UI_GetGlobalStructureRect(),
                      /*topBarTabType=*/{});
    builder.BuildWorkspace();
}

} // namespace workbench
