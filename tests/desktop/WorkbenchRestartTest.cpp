#include "desktop/WorkbenchTest.h"

#include <workbench/Workspaces.h>

#include <kivcore/filesupport/File.h>
#include <kivcore/proplist/PropList.h>
#include <kivui/dialogs/UI_MessageBox.h>

#include <QDir>

namespace test {
namespace {

using kivcore::filesupport::File;
using kivcore::proplist::PropList;
using kivui::dialogs::UI_MessageBox;

class WorkbenchRestart : public WorkbenchTest
{
protected:
    Manager& GetManager() const { return application->FindFeature<workbench::Workspaces>()->GetManager(); }

    void SwitchTo(std::u16string const& name)
    {
        ASSERT_TRUE(GetManager().SetCurrentWorkspace(name));
        SettleDesktop();
    }

    /// Unlike `Start`, leaves the window where the application puts it. Answers what the application says meanwhile.
    std::u16string Relaunch()
    {
        std::u16string said;
        kivui::dialogs::ScopedMessageBoxResponder const responder([&](UI_MessageBox& box) {
            said += box.GetText();
            return UI_MessageBox::Response::kAccepted;
        });

        workbench::Options options;
        options.preferencesFolder = preferences.path();
        application = std::make_unique<workbench::Application>(options);
        SettleDesktop();
        return said;
    }
};

TEST_F(WorkbenchRestart, ComesBackAsItWasLeft)
{
    std::vector<std::u16string> names;
    GetManager().GetWorkspaces(names);
    EXPECT_THAT(names, testing::ElementsAre(u"Essentials", u"Review", u"Sketching", u"Writing"));
    for (std::u16string const& name : names)
    {
        SwitchTo(name);
        Screenshot("workspace-" + QString::fromStdU16String(name));
    }

    mouse.Click(RectOf("Notes").Center());
    keyboard.Type("remember me");
    SwitchTo(u"Sketching");
    WindowOf("Palette").UI_SetGlobalStructureRect({700, 240, 320, 480});
    mouse.Drag(TabOf("History"), ZoneOf("Sketch", DropType::kBottom));
    std::string const arrangement = Arrangement();
    EXPECT_THAT(arrangement, testing::StartsWith("H([Sketch] [History]) | "));
    std::vector const rects{RectOf("Sketch"), RectOf("History"), RectOf("Palette")};

    application.reset();
    EXPECT_THAT(Relaunch(), testing::IsEmpty());

    EXPECT_EQ(GetManager().GetCurrentWorkspace(), u"Sketching");
    EXPECT_EQ(Arrangement(), arrangement);
    EXPECT_THAT(rects, testing::ElementsAre(RectOf("Sketch"), RectOf("History"), RectOf("Palette")));
    EXPECT_THAT(QDir(preferences.path()).entryList(),
                testing::IsSupersetOf({"SavedWorkspaces", "ArchivedWorkspaces", "WSMgrCfg"}));

    SwitchTo(u"Writing");
    PropList notes;
    GroupOf("Notes").GetFrontTabPanel()->SaveStateData(&notes);
    EXPECT_THAT(notes.OutputAsXMLFragment(), testing::HasSubstr("remember me"));
}

TEST_F(WorkbenchRestart, AMaximizedWindowComesBackWithItsBarsInPlace)
{
    application->GetWindow().showMaximized();
    SettleDesktop();
    PointT<int> const bar = BarBetween("Sketch", "Palette");
    mouse.Drag(bar, bar - PointT<int>(70, 0));
    RectT<int> const palette = RectOf("Palette");

    application.reset();
    Relaunch();

    EXPECT_TRUE(WaitUntil([&] { return !MainWindow().UI_IsSettling(); }));
    EXPECT_TRUE(MainWindow().UI_IsMaximized());
    EXPECT_EQ(RectOf("Palette"), palette);
}

TEST_F(WorkbenchRestart, AnUnreadableLastWorkspaceIsReportedAndItsFileKept)
{
    for (bool const stillXML : {false, true})
    {
        SwitchTo(u"Writing");
        File const file(GetManager().FindEntryByType(u"Writing", Manager::EntryType::kWorkspace)->GetDefinitionPath());
        application.reset();

        std::string content = file.ReadAll();
        if (stillXML)
            content.replace(content.find("SzPos"), 2, "??");
        else
            content.resize(content.size() / 2);
        file.WriteAtomically(content);

        EXPECT_NE(Relaunch().find(u"“Writing” could not be read"), std::u16string::npos);
        EXPECT_EQ(GetManager().GetCurrentWorkspace(), u"Essentials");
        EXPECT_THAT(Arrangement(), testing::HasSubstr("[Sketch]"));

        application.reset();
        EXPECT_THAT(Relaunch(), testing::IsEmpty());
        EXPECT_EQ(file.ReadAll(), content);
    }
}

} // namespace
} // namespace test
