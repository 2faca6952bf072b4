#pragma once

#include <QObject>
#include <QPointF>

class QMouseEvent;
class QWindow;

namespace kivui::qt {

/// Watches the whole application for the UI layer. It takes input where it enters a window, before Qt picks a widget
/// for it, so that a drag outlives the widget that was pressed.
class InputFilter final : public QObject
{
public:
    /// Once for each `QApplication`; further calls do nothing.
    static void Install();

private:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool FilterWindowEvent(QWindow& window, QEvent& event);
    bool FilterMouse(QWindow& window, QMouseEvent& event);
    void CountClicks(QMouseEvent const& press);

    QPointF mLastPressPosition;
    quint64 mLastPressTime = 0;
    Qt::MouseButton mLastPressButton = Qt::NoButton;
    int mClickCount = 1;
    bool mLastPressUsed = false;
};

} // namespace kivui::qt
