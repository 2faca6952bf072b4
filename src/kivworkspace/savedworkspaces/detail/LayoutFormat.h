#pragma once

#include <kivworkspace/layout/Axis.h>
#include <kivworkspace/layout/InsertionType.h>
#include <kivworkspace/savedworkspaces/WorkspaceError.h>

#include <kivcore/proplist/PropList.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kivworkspace::workspace {

using kivcore::proplist::PropList;

/// The keys of layout data, and what the writer and the reader must agree on.
namespace format {

using Key = std::string_view;

inline constexpr std::string_view kCurrentVersion = "1.2";

// The root list
inline constexpr Key kVersion = "KIV_Wrkspce";
inline constexpr Key kUserName = "UserName";
inline constexpr Key kMonitors = "MonitorInfo";
inline constexpr Key kWindowPrefix = "TopLevelFrame-";
inline constexpr Key kWindowCount = "SerCfgMax";
inline constexpr Key kRemovedWindows = "WSInstanceData";

// A window. It is also the element that holds the root splitter.
inline constexpr Key kRect = "SzPos";
inline constexpr Key kPlacement = "WinState";
inline constexpr Key kMaximizedPath = "MaxFramePath";

struct BorderBar
{
    InsertionType side;
    Key present;
    Key tabType;
    /// Empty where the state is not stored.
    Key minimized = {};
};

inline constexpr BorderBar kBorderBars[] = {{InsertionType::kTop, "HasToolBar", "ToolBarTabType", "ToolBarMinimized"},
                                            {InsertionType::kLeft, "HasLeftBar", "LeftBarTabType"},
                                            {InsertionType::kRight, "HasRightBar", "RightBarTabType"},
                                            {InsertionType::kBottom, "HasStatBar", "StatBarTabType"}};

/// The steps of `kMaximizedPath`, from the root splitter down.
inline constexpr PerSide<char> kPathStep{'0', '1'};

// An element holds one of these.
inline constexpr Key kSplitter = "Splitter";
inline constexpr Key kFrame = "Frame";
inline constexpr Key kFrameProxy = "FrameProxy";

// A splitter
inline constexpr Key kVertical = "Orient";
inline constexpr Key kSplit = "Place";
inline constexpr PerSide<Key> kSideVisible{"Sub1Vis", "Sub2Vis"};
inline constexpr PerSide<Key> kChild{"Sub1", "Sub2"};

// A frame. A frame proxy has `kTabTypes`, with their states under `kClosedStatePrefix`.
inline constexpr Key kShown = "Vis";
inline constexpr Key kFrontTab = "CurrTab";
inline constexpr Key kTabTypes = "TabIDs";
inline constexpr Key kStatePrefix = "VisTabState-";
inline constexpr Key kClosedTabTypes = "ReanimTabs";
inline constexpr Key kClosedStatePrefix = "HidTabState-";
inline constexpr Key kStackedFlags = "StackedViewFlags";
inline constexpr Key kSectionsOpen = "StackedViewOpen";
inline constexpr Key kSectionHeights = "StackedViewClientHeights";

// The removed windows, and the record of one
inline constexpr Key kRecordPrefix = "FrameReanim-";
inline constexpr Key kRecordCount = "FrameReanimMax";
inline constexpr Key kRecordTabTypes = "RemovedTabs";
inline constexpr Key kRecordLayout = "WinSerData";
inline constexpr Key kRecordKeptTabs = "HiddenTabs";

/// Sizes in a file are clamped to this many pixels, and positions to this far from the origin.
inline constexpr int kMaxExtent = 32767;

std::string IndexedKey(Key prefix, std::size_t index);

/// Empty when the key is missing.
std::vector<std::string> GetStrings(PropList const& list, Key key);

/// The sub-lists numbered from 0 up to the count under `countKey`, leaving out those that do not exist.
std::vector<PropList const*> GetNumberedLists(PropList const& list, Key prefix, Key countKey);

/// An empty fragment is an empty list; an unreadable one gives nothing.
std::optional<PropList> ReadFragment(std::string const& xml);

/// Whether the reader can build a window from the list.
bool IsValidWindow(PropList const& window);

/// Why the reader would refuse the data, if it would.
std::optional<WorkspaceError> FindFault(PropList const& data);

} // namespace format
} // namespace kivworkspace::workspace
