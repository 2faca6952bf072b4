/*
 * Drives a workspace and its manager while keeping a ledger of what must still exist. Creators and
 * hooks feed the ledger: new panels are listed by weak reference, closings are recorded by type,
 * and texts leave it when a panel goes for good. Before a switch, a revert or a restart the state
 * on screen is remembered, and afterwards ExpectBack compares the new state with the stored one
 * and takes over its texts. AuditPanels then holds the ledger against the panels and the saved
 * XML.
 */
#include "soak/SoakHost.h"

#include "soak/Soundness.h"

#include <kivworkspace/savedworkspaces/LayoutData.h>

#include <kivui/qt/Bridge.h>
#include <kivui/skins/core/SkinManager.h>

#include <QLineEdit>

namespace test::soak {

using kivcore::proplist::PropList;
using kivui::skins::core::SkinManager;

namespace {

/// Stands before and after each text, and nowhere else in layout data.
constexpr char kTextMark = '~';

// A type without an entry here would get no Creator, and its panels would be missing from the
// ledger.
std::map<std::string, PanelTraits> DescribeTabTypes()
{
    using enum TabPanelDimension;
    return {
        {"A", {}},
        {"B", {.showCloseControl = true, .lockable = true}},
        {"C", {.dimensions = {{kPreferredHeight, 500}, {kMinimumHeight, 120}}}},
        {"Fixed", {.snapSizes = {{240, 200}, {0, 90}}, .dimensions = {{kHeightIsResizable, 0}}}},
        {"Plain", {.allowTabless = true, .multiPaned = true}},
        {"Stubborn", {.allowClose = false}},
        {"Hides", {.onClose = OnClose::kHide}},
        {"Hides2", {.onClose = OnClose::kHide, .snapSizes = {{300, 0}}}},
        {"Saved", {.onClose = OnClose::kObliterateKeepingState}},
        {"Doc", {.onClose = OnClose::kObliterate, .showCloseControl = true}},
        {"Tools", {.snapSizes = {{400, 30}}, .borderElement = true, .rippable = true, .resizeable = true}},
        {"Status", {.snapSizes = {{0, 22}}, .borderElement = true}},
    };
}

/// The minimum follows the group's edge strips and tab well, so such a group may come back a few pixels off.
bool IsSqueezed(WorkspaceFrame const& group)
{
    // Slack is what the group has beyond its minimum: 300 x 130 with a minimum of 120 x 120 leaves
    // 180 and 10, so the height makes it squeezed.
    constexpr int kMargin = 12;
    PointT<int> const slack = group.UI_GetLocalRect().Size() - group.GetMinimumSize();
    return std::min(slack.x, slack.y) < kMargin;
}

std::string SaveAsXML(Workspace const& workspace)
{
    PropList data;
    SaveWorkspace(workspace, data, u"");
    return data.OutputAsXMLFragment();
}

// Cuts out each text with both its marks: in "~A 1~" the search finds 0 and then 4, and takes five
// characters. It relies on marks coming in pairs. A multiset keeps duplicates, so a text saved
// twice shows as a difference.
std::multiset<std::string> TextsIn(std::string const& xml)
{
    std::multiset<std::string> texts;
    for (std::size_t begin = xml.find(kTextMark); begin != std::string::npos;)
    {
        std::size_t const end = xml.find(kTextMark, begin + 1) + 1;
        texts.insert(xml.substr(begin, end - begin));
        begin = xml.find(kTextMark, end);
    }
    return texts;
}

} // namespace

// Lets the shared creator make the panel, then gives some types a line edit as content and lists
// the panel with the host, which is how LivePanels learns of it.
class SoakHost::Creator : public TestCreator
{
public:
    Creator(SoakHost& host, std::string const& tabType, PanelTraits const& traits)
        : TestCreator(tabType, traits), mHost(host)
    {}

