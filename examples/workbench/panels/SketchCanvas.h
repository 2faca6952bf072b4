#pragma once

#include "../documents/Sketch.h"

#include <QWidget>

namespace workbench {

/// Shows the sketch's page as large as it fits, and draws on it with the tool in hand.
class SketchCanvas final : public QWidget
{
public:
    explicit SketchCanvas(Sketch& sketch);

    /// Where the page is in the widget.
    QRect GetPageRect() const;

private:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    QTransform GetPageToWidget() const;
    QPointF ToPage(QMouseEvent const& event) const;

    Sketch& mSketch;
    /// Where the pointer has been since the press, on the page.
    QPolygonF mTrack;
};

} // namespace workbench
