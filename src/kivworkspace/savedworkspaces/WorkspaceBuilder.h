#pragma once

#include <kivworkspace/layout/Axis.h>
#include <kivworkspace/savedworkspaces/TabPanelPool.h>

#include <kivcore/proplist/PropList.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kivworkspace::workspace {

class Splitter;
class TopLevelWindow;
class WorkspaceFrame;

/// A place in a window's tree under construction, and what is needed to fill it.
struct BuildContext
{
    TabPanelPool& pool;
    Splitter& parent;
    Side side;
    /// The groups that become the window's children when the tree is done.
    std::vector<intrusive_ptr<WorkspaceFrame>>& groups;
};

/// Describes one element of a window's tree.
class KIVWORKSPACE_API BuilderBase
{
public:
    BuilderBase() = default;
    BuilderBase(BuilderBase const&) = delete;
    BuilderBase& operator=(BuilderBase const&) = delete;
    virtual ~BuilderBase() = default;

    virtual void Build(Workspace* workspace, TopLevelWindow* window, BuildContext const& context) = 0;
};

/// Describes a panel group by its tab types. Types that yield no panel are left out. A description holds no saved
/// state, so each panel placed is handed an empty list, also one that the arrangement before had.
class KIVWORKSPACE_API FrameBuilder : public BuilderBase
{
public:
    explicit FrameBuilder(std::string tabType);
    explicit FrameBuilder(std::vector<std::string> tabTypes = {});

    /// A hidden tab starts out closed, and opens in this group.
    void AddTab(std::string tabType, bool hidden);
    void SetFrontTabIdx(unsigned const& index) { mFrontIndex = index; }

    void Build(Workspace* workspace, TopLevelWindow* window, BuildContext const& context) override;

private:
    void BuildVisibleTabs(WorkspaceFrame& group, TabPanelPool& pool) const;
    void BuildHiddenTabs(WorkspaceFrame& group, TabPanelPool& pool);

    std::vector<std::string> mVisibleTypes;
    std::vector<std::string> mHiddenTypes;
    unsigned mFrontIndex = 0;
};

/// Describes a splitter and its two sides. A vertical splitter puts them side by side.
class KIVWORKSPACE_API SplitterBuilder : public BuilderBase
{
public:
    explicit SplitterBuilder(bool vertical);
    SplitterBuilder(bool vertical, std::unique_ptr<BuilderBase> first, std::unique_ptr<BuilderBase> second);

    /// Replaces what that side held.
    void AddElement(std::unique_ptr<BuilderBase> element, bool first);
    /// The share of the left or top side; half unless set.
    void SetSplitVal(float share) { mSplit = share; }

    void Build(Workspace* workspace, TopLevelWindow* window, BuildContext const& context) override;

private:
    bool mVertical;
    PerSide<std::unique_ptr<BuilderBase>> mChildren;
    std::optional<float> mSplit;
};

/// A built-in workspace: either windows described in code, or layout data that the host puts into `GetPropList`.
class KIVWORKSPACE_API WorkspaceBuilder
{
public:
    /// The unnamed flag has no effect.
    WorkspaceBuilder(Workspace& workspace, bool, bool usePropList);
    virtual ~WorkspaceBuilder();

    /// The first window is the main one. `topBarTabType` is empty for a window without a top bar.
    void AddWindow(std::unique_ptr<BuilderBase> root, RectT<int> const& globalRect, std::string topBarTabType);

    kivcore::proplist::PropList& GetPropList() { return mPropList; }
    bool UsePropList() const { return mUsePropList; }

    /// Replaces the arrangement by the added windows, reusing the windows and panels that exist. An override may go on
    /// with what cannot be described here, such as further border bars and stacked groups.
    virtual void BuildWorkspace();

private:
    struct WindowEntry
    {
        std::unique_ptr<BuilderBase> root;
        RectT<int> globalRect;
        std::string topBarTabType;
    };

    void BuildWindow(TopLevelWindow& window, WindowEntry const& entry, TabPanelPool& pool);

    Workspace& mWorkspace;
    bool mUsePropList;
    kivcore::proplist::PropList mPropList;
    std::vector<WindowEntry> mWindows;
};

} // namespace kivworkspace::workspace
