#pragma once

#include "Listeners.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QUndoStack>

namespace workbench {

enum class SketchTool
{
    kPen,
    kLine,
    kRectangle,
    kEllipse,
    kEraser
};

/// What the next shape is drawn with.
struct Brush
{
    QColor color{0x2f, 0x3b, 0x52};
    int width = 4;
    int opacityPercent = 100;
    /// For rectangles and ellipses.
    bool filled = false;
};

struct Shape
{
    SketchTool tool;
    QString name;
    QPainterPath outline;
    Brush brush;

    void Paint(QPainter& painter) const;
    bool Touches(QPointF const& point) const;
};

/// A page of shapes with its undo history, and the tool and brush in hand. Coordinates are the page's own.
class Sketch
{
public:
    static constexpr QSize kPageSize{960, 600};
    static constexpr QColor kPaper{0xf6, 0xf0, 0xe4};

    /// Starts with a small landscape.
    Sketch();

    std::vector<Shape> const& GetShapes() const { return mShapes; }
    void Add(Shape const& shape);
    /// Removes the topmost shape at the point, if there is one.
    void EraseAt(QPointF const& point);
    void Clear();
    QUndoStack& GetHistory() { return mHistory; }

    /// Shapes that were kept from before, which the history starts from afresh.
    void Reopen(std::vector<Shape> shapes);
    /// What the history calls the page that its first step starts from.
    QString const& GetStartName() const { return mStartName; }

    SketchTool GetTool() const { return mTool; }
    void SetTool(SketchTool tool);
    Brush const& GetBrush() const { return mBrush; }
    void SetBrush(Brush const& brush);

    /// The shape that the tool and brush in hand make of a pointer's track, which is not empty.
    Shape MakeShape(QPolygonF const& track) const;

    void Paint(QPainter& painter) const;
    QImage ToImage() const;

    /// For every change of the shapes, the tool or the brush.
    void Listen(QObject* owner, std::function<void()> function) { mListeners.Add(owner, std::move(function)); }

private:
    class Edit;

    void Replace(QString const& description, std::vector<Shape> shapes);

    Listeners mListeners;
    std::vector<Shape> mShapes;
    QString mStartName = "Blank page";
    SketchTool mTool = SketchTool::kPen;
    Brush mBrush;
    QUndoStack mHistory;
};

} // namespace workbench
