#pragma once

#include <kivui/ui/OS_ScaledView.h>

namespace kivui::ui {

/// A light view that can have child windows put into it: they go into its view container, which always fills it.
class UI_OSSubViewAdapter : public UI_SubView
{
public:
    UI_OSSubViewAdapter()
    {
        ConstructionGuard const guard(*this);
        // The adapter already lies in scaled units.
        mContainer->SetIgnoreScale(true);
        mContainer->UI_Show(true);
        ChildPushBack(mContainer);
    }

    OS_ViewContainer* GetOSViewContainer() const { return mContainer.get(); }

    void UI_SizeChanged(RectT<float> const& rect) override { mContainer->UI_SetLocalRectF(rect); }

private:
    intrusive_ptr<OS_ViewContainer> mContainer = MakeRef<OS_ViewContainer>();
};

} // namespace kivui::ui
