#pragma once

#include <kivworkspace/Common.h>

#include <kivcore/utility/WeakRef.h>

#include <vector>

namespace kivworkspace::workspace {

class Frame;
class LayoutManager;
class Splitter;

/// A node of the layout tree. Wherever a dimension is chosen by a bool, false is the width and true the height.
class KIVWORKSPACE_API LayoutManagerElement : public kivcore::utility::WeakTarget
{
public:
    virtual ~LayoutManagerElement() = default;

    /// Whether this subtree lets a snap size of `frame` act on a dragged bar.
    virtual bool AllowSnapping(bool heightDimension, Frame const* frame) const;

    PointT<int> GetMinimumSize() const { return DoGetMinimumSize(); }

    /// Appends the sizes that the element would like to have.
    void GetSnapSizes(std::vector<PointT<int>>& sizes) const { DoGetSnapSizes(sizes); }

    /// The size that the element holds on to in the dimensions in which it is not stretchy.
    PointT<int> GetConstraintSize() const;
    void GetConstraintSize(PointT<int>& size) const { size = GetConstraintSize(); }

    bool IsStretchy(bool heightDimension) const { return DoGetIsStretchy(heightDimension); }

    /// Null once the manager is gone.
    LayoutManager* GetLayoutManager() const { return mLayoutManager.Get(); }
    void SetLayoutManager(LayoutManager* layoutManager);

    /// Null for a root holder and for an element outside a tree. A splitter sets it when it takes or gives up a child.
    Splitter* GetParent() const { return mParent; }
    void SetParent(Splitter* parent) { mParent = parent; }

protected:
    explicit LayoutManagerElement(LayoutManager* layoutManager);

    virtual PointT<int> DoGetMinimumSize() const = 0;
    virtual void DoGetSnapSizes(std::vector<PointT<int>>& sizes) const = 0;
    virtual void DoGetConstraintSize(PointT<int>& size) const = 0;
    virtual bool DoGetIsStretchy(bool heightDimension) const = 0;

private:
    kivcore::utility::WeakRef<LayoutManager> mLayoutManager;
    Splitter* mParent = nullptr;
};

} // namespace kivworkspace::workspace
