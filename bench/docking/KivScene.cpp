/*
 * Fills the shared window with panels docked by this library, and saves and restores them as
 * property lists. The constructor registers one creator for each panel, makes the groups from tab
 * type names and docks them in the order the arrangement gives. The creators take their content
 * widgets from the base class, which can then see what a step moved and painted. `FindSaveFault`
 * compares a save with a table of known sizes and digests.
 */
#include "Scene.h"

#include <kivworkspace/panelgroups/WorkspaceFrame.h>
#include <kivworkspace/savedworkspaces/LayoutData.h>
#include <kivworkspace/workspace/TabCreator.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>

#include <kivcore/proplist/PropList.h>
#include <kivui/qt/Bridge.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

namespace bench {

namespace {

using namespace kivworkspace::workspace;
using kivcore::proplist::PropList;

/// What `Save` gave for each arrangement before its writer was made faster. A change of one byte changes the digest.
struct SavedForm
{
    int groupCount;
    bool isOther;
    std::size_t size;
    std::uint64_t digest;
};

// The group count and `isOther` together are the key. An arrangement without a row counts as a
// fault in `FindSaveFault`, so a benchmark that checks its save at a new group count needs a new
// row here.
constexpr SavedForm kSavedForms[] = {
    {8, false, 8043, 0x8285C3F0EBC80B54},    {32, false, 28115, 0xF2569B238FF6C900},
    {32, true, 28126, 0x51885CB6A1EAD361},   {128, false, 108559, 0xA807B6F4BAC6E37C},
    {128, true, 108986, 0xE635C857E4C605ED},
};

/// FNV-1a, 64 bits.
std::uint64_t DigestOf(std::string const& bytes)
{
    constexpr std::uint64_t kOffsetBasis = 0xCBF29CE484222325;
    constexpr std::uint64_t kPrime = 0x100000001B3;
    std::uint64_t digest = kOffsetBasis;
    // The cast matters where `char` is signed: a byte above 127 would otherwise be widened with
    // ones and flip the upper bits of the digest too. The product wraps at 64 bits, as the hash
    // intends.
    for (char const byte : bytes)
        digest = (digest ^ static_cast<unsigned char>(byte)) * kPrime;
    return digest;
}

class KivScene final : public Scene
{
public:
    explicit KivScene(Arrangement const& arrangement) : Scene(arrangement)
    {
        mWorkspace.AttachToClientApp(kivui::qt::ToPlatformWindow(GetWindow()));
        // The groups below name their panels by tab type alone, so the creators are registered
        // first.
        for (int panel = 0; panel < arrangement.PanelCount(); ++panel)
            mWorkspace.RegisterTabCreator(new Creator(*this, panel));

        TopLevelWindow& window = *mWorkspace.GetMainTopLevelWindow();
        std::vector<boost::intrusive_ptr<WorkspaceFrame>> groups;
        groups.reserve(arrangement.groupCount);
        for (int group = 0; group < arrangement.groupCount; ++group)
        {
            // Back panel first, front panel second. `FindRootBar` measures the front ones, so
            // those must be the tabs in sight.
            groups.push_back(window.CreateWorkspaceFrame(
                std::vector{TabType(arrangement.BackPanel(group)), TabType(arrangement.FrontPanel(group))}));
        }

        window.SetRootFrame(groups.front(), /*show=*/false);
        // Group 0 is the root already, and each split docks a new group beside one that is in
        // place. With 4 groups and a root that is side by side: 2 goes right of 0, then 1 below 0
        // and 3 below 2.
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

    // Stops at the property list, so the cost of writing XML, which `Save` includes, stays out of
    // the timing.
    void SaveInMemory() const override
    {
        PropList data;
        SaveWorkspace(mWorkspace, data, /*userName=*/{});
        benchmark::DoNotOptimize(data);
    }

    std::string FindSaveFault() const override
    {
        Arrangement const& arrangement = GetArrangement();
        std::string const saved = Save();
        SavedForm const actual{arrangement.groupCount, arrangement.isOther, saved.size(), DigestOf(saved)};
        // Matches the key only. Size and digest are compared afterwards, so a missing row and a
        // changed save end in the same message.
        auto const same = [&](SavedForm const& form) {
            return form.groupCount == actual.groupCount && form.isOther == actual.isOther;
        };
        auto const expected = std::ranges::find_if(kSavedForms, same);
        if (expected != std::end(kSavedForms) && expected->size == actual.size && expected->digest == actual.digest)
            return {};
        std::array<char, 128> fault{};
        // Prints the actual values in the form of a `kSavedForms` row, such as {8, false, 8043,
        // 0x8285C3F0EBC80B54}. The digest is padded to 16 digits. The longest possible message has
        // 99 characters and fits the buffer.
        std::snprintf(fault.data(), fault.size(), "The saved data differs from before: {%d, %s, %zu, 0x%016llX}.",
                      actual.groupCount, actual.isOther ? "true" : "false", actual.size,
                      static_cast<unsigned long long>(actual.digest));
        return fault.data();
    }

    void Restore(std::string const& saved) override
    {
        PropList data;
        kivcore::proplist::utils::ReadPropList(saved, data);
        RestoreWorkspace(mWorkspace, data, /*applyMainPlacement=*/false, /*restoreMaximized=*/true,
                         /*forceRelayout=*/false);
    }

private:
    // Groups and creators must agree on this string, so both get it here; panel 5 is "P5".
    static std::string TabType(int panel) { return PanelName(panel).toStdString(); }

    class Creator final : public TabCreator
    {
    public:
        Creator(KivScene& scene, int panel) : TabCreator(TabType(panel)), mScene(scene), mPanel(panel) {}

        boost::intrusive_ptr<TabPanel> CreateTabPanel(Workspace* workspace, WorkspaceFrameBase* frame) const override
        {
            auto panel = kivui::MakeRef<TabPanel>(workspace, frame, /*wantsFocus=*/true, GetType(),
                                                  PanelName(mPanel).toStdU16String());
            // `MakeContent` also records the widget in the scene, in this panel's slot. If a panel
            // is created again, the new widget replaces the old one there.
            kivui::qt::SetContentWidget(*panel, mScene.MakeContent(mPanel));
            return panel;
        }

    private:
        KivScene& mScene;
        int mPanel;
    };

    // As a member of the derived class it is destroyed before the base class's window, to which it
    // is attached.
    Workspace mWorkspace;
};

} // namespace

std::unique_ptr<Scene> MakeKivScene(Arrangement const& arrangement)
{
    return std::make_unique<KivScene>(arrangement);
}

} // namespace bench
