/*
 * Holds the page's shapes and paints them, and makes new shapes from pointer tracks. Adding,
 * erasing and clearing all build a complete new list and pass it to Replace(), which pushes an
 * undoable edit that swaps it in. Reopen() bypasses this and empties the history. Every change of
 * shapes, tool or brush ends by calling the listeners.
 */
#include "Sketch.h"

#include <QPainter>

namespace workbench {

namespace {

// Added to the brush width as a whole, so half of it falls on each side of the line.
constexpr int kEraserReach = 10;

Shape Area(QString const& name, QPainterPath const& outline, QRgb color)
{
    return {SketchTool::kPen, name, outline, {.color = QColor(color), .width = 1, .filled = true}};
}

/// Land below a curve from the page's left edge to its right edge.
QPainterPath Hill(double left, QPointF const& control1, QPointF const& control2, double right)
{
    // The curve runs between heights at the left and right edges, and the path then closes along
    // the page's bottom corners. Since y grows downwards, a larger number means lower land.
    QRectF const page(QPointF(), Sketch::kPageSize);
    QPainterPath path({0, left});
    path.cubicTo(control1, control2, {page.right(), right});
    path.lineTo(page.bottomRight());
    path.lineTo(page.bottomLeft());
    path.closeSubpath();
    return path;
}

std::vector<Shape> DrawLandscape()
{
    QPainterPath sun;
    sun.addEllipse({660, 270}, 88, 88);

    QPainterPath birds;
    for (QPointF const& at : {QPointF(230, 150), QPointF(305, 112), QPointF(335, 176)})
    {
        birds.moveTo(at + QPointF(-20, -6));
        birds.quadTo(at + QPointF(-8, -13), at);
        birds.quadTo(at + QPointF(8, -13), at + QPointF(20, -6));
    }

    return {Area("Sun", sun, 0xeba85c),
            Area("Far hills", Hill(330, {260, 190}, {520, 440}, 270), 0xa9bfc4),
            Area("Middle hills", Hill(390, {330, 530}, {600, 250}, 430), 0x6b92a3),
            Area("Near hills", Hill(520, {260, 390}, {620, 600}, 480), 0x3a5a74),
            {SketchTool::kPen, "Birds", birds, {.width = 3}}};
}

} // namespace

void Shape::Paint(QPainter& painter) const
{
    painter.setOpacity(brush.opacityPercent / 100.0);
    painter.setPen(QPen(brush.color, brush.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(brush.filled ? QBrush(brush.color) : QBrush());
    painter.drawPath(outline);
    // Shapes share one painter, so the opacity is put back for whatever is drawn next.
    painter.setOpacity(1);
}

// A width of 4 gives a band 14 wide, so a point up to 7 from the centre line counts. The inside
// counts only for filled shapes; an empty rectangle is hit near its edge alone.
bool Shape::Touches(QPointF const& point) const
{
    QPainterPathStroker stroker;
    stroker.setWidth(brush.width + kEraserReach);
    return (brush.filled && outline.contains(point)) || stroker.createStroke(outline).contains(point);
}

/// Undoing and redoing are the same step: the page's shapes change places with the kept ones.
class Sketch::Edit final : public QUndoCommand
{
public:
    Edit(Sketch& sketch, QString const& description, std::vector<Shape> shapes)
        : QUndoCommand(description), mSketch(sketch), mShapes(std::move(shapes))
    {}

    void undo() override { redo(); }
    // QUndoStack calls redo() when the edit is pushed, and that first swap is what puts the new
    // shapes on the page. From then on mShapes holds the list that is not showing.
    void redo() override
    {
        mSketch.mShapes.swap(mShapes);
        mSketch.mListeners.Call();
    }

private:
    Sketch& mSketch;
    std::vector<Shape> mShapes;
};

Sketch::Sketch()
{
    // Each shape goes through Add(), so the landscape can be undone step by step back to the blank
    // page.
    for (Shape const& shape : DrawLandscape())
        Add(shape);
}

void Sketch::Add(Shape const& shape)
{
    std::vector<Shape> shapes = mShapes;
    shapes.push_back(shape);
    Replace(shape.name, std::move(shapes));
}

void Sketch::EraseAt(QPointF const& point)
{
    std::vector<Shape> shapes = mShapes;
    // Later shapes are painted over earlier ones, so the search runs from the end to find the
    // topmost.
    auto const hit = std::find_if(shapes.rbegin(), shapes.rend(), [&](Shape const& s) { return s.Touches(point); });
    if (hit == shapes.rend())
        return;

    QString const description = "Erase " + hit->name.toLower();
    // The base of a reverse iterator is one place past its element. For a hit at index 1, base()
    // is index 2, and std::prev() leads back to 1.
    shapes.erase(std::prev(hit.base()));
    Replace(description, std::move(shapes));
}

void Sketch::Clear()
{
    if (!mShapes.empty())
        Replace("Clear", {});
}

void Sketch::Reopen(std::vector<Shape> shapes)
{
    // The old edits hold lists that belong to the former page, so they must go before the new
    // shapes come in.
    mHistory.clear();
    mShapes = std::move(shapes);
    mStartName = "As it was left";
    mListeners.Call();
}

void Sketch::Replace(QString const& description, std::vector<Shape> shapes)
{
    // The stack takes ownership of the edit and applies it at once, discarding any steps that
    // could still be redone.
    mHistory.push(new Edit(*this, description, std::move(shapes)));
}

void Sketch::SetTool(SketchTool tool)
{
    mTool = tool;
    mListeners.Call();
}

void Sketch::SetBrush(Brush const& brush)
{
    mBrush = brush;
    mListeners.Call();
}

Shape Sketch::MakeShape(QPolygonF const& track) const
{
    Shape shape{mTool, {}, {}, mBrush};
    // Normalizing allows a drag in any direction: from (50, 40) to (10, 20) gives a rectangle at
    // (10, 20), 40 wide and 20 high.
    QRectF const span = QRectF(track.front(), track.back()).normalized();
    if (mTool == SketchTool::kRectangle)
    {
        shape.name = "Rectangle";
        shape.outline.addRect(span);
    }
    else if (mTool == SketchTool::kEllipse)
    {
        shape.name = "Ellipse";
        shape.outline.addEllipse(span);
    }
    else
    {
        bool const straight = mTool == SketchTool::kLine;
        shape.name = straight ? "Line" : "Pen stroke";
        shape.outline.addPolygon(straight ? QPolygonF({track.front(), track.back()}) : track);
        // Open lines are never filled, whatever the brush in hand says; otherwise Qt would close
        // and fill the path.
        shape.brush.filled = false;
    }
    return shape;
}

void Sketch::Paint(QPainter& painter) const
{
    painter.fillRect(QRect({}, kPageSize), kPaper);
    painter.setRenderHint(QPainter::Antialiasing);
    for (Shape const& shape : mShapes)
        shape.Paint(painter);
}

QImage Sketch::ToImage() const
{
    // The image starts with undefined pixels, which is fine because Paint() first covers the whole
    // page with paper.
    QImage image(kPageSize, QImage::Format_RGB32);
    QPainter painter(&image);
    Paint(painter);
    return image;
}

} // namespace workbench
