#pragma once

#include <kivworkspace/Common.h>
#include <kivworkspace/layout/InsertionType.h>

#include <vector>

namespace kivworkspace::workspace {

class Frame;
class LayoutManager;

/// What a drop does with the dragged tabs.
enum class DropType
{
    kNone = 0,
    kTop = 1,
    kLeft = 2,
    kBottom = 3,
    kRight = 4,
    kTabs = 5,   ///< Adds them to the target's tabs.
    kTabWell = 6 ///< Inserts them at a position in the target's tab well.
};

/// Whether the drop docks beside its target.
constexpr bool IsSideDrop(DropType type)
{
    return type >= DropType::kTop && type <= DropType::kRight;
}

/// The side on which a side drop docks.
constexpr InsertionType ToInsertionType(DropType type)
{
    return static_cast<InsertionType>(static_cast<int>(type) - static_cast<int>(DropType::kTop));
}

/// A polygon over a frame, and what a drop into it does.
class DropZone
{
public:
    using DropType = workspace::DropType;

    DropZone() = default;
    DropZone(LayoutManager* layoutManager, std::vector<PointT<int>> area, DropType type, Frame* frame)
        : mLayoutManager(layoutManager), mArea(std::move(area)), mFrame(frame), mType(type)
    {}

    LayoutManager* GetLayoutManager() const { return mLayoutManager; }
    std::vector<PointT<int>> GetArea() const { return mArea; }
    Frame* GetFrame() const { return mFrame; }
    DropType GetType() const { return mType; }

    /// Always empty: a zone predicts nothing. `LayoutManager::PreviewAddFrame` does.
    RectT<int> GetPositionOfFrameIfDropped(Frame const*) const { return {}; }

private:
    LayoutManager* mLayoutManager = nullptr;
    std::vector<PointT<int>> mArea;
    Frame* mFrame = nullptr;
    DropType mType = DropType::kNone;
};

/// The trapezoid of the given depth whose long side is a side of `rect`; empty unless `side` is a side drop.
KIVWORKSPACE_API std::vector<PointT<int>> MakeSideTrapezoid(RectT<int> const& rect, DropType side, int depth);

} // namespace kivworkspace::workspace
