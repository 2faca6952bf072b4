/*
 * Gives elements of the layout tree their defaults: snapping is let through, and the constraint
 * size is returned by value from what the out-parameter hook of the concrete element fills in.
 */
#include <kivworkspace/layout/LayoutManagerElement.h>

#include <kivworkspace/layout/LayoutManager.h>

namespace kivworkspace::workspace {

LayoutManagerElement::LayoutManagerElement(LayoutManager* layoutManager) : mLayoutManager(layoutManager) {}

void LayoutManagerElement::SetLayoutManager(LayoutManager* layoutManager)
{
    mLayoutManager = layoutManager;
}

bool LayoutManagerElement::AllowSnapping(bool, Frame const*) const
{
    return true;
}

PointT<int> LayoutManagerElement::GetConstraintSize() const
{
    PointT<int> size;
    DoGetConstraintSize(size);
    return size;
}

} // namespace kivworkspace::workspace
