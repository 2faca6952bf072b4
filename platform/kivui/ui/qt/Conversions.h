#pragma once

#include <kivui/ui/Events.h>

#include <QRect>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace kivui::qt {

inline QRect ToQRect(RectT<int> const& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

inline RectT<int> FromQRect(QRect const& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

ui::ModKeys FromQt(Qt::KeyboardModifiers modifiers);
ui::KeyboardEvent FromQt(QKeyEvent const& event);
/// Both positions of the two pointer events are in screen coordinates.
ui::MouseEvent FromQt(QMouseEvent const& event, int clickCount);
ui::MouseEvent FromQt(QWheelEvent const& event);

} // namespace kivui::qt
