/*
 * Fixtures for tests that save, restore and manage window arrangements. LayoutTest builds an
 * arrangement from a short text, turns it into a property list and reads it back; ManagerTest adds
 * a workspace manager whose files live in a temporary folder. The two meet in the ManagerTest
 * constructor, where a saved layout becomes the file that the system provider offers. The manager
 * works on the fixture's workspace and providers, so these have to be ready before it is opened
 * and must outlive it.
 */
#include "savedworkspaces/SavedTest.h"

#include <kivworkspace/panelgroups/StackedWorkspaceFrame.h>

#include <kivcore/config/Localizer.h>
#include <kivcore/filesupport/File.h>
#include <kivui/utility/MonitorInfo.h>

#include <fstream>
#include <set>

namespace test {

namespace fs = std::filesystem;
using kivcore::filesupport::Dir;
using kivcore::proplist::utils::LoadPropList;
using kivcore::proplist::utils::SavePropList;

// The path is split at its slashes, so "Splitter/Sub1/Frame" takes three steps down. An empty path
// takes none and gives the list itself. A leading or trailing slash adds a key of its own and so
// fails on ordinary data.
PropList& At(PropList& list, std::string const& path)
{
    PropList* found = &list;
    for (fs::path const& key : fs::path(path))
    {
        found = found->GetSubList(key.native());
        if (!found)
            throw std::logic_error("No list " + key.native() + " in " + path);
    }
    return *found;
}

std::string ReadFile(fs::path const& path)
{
    return kivcore::filesupport::File(path).ReadAll();
}

void WriteFile(fs::path const& path, std::string_view content)
{
    // The temporary stream closes at the end of the statement, so the content is written out
    // before the caller goes on. Binary mode keeps line endings as given.
    std::ofstream(path, std::ios::binary) << content;
}

LayoutTest::LayoutTest()
{
    Register("Hides", {.onClose = OnClose::kHide});
    Register("Hides2", {.onClose = OnClose::kHide});
    Register("Bar", {.snapSizes = {{40, 40}}, .borderElement = true, .resizeable = true});
}

void LayoutTest::BuildRichArrangement()
{
    Workspace::SetStackedTabPanelsEnabled(true);
    Register("Größe");
    Register("Kept", {.onClose = OnClose::kHide});
    Build("V([A B Hides C] H({D E F} [G] [Hides2 H])) | [Größe I] | V([J] [K]) | [Kept L]");
    // The text mixes characters that XML has to escape with letters outside ASCII, so a loss of
    // either on the way through a file shows. D, F, I, J and K are left as built.
    for (char const* type : {"A", "B", "Hides", "C", "E", "G", "Hides2", "H", "Größe", "Kept", "L"})
        PanelOf(type).text = std::string("<état & 状態> ") + type;

    MainWindow().SetStaticElement("Bar", InsertionType::kTop, /*relayout=*/true);
    MainWindow().SetStaticElement("M", InsertionType::kBottom, /*relayout=*/true);
    GroupOf("A").GetLMFrame()->GetParent()->SetPlacement(0.3f);
    GroupOf("B").BringTabToFront(1u);

    // The cast throws if D's group is not a stack, which depends on stacked tabs having been
    // enabled before Build.
    auto& stack = dynamic_cast<StackedWorkspaceFrame&>(GroupOf("D"));
    stack.SetStackedTabClientHeight(1, 77);
    stack.SetStackedTabIsOpen(2, false);
    stack.DoneSerializing();

    // Closing comes after the texts are set, while each panel can still be found. Hides stays in
    // its group as a hidden tab, whereas C is removed. Hides2 and H are the whole of their group,
    // so it is left with just a hidden tab.
    for (char const* type : {"Hides", "C", "G", "Hides2", "H"})
        Close(type);
    workspace->RemoveWindow(&WindowOf("L"), /*keepData=*/true);
    workspace->ReLayoutTopLevelWindows();
    Settle();
    // Cleared after settling, so a test sees only the events of its own actions.
    workspace->events.clear();
}

PropList LayoutTest::Save() const
{
    PropList data;
    // The name needs more than ASCII, and its last character takes two UTF-16 units.
    SaveWorkspace(*workspace, data, u"Ателье 🎨");
    return data;
}

void LayoutTest::Restore(PropList const& data, bool restoreMaximized)
{
    RestoreWorkspace(*workspace, data, /*applyMainPlacement=*/true, restoreMaximized, /*forceRelayout=*/false);
    Settle();
}

TabPanel* LayoutTest::FindHiddenPanel(std::string const& tabType) const
{
    // Hidden groups are searched too, because a group whose tabs are all closed is no longer among
    // the visible frames. An open panel of the type does not count.
    for (auto const& window : workspace->GetTopLevelWindows())
        for (auto const& groups : {window->GetFrames(), window->GetHiddenFrames()})
            for (auto const& group : groups)
                for (auto const& panel : group->GetHiddenTabs())
                    if (panel->GetTabType() == tabType)
                        return panel.get();
    return nullptr;
}

void LayoutTest::ExpectSoundArrangement() const
{
    SCOPED_TRACE(Arrangement());
    // Shared by all windows and by both loops below, so a panel that is open in one group and
    // hidden in another fails on its second insert.
    std::set<TabPanel const*> seen;
    for (auto const& window : workspace->GetTopLevelWindows())
    {
        RectT<int> const rect = window->UI_GetGlobalStructureRect();
        EXPECT_TRUE(window->UI_IsShown());
        EXPECT_TRUE(rect.Overlaps(workspace->KIV_GetMonitorInfo()->GetMonitorRectFromRect(rect))) << rect;
        // The main window may be empty, but another window needs a visible group; hidden ones
        // alone do not justify it.
        EXPECT_TRUE(window->IsMain() || window->GetFrameCount() > 0);

        for (auto const& group : window->GetFrames())
        {
            EXPECT_TRUE(group->GetFrontTabPanel());
            for (auto const& panel : group->GetTabPanels())
                EXPECT_TRUE(seen.insert(panel.get()).second && !workspace->CanReanimateWindow(panel));
        }
        for (auto const& groups : {window->GetFrames(), window->GetHiddenFrames()})
            for (auto const& group : groups)
                for (auto const& panel : group->GetHiddenTabs())
                    EXPECT_TRUE(seen.insert(panel.get()).second && !workspace->CanReanimateWindow(panel));
    }
}

void TestBuiltIns::GetWorkspaces(Names& names)
{
    // Keys replace "One" and "Two", while the names from layouts are added in both cases. Whatever
    // the caller had in the list is dropped.
    names = keys.empty() ? Names{u"One", u"Two"} : Names();
    for (std::string const& key : keys)
        names.push_back(kivcore::config::WideLocalizedString(key));
    for (auto const& [name, layout] : layouts)
        names.push_back(name);
}

std::unique_ptr<WorkspaceBuilder> TestBuiltIns::CreateWorkspaceBuilder(std::u16string const& name, Workspace& workspace)
{
    // Layout data is looked up first, so an entry named "One" wins over the arrangement built in
    // code. A name that matches nothing gives null.
    auto builder = std::make_unique<WorkspaceBuilder>(workspace, false, /*usePropList=*/layouts.contains(name));
    RectT<int> const rect(800, 100, 1200, 800);
    if (builder->UsePropList())
        builder->GetPropList() = layouts.at(name);
    else if (name == u"One")
        builder->AddWindow(std::make_unique<FrameBuilder>("A"), rect, {});
    else if (name == u"Two")
        builder->AddWindow(std::make_unique<SplitterBuilder>(/*vertical=*/true, std::make_unique<FrameBuilder>("B"),
                                                             std::make_unique<FrameBuilder>("C")),
                           rect, {});
    else
        return nullptr;
    return builder;
}

ManagerTest::ManagerTest()
{
    Build("H([S] [T])");
    PropList shipped = Save();
    ChangeWorkspaceUserName(shipped, u"Shipped");
    fs::create_directories(systemFolder);
    SavePropList((systemFolder / "Shipped.xml").u16string(), shipped);
    system.folder = systemFolder.u16string();

    ReopenManager();
}

std::unique_ptr<Manager> ManagerTest::MakeManager()
{
    std::u16string user, archive, settings;
    // The preferences folder is a global setting. It is redirected only while the three paths are
    // worked out, then set to an empty path.
    Dir::SetPrefDir(Dir(prefs.parent_path()));
    kivworkspace::workspaceutils::GetWorkspaceDirs(prefs.filename().u16string(), user, archive, settings);
    Dir::SetPrefDir(Dir(fs::path()));
    // The manager gets plain pointers to the providers. They are declared before it in the class,
    // and so are destroyed after it.
    return withProviders ? std::make_unique<Manager>(*workspace, user, archive, settings, &builtIns, &system,
                                                     /*sizeMainFrame=*/false)
                         : std::make_unique<Manager>(*workspace, user, archive, settings, nullptr, nullptr,
                                                     /*sizeMainFrame=*/false);
}

void ManagerTest::ReopenManager()
{
    // The new manager is constructed while the old one still exists; the assignment then destroys
    // the old one before Initialize runs.
    manager = MakeManager();
    manager->Initialize();
}

void ManagerTest::QuitAndRestart()
{
    manager->SaveWorkspace(manager->GetCurrentWorkspace());
    manager->FlushManagerSettings();
    // The manager refers to the workspace, so it goes before Restart, and after its state has been
    // written.
    manager.reset();
    Restart();
    ReopenManager();
}

void ManagerTest::Arrange(std::string_view arrangement)
{
    for (auto const& window : workspace->GetTopLevelWindows())
        workspace->RemoveWindow(window.get(), /*keepData=*/false);
    Build(arrangement);
}

void ManagerTest::Create(std::u16string const& name, std::string_view arrangement)
{
    // The current workspace is left before the screen changes, and the new one is created last,
    // from what Arrange put there.
    manager->DefaultingToProjectWorkspace();
    Arrange(arrangement);
    manager->CreateUserWorkspace(name);
}

std::string ManagerTest::Visit(std::u16string const& name)
{
    return manager->SetCurrentWorkspace(name) ? Arrangement() : "no such workspace";
}

Names ManagerTest::Listed() const
{
    Names names;
    manager->GetWorkspaces(names);
    return names;
}

fs::path ManagerTest::FileOf(std::u16string const& name, ManagerBase::EntryType type) const
{
    auto const* const entry = manager->FindEntryByType(name, type);
    return entry ? fs::path(entry->GetDefinitionPath()) : fs::path();
}

// Keys are relative to the preferences folder, so maps taken before and after a step can be
// compared directly. Empty folders do not appear, and the iterator throws if the preferences
// folder does not exist.
std::map<std::string, std::string> ManagerTest::Files() const
{
    std::map<std::string, std::string> files;
    for (fs::directory_entry const& entry : fs::recursive_directory_iterator(prefs))
    {
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(prefs)] = ReadFile(entry);
    }
    return files;
}

void ManagerTest::EditFile(fs::path const& path, std::function<void(PropList&)> const& edit) const
{
    PropList list;
    LoadPropList(path.u16string(), list);
    // If the edit throws, as At does for a missing list, the file stays as it was. A running
    // manager is not told of the change.
    edit(list);
    SavePropList(path.u16string(), list);
}

} // namespace test
