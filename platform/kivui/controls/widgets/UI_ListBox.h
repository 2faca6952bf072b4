#pragma once

#include <kivui/ui/UI_WidgetView.h>

namespace kivui::controls {

/// One entry of a list box: a light view with light children. It keeps its size; the list gives it its place.
class UI_ListBoxItem : public ui::UI_SubView
{};

/// A scrolling column of views.
class UI_ListBox : public ui::WithWidget<ui::UI_SubView>
{
public:
    UI_ListBox();

    /// A list that is emptied and filled again in one go keeps its scroll position.
    void AppendItem(intrusive_ptr<UI_ListBoxItem> const& item);
    void RemoveAllItems();

    /// The width that the scroll bar leaves to the items.
    float GetItemWidth() const;

private:
    class Widget;

    Widget& GetScrollArea() const;
};

} // namespace kivui::controls
