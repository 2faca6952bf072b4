/*
 * Fits the page into the widget and turns mouse strokes into shapes of the sketch. Press and move
 * collect a track in page coordinates, painting previews it, and the release adds the finished
 * shape. Painting and input share one transform, so a stroke appears under the pointer.
 */
#include "SketchCanvas.h"

#include "../Appearance.h"

#include <QMouseEvent>
#include <QPainter>

namespace workbench {

SketchCanvas::SketchCanvas(Sketch& sketch) : mSketch(sketch)
{
    // Qt no longer clears the background, so paintEvent has to fill the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
    sketch.Listen(this, [this] { update(); });
}

QRect SketchCanvas::GetPageRect() const
{
    constexpr int kMargin = 16;
    // A widget smaller than its margins still gets a room of 2 by 2, not an empty or negative one.
    QSize const room = size().shrunkBy(QMargins() + Scaled(kMargin)).expandedTo({2, 2});
    QSize const page = Sketch::kPageSize.scaled(room, Qt::KeepAspectRatio);
    return {QPoint((width() - page.width()) / 2, (height() - page.height()) / 2), page};
}

void SketchCanvas::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), GetColor(ColorRole::kContentBackground));
    painter.fillRect(GetPageRect().adjusted(-1, -1, 1, 1), GetColor(ColorRole::kApplicationBackground));
    // The clip is in widget coordinates and so has to be set before the transform.
    painter.setClipRect(GetPageRect());
    painter.setTransform(GetPageToWidget());

    mSketch.Paint(painter);
    if (!mTrack.isEmpty())
        mSketch.MakeShape(mTrack).Paint(painter);
}

void SketchCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;

    // Erasing leaves the track empty, so the moves and the release that follow do nothing.
    if (mSketch.GetTool() == SketchTool::kEraser)
        mSketch.EraseAt(ToPage(*event));
    else
        mTrack = {ToPage(*event)};
}

void SketchCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (mTrack.isEmpty())
        return;
    mTrack.append(ToPage(*event));
    update();
}

void SketchCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;

    // A click without a move leaves a single point and adds no shape.
    if (mTrack.size() > 1)
        mSketch.Add(mSketch.MakeShape(mTrack));
    mTrack.clear();
}

void SketchCanvas::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Undo))
        mSketch.GetHistory().undo();
    else if (event->matches(QKeySequence::Redo))
        mSketch.GetHistory().redo();
    else
        QWidget::keyPressEvent(event);
}

QTransform SketchCanvas::GetPageToWidget() const
{
    QRectF const page = GetPageRect();
    // A point is scaled first and then moved, so the page's origin lands on the top left corner of
    // the page rectangle.
    return QTransform::fromTranslate(page.x(), page.y())
        .scale(page.width() / Sketch::kPageSize.width(), page.height() / Sketch::kPageSize.height());
}

QPointF SketchCanvas::ToPage(QMouseEvent const& event) const
{
    return GetPageToWidget().inverted().map(event.position());
}

} // namespace workbench