    intrusive_ptr<TabPanel> CreateTabPanel(Workspace* workspace, WorkspaceFrameBase* frame) const override
    {
        intrusive_ptr<TabPanel> panel = TestCreator::CreateTabPanel(workspace, frame);
        if (GetType() == "A" || GetType() == "Hides" || GetType() == kDocument)
        {
            auto* const field = new QLineEdit;
            field->setContextMenuPolicy(Qt::NoContextMenu);
            kivui::qt::SetContentWidget(*panel, field);
        }

        std::erase_if(mHost.mPanels, [](auto const& older) { return !older; });
        mHost.mPanels.emplace_back(&dynamic_cast<TestPanel&>(*panel));
        return panel;
    }

private:
    SoakHost& mHost;
};

class SoakHost::HostWorkspace : public TestWorkspace
{
public:
    explicit HostWorkspace(SoakHost& host) : mHost(host) {}

    using TestWorkspace::RemoveTab;
    bool RemoveTab(WorkspaceFrame* frame, int index, bool cacheData, bool allowObliterate) override
    {
        // Read before the base class removes the tab, while the index still points at this panel.
        if (cacheData)
            mHost.mClosed.insert(frame->GetTabPanel(index)->GetTabType());
        return TestWorkspace::RemoveTab(frame, index, cacheData, allowObliterate);
    }

