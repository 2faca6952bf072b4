#pragma once

#include "Application.h"

#include <kivworkspace/switcher/WorkspaceSwitcherManager.h>

namespace workbench {

/// Keeps the order and the width of the switcher bar from one run to the next, which the library leaves to the host.
/// Every change is written at once, and a change that cannot be written is told to the user.
class SwitcherData : public Feature, private kivworkspace::sharedui::WorkspaceSwitcherListener
{
public:
    explicit SwitcherData(Application& application);
    ~SwitcherData() override;

    void Stop() override;

private:
    void WorkspacesConfigurationChanged() override { Store(); }
    void Store();

    Application& mApplication;
    kivworkspace::sharedui::WorkspaceSwitcherManager& mSwitcher;
    /// The data as it was last read or written.
    std::string mStored;
};

} // namespace workbench
