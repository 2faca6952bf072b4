#pragma once

#include <kivui/ui/UI_Node.h>

namespace kivui::controls {

/// A view that holds controls, and stretches those that are bound to its far edges when its size changes.
class UI_ControlsContainer : public ui::UI_SubView
{
public:
    /// View descriptions store these values.
    enum class Stretch : std::uint32_t
    {
        kWidth = 4,
        kHeight = 8
    };

    /// From now on the child keeps its present distance from the container's right edge, its bottom edge, or both.
    void BindChild(ui::UI_Node& child, Flags<Stretch> stretch);

    /// Adds a shown child that always fills the container.
    void AddFillingChild(intrusive_ptr<ui::UI_Node> const& child);

    void UI_SizeChanged(RectT<float> const& rect) override;

protected:
    void ChildRemoved(ui::UI_Node& child) override;

private:
    struct Binding
    {
        ui::UI_Node* child;
        Flags<Stretch> stretch;
        PointT<float> margin;
    };

    std::vector<Binding> mBindings;
};

} // namespace kivui::controls
