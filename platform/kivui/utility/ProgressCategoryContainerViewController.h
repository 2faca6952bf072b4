#pragma once

#include <kivui/ui/UI_WidgetView.h>
#include <kivui/utility/ProgressRegistry.h>

namespace kivui::utility {

/// Shows the progress registry, category by category, with buttons that pause, resume and cancel the items.
class ProgressCategoryContainerViewController
{
public:
    ProgressCategoryContainerViewController();

    /// Puts the view into the container, and keeps it up to date from now on.
    void AttachProgressCategoryContainerTree(ui::UI_Node& container);
    void UpdateSize(RectT<float> const& rect);

private:
    intrusive_ptr<ui::UI_WidgetView> mView;
    ProgressCategoryContainer::Subscription mSubscription;
};

} // namespace kivui::utility
