#pragma once

#include <QMainWindow>

#include <memory>
#include <string>
#include <vector>

namespace bench {

/// A balanced tree of splitters whose orientation alternates, with two panels in each group.
struct Arrangement
{
    /// A power of two.
    int groupCount;
    /// The other arrangement of the same panels has its root turned, and its panels paired and ordered differently.
    bool isOther = false;

    int PanelCount() const { return 2 * groupCount; }
    bool RootIsSideBySide() const { return !isOther; }
    int BackPanel(int group) const { return isOther ? PanelCount() - 1 - group : 2 * group; }
    int FrontPanel(int group) const { return isOther ? group : 2 * group + 1; }

    /// Calls `split(group, newGroup, sideBySide)` for every group but the first, in an order in which they can dock.
    template <typename Split>
    void ForEachSplit(Split const& split) const
    {
        bool sideBySide = RootIsSideBySide();
        for (int span = groupCount; span > 1; span /= 2, sideBySide = !sideBySide)
        {
            for (int group = 0; group < groupCount; group += span)
                split(group, group + span / 2, sideBySide);
        }
    }
};

/// What a step did to the panels that are in sight.
struct StepEffect
{
    int moved = 0;
    int painted = 0;
    /// Resized or uncovered, and yet not painted.
    int stale = 0;
    int inSight = 0;
};

/// A main window full of docked panels. Both docking systems get the same window and the same empty content widgets.
class Scene
{
public:
    virtual ~Scene();

    /// The arrangement, in the form that the docking system keeps on disk.
    virtual std::string Save() const = 0;
    virtual void Restore(std::string const& saved) = 0;
    /// Writes the arrangement into the form in which the docking system keeps it in memory, and drops it.
    virtual void SaveInMemory() const = 0;
    /// Empty when `Save` gives the very bytes that it has always given for this arrangement; otherwise what differs.
    virtual std::string FindSaveFault() const { return {}; }

    QMainWindow& GetWindow() { return mWindow; }
    QMainWindow const& GetWindow() const { return mWindow; }
    /// In the window's coordinates. The root must be side by side.
    QPoint FindRootBar() const;
    /// What has happened since the last call.
    StepEffect TakeEffect();

protected:
    explicit Scene(Arrangement const& arrangement);

    Arrangement const& GetArrangement() const { return mArrangement; }

    static QString PanelName(int panel);
    QWidget* MakeContent(int panel);

private:
    class Content;

    Arrangement mArrangement;
    QMainWindow mWindow;
    std::vector<Content*> mContents;
};

/// Each creates the panels and docks them. The window is still hidden.
std::unique_ptr<Scene> MakeKivScene(Arrangement const& arrangement);
std::unique_ptr<Scene> MakeQDockScene(Arrangement const& arrangement);
/// With the window's layout switched off meanwhile. That spares a pass for each tab, and gives groups of even size.
std::unique_ptr<Scene> MakeBatchedQDockScene(Arrangement const& arrangement);

} // namespace bench
