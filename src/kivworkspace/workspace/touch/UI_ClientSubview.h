#pragma once

#include <kivworkspace/Common.h>

#include <kivui/ui/UI_Node.h>

namespace kivworkspace::sharedui {

/// The part of a touch container that holds the host's views. It sizes itself to them, and shows and hides its
/// container.
class KIVWORKSPACE_API UI_ClientSubview : public kivui::ui::UI_SubView
{
public:
    /// Inside a container, only the size counts, and it is at least the container's minimum.
    void UI_SetLocalRectF(RectT<float> const& rect) override;
    void UI_Show(bool show) override;

protected:
    void ChildAdded(UI_Node& child) override;
    void ChildRemoved(UI_Node& child) override;

private:
    void Resize(PointT<float> const& size);
};

} // namespace kivworkspace::sharedui
