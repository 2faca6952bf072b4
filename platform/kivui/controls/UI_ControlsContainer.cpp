#include <kivui/controls/UI_ControlsContainer.h>

namespace kivui::controls {

void UI_ControlsContainer::BindChild(ui::UI_Node& child, Flags<Stretch> stretch)
{
    PointT<float> const corner =
        child.UI_GetLocalRectF(/*inParent=*/true).GetCorner(kivcore::geom::Corner::kBottomRight);
    mBindings.push_back({&child, stretch, UI_GetLocalRectF().Size() - corner});
}

void UI_ControlsContainer::AddFillingChild(intrusive_ptr<ui::UI_Node> const& child)
{
    ChildPushBack(child);
    child->UI_SetLocalRectF(UI_GetLocalRectF());
    BindChild(*child, {Stretch::kWidth, Stretch::kHeight});
    child->UI_Show(true);
}

void UI_ControlsContainer::UI_SizeChanged(RectT<float> const& rect)
{
    for (auto const& [child, stretch, margin] : mBindings)
    {
        RectT<float> place = child->UI_GetLocalRectF(/*inParent=*/true);
        if (stretch.Test(Stretch::kWidth))
            place.SetRight(std::max(place.x, rect.width - margin.x));
        if (stretch.Test(Stretch::kHeight))
            place.SetBottom(std::max(place.y, rect.height - margin.y));
        child->UI_SetLocalRectF(place);
    }
}

void UI_ControlsContainer::ChildRemoved(ui::UI_Node& child)
{
    std::erase_if(mBindings, [&](Binding const& binding) { return binding.child == &child; });
}

} // namespace kivui::controls
