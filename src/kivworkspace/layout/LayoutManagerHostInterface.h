#pragma once

#include <kivworkspace/Common.h>

namespace kivworkspace::workspace {

/// What a layout manager asks of its window.
class KIVWORKSPACE_API LayoutManagerHostInterface
{
public:
    virtual ~LayoutManagerHostInterface() = default;

    virtual void SuspendRedraws(bool suspend) = 0;

    /// Repaints at once.
    virtual void UpdateNow() = 0;

    virtual bool GetSplitterSnappingEnabled() const = 0;

    /// While this is false the tree can be edited, but nothing is placed.
    virtual bool GetLayoutEnabled() const = 0;

    /// The room that a splitter drag leaves to each panel group.
    virtual int GetTabMinHeight() const = 0;
    virtual int GetTabMinWidth() const = 0;
};

} // namespace kivworkspace::workspace