    void NotifyObliterating(TabPanel* panel) override
    {
        // A panel that saves its state takes its text along into the layout data, so the ledger
        // goes on expecting it there.
        if (!panel->SaveStateWhenObliterated())
            mHost.mTexts.erase(dynamic_cast<TestPanel&>(*panel).text);
    }

private:
    SoakHost& mHost;
};

SoakHost::SoakHost()
{
    Workspace::SetStackedTabPanelsEnabled(true);
    Start();

    // Wide is stored last and so is what the screen shows when the constructor ends. It is also
    // the only one of the three with bars.
    Arrange("[A Hides]");
    SaveAs(u"Bare");
    Arrange("H([Saved Hides2] {Fixed C}) | [A] | V([B Doc] [Hides]) | {Plain Doc}");
    SaveAs(u"Scattered");
    Arrange("V([A B Stubborn] H([Doc Doc Plain] [Hides]) {C Fixed Saved}) | [Hides2]");
    ToggleBar(kToolBar);
    ToggleBar(kStatusBar);
    SaveAs(u"Wide");
    AuditPanels();
}

SoakHost::~SoakHost()
{
    Quit();
    SkinManager::SetDefaultSet("V5");
}

void SoakHost::Start()
{
    Restart(std::make_unique<HostWorkspace>(*this));
    workspace->onEvent = [this](std::string const& event) { OnHook(event); };
    for (auto const& [tabType, traits] : DescribeTabTypes())
    {
        // The pointer takes over the registered creator and deletes it at the end of the pass,
        // after the workspace has let go of it.
        std::unique_ptr<TabCreator const> const stock(workspace->FindCreator(tabType));
        workspace->UnregisterTabCreator(tabType);
        workspace->RegisterTabCreator(new Creator(*this, tabType, traits));
    }

    // The folder lasts as long as the fixture, so the manager of a later start gets the same paths
    // as the earlier one.
    manager = std::make_unique<Manager>(*workspace, (mFolder / "user").u16string(), (mFolder / "archive").u16string(),
                                        (mFolder / "settings").u16string(), nullptr, /*sizeMainFrame=*/true);
    manager->Initialize();
}

void SoakHost::Quit()
{
    // The manager was made with a reference to the workspace, so it has to go first.
    manager.reset();
    workspace.reset();
    EXPECT_THAT(LivePanels(), testing::IsEmpty()) << "Panels have outlived their workspace";
    mOpen.clear();
    mUnpairedHooks.clear();
}

void SoakHost::OnHook(std::string const& event)
{
    workspace->events.clear();
    // For "TabDragBegin B" the hook is "TabDragBegin", and the count of "TabDrag" goes up by one;
    // the matching end takes it back to 0.
    std::string const hook = event.substr(0, event.find(' '));
    if (hook == "WindowClosing")
        mClosed.insert(event.substr(hook.size() + 1));
    else if (hook.ends_with("Begin"))
        ++mUnpairedHooks[hook.substr(0, hook.rfind("Begin"))];
    else if (hook.ends_with("End"))
        --mUnpairedHooks[hook.substr(0, hook.rfind("End"))];

    // The callback is taken out before it is called, since what it does may set off another drag
    // hook, which must not call it again. The counts above are already up to date by then.
    if (onDragHook && hook.find("Drag") != std::string::npos)
        std::exchange(onDragHook, nullptr)();
}

void SoakHost::ExpectHooksPaired() const
{
    EXPECT_THAT(mUnpairedHooks, testing::Each(testing::Pair(testing::_, 0)));
}

void SoakHost::Arrange(std::string_view arrangement)
{
    manager->DefaultingToProjectWorkspace();
    for (auto const& window : workspace->GetTopLevelWindows())
        workspace->RemoveWindow(window.get(), /*keepData=*/false);
    Build(arrangement);
    // The old panels went without keeping data, so the ledger starts empty and the audit writes
    // fresh texts. mTextCount runs on, which keeps them unlike earlier ones.
    mOpen.clear();
    mTexts.clear();
    AuditPanels();
}

void SoakHost::Toggle(std::string const& tabType)
{
    // A panel that hides is asked for by itself; its type would give a second one.
    for (TestPanel* const panel : LivePanels())
    {
        if (panel->GetTabType() == tabType && panel->HideWhenClosed())
            return WorkspaceUtils::ToggleTabState(*workspace, panel, /*focusFirst=*/true);
    }
    WorkspaceUtils::ToggleTabState(*workspace, tabType, /*focusFirst=*/true);
}

void SoakHost::ToggleBar(std::string const& tabType)
{
    if (tabType == kToolBar)
        WorkspaceUtils::ToggleToolbarTabState(*workspace, tabType);
    else
        WorkspaceUtils::ToggleStatusbarTabState(*workspace, tabType);
}

void SoakHost::Edit(TabPanel& panel)
{
    auto& edited = dynamic_cast<TestPanel&>(panel);
    if (edited.traits.borderElement)
        return;

    // A panel without a text yet passes an empty string, which the ledger does not hold. With
    // mTextCount at 8, B's text "~B 4~" becomes "~B 9~".
    mTexts.erase(edited.text);
    edited.text = kTextMark + panel.GetTabType() + ' ' + std::to_string(++mTextCount) + kTextMark;
    mTexts.insert(edited.text);
}

SoakHost::Memory SoakHost::Remember() const
{
    Memory memory{
        .arrangement = Arrangement(), .exact = MainWindow().GetRecommendedScaleFactor() == 1, .texts = mTexts};
    for (InsertionType const side : {InsertionType::kTop, InsertionType::kBottom})
    {
        if (TabPanel const* const bar = MainWindow().GetStaticElement(side))
            memory.arrangement += (bar->UI_IsShown() ? " + " : " + minimized ") + bar->GetTabType();
    }

    memory.arrangement += ", showing";
    for (auto const& window : workspace->GetTopLevelWindows())
    {
        memory.exact = memory.exact && !window->GetMaximizedFrame();
        memory.windowSizes.push_back(window->UI_GetLocalRect().Size());
        for (Frame const* const leaf : window->GetLayoutManager()->GetFrames())
        {
            WorkspaceFrame const& group = *window->GetFrameFromLMFrame(leaf);
            memory.exact = memory.exact && !IsSqueezed(group);
            memory.groupRects.push_back(group.UI_GetLocalRect(/*inParent=*/true));
            // A folded section that is left alone in its stack comes back open.
            for (auto const& panel : group.GetTabPanels())
                memory.arrangement += panel->UI_IsShown() || group.GetTabCount() == 1 ? ' ' + panel->GetTabType() : "";
        }
    }
    return memory;
}

void SoakHost::LeaveCurrentWorkspace()
{
    if (manager->HasCurrentWorkspace())
        mDefinitions[manager->GetCurrentWorkspace()] = Remember();
}

void SoakHost::ExpectBack(Memory const& memory)
{
    Memory const now = Remember();
    EXPECT_EQ(now.arrangement, memory.arrangement);
    // A window that was tiny, or reached off the monitors, comes back in another size.
    if (now.exact && memory.exact && now.windowSizes == memory.windowSizes)
    {
        EXPECT_EQ(now.groupRects, memory.groupRects);
    }

    // Texts written since the state was stored go with the arrangement that was left, and those of
    // the stored one count again.
    mTexts = memory.texts;
    // The panels open at the last audit may be gone by now, so they count as announced. One of a
    // single type that is open again under another id still fails the audit.
    for (auto const& [id, tabType] : mOpen)
        mClosed.insert(tabType);
}

void SoakHost::SwitchTo(std::u16string const& name)
{
    // Has to come first: afterwards the arrangement on screen is no longer the one that the old
    // name stands for.
    LeaveCurrentWorkspace();
    EXPECT_TRUE(manager->SetCurrentWorkspace(name));
    ExpectBack(mDefinitions.at(name));
}

void SoakHost::Revert(std::u16string const& name)
{
    LeaveCurrentWorkspace();
    manager->RevertWorkspace(name);
    ExpectBack(mArchives.at(name));
}

void SoakHost::SaveAs(std::u16string const& name)
{
    LeaveCurrentWorkspace();
    mDefinitions[name] = mArchives[name] = Remember();
    manager->ReplaceUserWorkspace(name);
}

void SoakHost::QuitAndStartIn(std::u16string const& name)
{
    LeaveCurrentWorkspace();
    // Written out before Quit, since the ledger's memories stay in the fixture but the old manager
    // and workspace do not.
    manager->SaveWorkspace(manager->GetCurrentWorkspace());
    manager->FlushManagerSettings();
    Quit();

    SkinManager::SetDefaultSet(++mRestarts % 2 ? "V4" : "V5");
    Start();
    SwitchTo(name);
}

SoakHost::Snapshot SoakHost::TakeSnapshot() const
{
    return {SaveAsXML(*workspace), Remember()};
}

void SoakHost::Restore(Snapshot const& snapshot, bool restoreMaximized)
{
    PropList data;
    kivcore::proplist::utils::ReadPropList(snapshot.xml, data);
    RestoreWorkspace(*workspace, data, /*applyMainPlacement=*/true, restoreMaximized, /*forceRelayout=*/false);
    ExpectBack(snapshot.memory);
}

std::vector<TestPanel*> SoakHost::LivePanels() const
{
    std::vector<TestPanel*> panels;
    for (auto const& panel : mPanels)
    {
        if (panel)
            panels.push_back(panel.Get());
    }
    return panels;
}

void SoakHost::AuditPanels()
{
    for (TestPanel* const panel : LivePanels())
        EXPECT_EQ(CountPlaces(*workspace, *panel), 1) << panel->GetTabType();

    std::map<unsigned, std::string> open;
    std::multiset<std::string> openTypes;
    for (TabPanel* const panel : OpenPanels(*workspace))
    {
        open[panel->GetID()] = panel->GetTabType();
        openTypes.insert(panel->GetTabType());
        if (dynamic_cast<TestPanel&>(*panel).text.empty())
            Edit(*panel);
    }
    // Compared after new panels have got their texts. A text that was lost, doubled or changed in
    // the layout data shows here.
    EXPECT_EQ(TextsIn(SaveAsXML(*workspace)), mTexts);

    for (char const* const tabType : kSingleTypes)
        EXPECT_LE(openTypes.count(tabType), 1u) << tabType;

    // A bar closes without a word, and a restore makes it anew.
    for (auto const& [id, tabType] : std::exchange(mOpen, open))
    {
        // Ids tell whether it is the same panel: if B had id 7 and B is now open as 12, 7 is
        // missing and B counts as replaced.
        if (open.contains(id) || tabType == kToolBar || tabType == kStatusBar)
            continue;
        EXPECT_TRUE(tabType == kDocument || !openTypes.contains(tabType)) << tabType << " is another panel now";
        EXPECT_TRUE(mClosed.contains(tabType)) << tabType << " has vanished";
    }
    mClosed.clear();
}

} // namespace test::soak
