/*
 * Rebuilds one window from its saved property list: the tree of splitters and groups, the
 * rectangle or native placement, the border bars of a main window and, on request, the maximized
 * frame. The tree grows recursively inside a NewTree that is still detached from the window, with
 * the tab pool and the group list handed down in each BuildContext. It is installed once the
 * window has been placed and shown, and is then laid out. The maximized frame comes last, because
 * its path is walked through the installed tree.
 */
#include <kivworkspace/savedworkspaces/detail/LayoutReader.h>

#include <kivworkspace/layout/Splitter.h>
#include <kivworkspace/panelgroups/WorkspaceFrame.h>
#include <kivworkspace/savedworkspaces/detail/GroupReader.h>
#include <kivworkspace/savedworkspaces/detail/Rearrangement.h>
#include <kivworkspace/workspace/TabPanel.h>
#include <kivworkspace/workspace/TopLevelWindow.h>
#include <kivworkspace/workspace/Workspace.h>
#include <kivworkspace/workspace/WorkspaceBorderElement.h>

#include <kivui/ui/UI_NodeManager.h>

#include <algorithm>

namespace kivworkspace::workspace {
namespace {

/// No window comes back too small to be seen and taken hold of.
constexpr int kMinWindowExtent = 32;

// Only width and height are scaled; the position is clamped as it stands. At scale 1.5 a saved
// {100, 50, 800, 10} gives {100, 50, 1200, 32}: the height of 15 is raised to the minimum.
// Clamping before rounding keeps the conversion to int in range.
RectT<int> ReadRect(PropList const& list, float scale)
{
    auto const position = [](int value) { return std::clamp(value, -format::kMaxExtent, format::kMaxExtent); };
    auto const extent = [&](int value) {
        return kivcore::geom::RoundToInt(
            std::clamp<float>(static_cast<float>(value) * scale, kMinWindowExtent, format::kMaxExtent));
    };

    // Neither the pointer nor the count is checked here, so the list must already be known to hold
    // four values.
    std::vector<int> const& values = *list.Find<std::vector<int>>(format::kRect);
    return {position(values[0]), position(values[1]), extent(values[2]), extent(values[3])};
}

// Declared ahead because splitters and their elements restore each other recursively.
void RestoreLayoutElement(TopLevelWindow& window, PropList const& element, BuildContext const& place);

void RestoreSplitter(TopLevelWindow& window, Splitter& splitter, PropList const& list, TabPanelPool& pool,
                     TopLevelWindow::FrameList& groups)
{
    splitter.SetVertical(list.GetValueOr(format::kVertical, false));
    splitter.SetPlacement(list.GetValueOr(format::kSplit, 0.0f));
    for (Side const side : kBothSides)
    {
        // The saved visibility goes in before the child is restored, since a child that becomes a
        // placeholder hides its side again.
        splitter.SetSideVisible(side, list.GetValueOr(format::kSideVisible[side], true));
        if (PropList const* const child = list.GetSubList(format::kChild[side]))
            RestoreLayoutElement(window, *child, {pool, splitter, side, groups});
    }
}

// The first key found decides, in the order splitter, frame, proxy. An element with none of them
// leaves the side without a child.
void RestoreLayoutElement(TopLevelWindow& window, PropList const& element, BuildContext const& place)
{
    if (PropList const* const list = element.GetSubList(format::kSplitter))
    {
        // The direction is provisional; RestoreSplitter sets the saved one.
        auto& splitter = place.parent.EmplaceChild<Splitter>(place.side, /*vertical=*/false);
        RestoreSplitter(window, splitter, *list, place.pool, place.groups);
    }
    else if (PropList const* const frame = element.GetSubList(format::kFrame))
        RestoreFrame(window, *frame, place);
    else if (PropList const* const proxy = element.GetSubList(format::kFrameProxy))
        RestoreFrameProxy(window, *proxy, place);
}

// False when no placement was saved as well as when the window does not accept it, so the caller
// falls back to the rectangle in both cases.
bool RestoreNativePlacement(TopLevelWindow& window, PropList const& list)
{
    PropList const* const placement = list.GetSubList(format::kPlacement);
    return placement && window.RestoreWindowStateData(*placement);
}

void RestoreBorderBar(TopLevelWindow& window, format::BorderBar const& bar, PropList const& list)
{
    auto const* const tabType = list.Find<std::string>(bar.tabType);
    if (!list.GetValueOr(bar.present, false) || !tabType)
        return;

    window.SetStaticElement(*tabType, bar.side, /*relayout=*/false);
    auto* const element = dynamic_cast<WorkspaceBorderElement*>(window.GetStaticElement(bar.side));
    // An empty key marks a bar for which no minimized state is kept.
    if (element && !bar.minimized.empty())
        element->SetIsMinimized(list.GetValueOr(bar.minimized, false));
}

// Each character picks one side, starting below the root holder: first then second leads to the
// second child of the root's first child. A path that runs through something other than a
// splitter, has an unknown step or ends on something other than a Frame gives null.
Frame* FindFrameByPath(std::string const& path, Splitter& rootHolder)
{
    LayoutManagerElement* element = &rootHolder;
    for (char const step : path)
    {
        auto const* const splitter = dynamic_cast<Splitter*>(element);
        if (!splitter || (step != format::kPathStep.first && step != format::kPathStep.second))
            return nullptr;
        element = splitter->GetChild(step == format::kPathStep.first ? Side::kFirst : Side::kSecond);
    }
    return dynamic_cast<Frame*>(element);
}

void RestoreMaximizedFrame(LayoutManager& layout, PropList const& list)
{
    std::string const path = list.GetValueOr(format::kMaximizedPath, std::string());
    if (Frame* const frame = FindFrameByPath(path, *layout.GetRootSplitter()))
        layout.SetMaximizedFrame(frame);
}

} // namespace

void RestoreTopLevelFrame(TopLevelWindow& window, PropList const& list, TabPanelPool& pool,
                          WindowRestoreOptions const& options)
{
    // A named object, so that it lasts to the end of the function and spans the whole rebuild.
    kivui::ui::UI_NodeManager::GroupingFocusChanges const grouping;
    LayoutManager& layout = *window.GetLayoutManager();
    RectT<int> const savedRect = ReadRect(list, window.GetRecommendedScaleFactor());

    NewTree tree(window);
    RestoreSplitter(window, *tree.rootHolder, *list.GetSubList(format::kSplitter), pool, tree.groups);

    // With applyPlacement off, neither the native placement nor the rectangle is touched.
    // Otherwise the rectangle serves only when the native placement fails.
    bool const placedByRect = options.applyPlacement && !RestoreNativePlacement(window, list);
    if (placedByRect)
        PlaceWindow(window, savedRect, /*mayOverhang=*/window.CanMegaZoom());

    window.UI_Show(true);
    tree.Install();
    if (window.IsMain())
    {
        for (format::BorderBar const& bar : format::kBorderBars)
            RestoreBorderBar(window, bar, list);
    }

    layout.Layout(window.UI_GetLocalRect(), /*distribute=*/false, /*prepare=*/true, /*keepPositions=*/false);
    bool const aboutToBeMaximized = window.UI_IsMaximized() && window.UI_IsSettling();
    // Only the size counts, not the position. A window saved 1200 wide that was fitted to 1000
    // gets a second layout pass with distribute on; one that is still settling into its maximized
    // state does not count as resized.
    bool const resized = !aboutToBeMaximized && window.UI_GetGlobalStructureRect().Size() != savedRect.Size();
    if (resized || (placedByRect && options.forceRelayout))
        layout.Layout(window.UI_GetLocalRect(), /*distribute=*/true, /*prepare=*/true, /*keepPositions=*/false);

    if (options.restoreMaximized)
        RestoreMaximizedFrame(layout, list);
}

} // namespace kivworkspace::workspace
