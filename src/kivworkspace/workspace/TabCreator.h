#pragma once

#include <kivworkspace/Common.h>
#include <kivworkspace/workspace/TabPanel.h>

#include <utility>

namespace kivworkspace::workspace {

class Workspace;
class WorkspaceFrameBase;

/// Makes the panels of one tab type, and says what closing one means. By default a closed panel is destroyed and its
/// saved state is kept, so that the next panel of the type comes back in its place, as it was.
class KIVWORKSPACE_API TabCreator
{
public:
    explicit TabCreator(std::string tabType) : mTabType(std::move(tabType)) {}
    virtual ~TabCreator() = default;

    TabCreator(TabCreator const&) = delete;
    TabCreator& operator=(TabCreator const&) = delete;

    std::string GetType() const { return mTabType; }

    /// A new panel for the group, which then adds it. Null declines.
    virtual intrusive_ptr<TabPanel> CreateTabPanel(Workspace* workspace, WorkspaceFrameBase* frame) const = 0;

    /// A closed panel stays alive, hidden, and is shown again.
    virtual bool HidesWhenClosed() const { return false; }

    /// A closed panel is destroyed and forgotten, after `Workspace::NotifyObliterating`.
    virtual bool ObliteratesWhenClosed() const { return false; }

    /// The state of an obliterated panel is kept all the same.
    virtual bool SavesStateWhenObliterated() const { return false; }

private:
    std::string mTabType;
};

} // namespace kivworkspace::workspace
