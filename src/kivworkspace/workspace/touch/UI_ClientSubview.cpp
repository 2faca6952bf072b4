/*
 * Keeps the host's view area as large as its children need, and passes showing and hiding on to
 * the touch container round it. Each new size goes through UI_SetLocalRectF, where the container
 * supplies the position and the minimum size.
 */
#include <kivworkspace/workspace/touch/UI_ClientSubview.h>

#include <kivworkspace/workspace/WorkspaceUtils.h>
#include <kivworkspace/workspace/touch/UI_TouchContainer.h>

namespace kivworkspace::sharedui {

void UI_ClientSubview::UI_SetLocalRectF(RectT<float> const& rect)
{
    auto const* const container = dynamic_cast<UI_TouchContainer const*>(UI_GetParentNode());
    if (!container)
        return UI_SubView::UI_SetLocalRectF(rect);

    UI_SubView::UI_SetLocalRectF({container->CalculateClientTopLeft(), container->RaisedToMinimum(rect.Size())});
}

void UI_ClientSubview::UI_Show(bool show)
{
    UI_SubView::UI_Show(show);
    if (UI_Node* const container = UI_GetParentNode())
        container->UI_Show(show);
}

void UI_ClientSubview::ChildAdded(UI_Node& child)
{
    Resize(Union(UI_GetLocalRectF(), child.UI_GetLocalRectF(/*inParent=*/true)).Size());
}

void UI_ClientSubview::ChildRemoved(UI_Node& /*child*/)
{
    // Measures the children afresh, so the view can shrink here, whereas the union taken for a new
    // child never makes it smaller.
    Resize(workspace::WorkspaceUtils::CalculateChildRect(this).Size());
}

void UI_ClientSubview::Resize(PointT<float> const& size)
{
    UI_SetLocalRectF({UI_GetLocalRectF(/*inParent=*/true).Origin(), size});
}

} // namespace kivworkspace::sharedui
