#pragma once

#include "DocumentPanels.h"

#include <kivworkspace/workspace/TabPanel.h>

#include <kivcore/proplist/PropList.h>
#include <kivcore/utility/Strings.h>
#include <kivui/qt/Bridge.h>

#include <QAbstractItemView>

namespace workbench {

using kivcore::proplist::PropList;
using kivworkspace::PointT;

/// A panel that is named after its tab type and filled by one Qt widget.
class WidgetPanel : public ws::TabPanel
{
protected:
    WidgetPanel(Application& application, ws::WorkspaceFrameBase* frame, char const* tabType)
        : TabPanel(&application.GetWorkspace(), frame, /*wantsFocus=*/true, tabType,
                   kivcore::utility::UTF8to16(tabType))
    {}

    /// The panel owns the widget, which is deleted shortly after the panel.
    template <typename Widget>
    Widget* SetContent(Widget* widget)
    {
        // The panel group draws the frame, and the widget's background should continue the tab's.
        if constexpr (std::is_base_of_v<QAbstractScrollArea, Widget>)
        {
            widget->setFrameShape(QFrame::NoFrame);
            widget->viewport()->setBackgroundRole(QPalette::Window);
        }
        // Scrolled by whole rows, a list that is a few pixels short of its rows, as a layout kept at another UI scale
        // makes it, hides a whole row to show its current one, and leaves a row's height empty below the last.
        if constexpr (std::is_base_of_v<QAbstractItemView, Widget>)
        {
            widget->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
            widget->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        }
        kivui::qt::SetContentWidget(*this, widget);
        return widget;
    }

    /// The receiver for connections that call the panel: they end with it, not with its widget.
    QObject mConnections;
};

} // namespace workbench
