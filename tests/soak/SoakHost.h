#pragma once

#include "support/ScratchFolder.h"
#include "support/docking/DockingTest.h"

#include <kivworkspace/savedworkspaces/Manager.h>

#include <kivcore/proplist/PropList.h>

#include <set>

namespace test::soak {

/// A host with panels of every kind, a workspace manager, and a ledger of what it has entrusted to the library.
///
/// Every panel but the bars holds a text that no other has had. The ledger follows the host's own doings and what the
/// hooks announce; anything else that happens to a panel or to a text is a fault.
class SoakHost : public DockingTest
{
protected:
    /// The host keeps one panel of each of these types.
    static constexpr std::array kSingleTypes{"A", "B", "C", "Fixed", "Plain", "Stubborn", "Hides", "Hides2", "Saved"};
    /// There may be many of these, and each is gone for good when it closes.
    static constexpr char kDocument[] = "Doc";
    static constexpr char kToolBar[] = "Tools";
    static constexpr char kStatusBar[] = "Status";
    static constexpr std::array kWorkspaceNames{u"Wide", u"Scattered", u"Bare"};

    /// What a saved arrangement has to bring back.
    struct Memory
    {
        std::string arrangement;
        std::vector<PointT<int>> windowSizes;
        std::vector<RectT<int>> groupRects;
        /// False when a group is maximized or squeezed, and at a scale, by which saved sizes are rounded.
        bool exact = true;
        std::multiset<std::string> texts;
    };

    struct Snapshot
    {
        std::string xml;
        Memory memory;
    };

    /// The first of `kWorkspaceNames` is current.
    SoakHost();
    ~SoakHost() override;

    /// What an entry of the Window menu does.
    void Toggle(std::string const& tabType);
    void ToggleBar(std::string const& tabType);
    void Edit(TabPanel& panel);

    // These check that what comes back is what was saved.

    void SwitchTo(std::u16string const& name);
    void Revert(std::u16string const& name);
    /// Stores the arrangement on screen as the workspace, and as what it reverts to.
    void SaveAs(std::u16string const& name);
    /// Each start is in the other skin set.
    void QuitAndStartIn(std::u16string const& name);
    Snapshot TakeSnapshot() const;
    void Restore(Snapshot const& snapshot, bool restoreMaximized);

    /// Every live panel is in one place, no open one has gone or been replaced unannounced, and every text is kept.
    /// Then writes a text into the panels that are new.
    void AuditPanels();
    /// Every drag that the hooks announced has been said to end.
    void ExpectHooksPaired() const;

    std::unique_ptr<Manager> manager;
    /// Called once, from inside the next hook of a drag.
    std::function<void()> onDragHook;

private:
    class Creator;
    class HostWorkspace;

    void Start();
    void Quit();
    void OnHook(std::string const& event);
    void Arrange(std::string_view arrangement);
    Memory Remember() const;
    void LeaveCurrentWorkspace();
    void ExpectBack(Memory const& memory);
    std::vector<TestPanel*> LivePanels() const;

    ScratchFolder const mFolder;
    std::vector<kivcore::utility::WeakRef<TestPanel>> mPanels;
    /// The tab types of the panels that were open at the last audit, by their ids.
    std::map<unsigned, std::string> mOpen;
    /// The tab types of which a panel has been closed since.
    std::set<std::string> mClosed;
    std::multiset<std::string> mTexts;
    unsigned mTextCount = 0;
    unsigned mRestarts = 0;
    std::map<std::string, int> mUnpairedHooks;
    std::map<std::u16string, Memory> mDefinitions;
    std::map<std::u16string, Memory> mArchives;
};

} // namespace test::soak
