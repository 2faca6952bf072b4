#include "Scene.h"

#include <kivworkspace/panelgroups/WorkspaceFrame.h>
#include <kivworkspace/savedworkspaces/LayoutData.h>
#include <kivworkspace/workspace/TabCreator.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>

#include <kivcore/proplist/PropList.h>
#include <kivui/qt/Bridge.h>

namespace bench {

namespace {

using namespace kivworkspace::workspace;
using kivcore::proplist::PropList;

class KivScene final : public Scene
{
public:
    explicit KivScene(Arrangement const& arrangement) : Scene(arrangement)
    {
        mWorkspace.AttachToClientApp(kivui::qt::ToPlatformWindow(GetWindow()));
        for (int panel = 0; panel < arrangement.PanelCount(); ++panel)
            mWorkspace.RegisterTabCreator(new Creator(*this, panel));

        TopLevelWindow& window = *mWorkspace.GetMainTopLevelWindow();
        std::vector<boost::intrusive_ptr<WorkspaceFrame>> groups;
        groups.reserve(arrangement.groupCount);
        for (int group = 0; group < arrangement.groupCount; ++group)
        {
            groups.push_back(window.CreateWorkspaceFrame(
                std::vector{TabType(arrangement.BackPanel(group)), TabType(arrangement.FrontPanel(group))}));
        }

        window.SetRootFrame(groups.front(), /*show=*/false);
        arrangement.ForEachSplit([&](int group, int newGroup, bool sideBySide) {
            window.AddTabbedFrame(groups[group].get(), groups[newGroup],
                                  sideBySide ? InsertionType::kRight : InsertionType::kBottom);
        });
    }

    std::string Save() const override
    {
        PropList data;
        SaveWorkspace(mWorkspace, data, /*userName=*/{});
        return data.OutputAsXMLFragment();
    }

    void Restore(std::string const& saved) override
    {
        PropList data;
        kivcore::proplist::utils::ReadPropList(saved, data);
        RestoreWorkspace(mWorkspace, data, /*applyMainPlacement=*/false, /*restoreMaximized=*/true,
                         /*forceRelayout=*/false);
    }

private:
    static std::string TabType(int panel) { return PanelName(panel).toStdString(); }

    class Creator final : public TabCreator
    {
    public:
        Creator(KivScene& scene, int panel) : TabCreator(TabType(panel)), mScene(scene), mPanel(panel) {}

        boost::intrusive_ptr<TabPanel> CreateTabPanel(Workspace* workspace, WorkspaceFrameBase* frame) const override
        {
            auto panel = kivui::MakeRef<TabPanel>(workspace, frame, /*wantsFocus=*/true, GetType(),
                                                  PanelName(mPanel).toStdU16String());
            kivui::qt::SetContentWidget(*panel, mScene.MakeContent(mPanel));
            return panel;
        }

    private:
        KivScene& mScene;
        int mPanel;
    };

    Workspace mWorkspace;
};

} // namespace

std::unique_ptr<Scene> MakeKivScene(Arrangement const& arrangement)
{
    return std::make_unique<KivScene>(arrangement);
}

} // namespace bench
