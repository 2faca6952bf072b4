#pragma once

#include <kivworkspace/Common.h>

#include <kivui/controls/tabwell/UI_TabWell.h>

namespace kivworkspace::workspace {

/// The tabs of a switcher bar. They never scroll: those that do not fit are offered by the overflow popup, above
/// "Edit Workspaces...".
class KIVWORKSPACE_API WorkspaceSwitcherBarTabWell : public kivui::controls::UI_TabWell
{
public:
    using Names = std::vector<std::u16string>;

    /// The index that is reported when "Edit Workspaces..." is picked.
    static constexpr int kEditWorkspacesIndex = -100;

    explicit WorkspaceSwitcherBarTabWell(kivui::controls::TabItemActionCallback actionCallback);

    /// Switches once the present event is over, since a switch may move or destroy the bar. If it fails, the tab of the
    /// workspace that is still current comes back to the front.
    void ActivateWorkspace(std::u16string const& name);
    /// `kNoTab` when no tab has the name.
    int FindTab(std::u16string const& name) const;

    /// How many tabs, from the first, are meant to be in sight.
    void SetShownTabCount(std::size_t count) { mShownTabCount = count; }
    /// The width at which just those fit.
    float GetShownTabsWidth() const;
    /// The width at which every tab fits.
    float GetMeasuredWidth() const;
    /// The names of the tabs that are in sight, and of the others.
    void GetVisibleAndOverflowNames(Names& visible, Names& overflow) const;

    bool UI_DoTimerNotify(int id) override;

protected:
    void PopulateOverflowPopup() override;
    bool IsOverflowPopupShown() const override;
    bool IsPanDisabled() const override { return true; }
    void ScrollTabWell(int /*firstTab*/) override { UI_TabWell::ScrollTabWell(0); }

private:
    void SwitchToPendingWorkspace();

    std::size_t mShownTabCount = 0;
    std::u16string mPendingName;
    int const mSwitchTimerID;
};

} // namespace kivworkspace::workspace
