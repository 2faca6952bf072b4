/*
 * Converts a list of shapes to compact JSON and back. Writing trusts the shapes it is given, while
 * reading checks each value and raises std::runtime_error at the first one that does not fit. Tool
 * names and outline steps come from tables used in both directions, so the two sides stay in
 * agreement. A caller gets the complete list or an exception, never part of a list.
 */
#include "SketchFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <cmath>
#include <stdexcept>

namespace workbench {

namespace {

constexpr char kFormat[] = "Workbench sketch";
// Raise this when the format changes: ReadShapes() accepts exactly this version and tells a higher
// one apart from damage.
constexpr int kVersion = 1;
constexpr int kMaxWidth = 1000;
constexpr int kMaxOpacity = 100;

struct ToolName
{
    SketchTool tool;
    char const* name;
};

// These names are stored in files, so renaming one makes existing sketches unreadable. Each
// SketchTool needs an entry, because WriteShape() uses the result of its search without checking
// it.
constexpr std::array kToolNames{ToolName{SketchTool::kPen, "pen"}, ToolName{SketchTool::kLine, "line"},
                                ToolName{SketchTool::kRectangle, "rectangle"},
                                ToolName{SketchTool::kEllipse, "ellipse"}, ToolName{SketchTool::kEraser, "eraser"}};

/// How many numbers follow each letter of an outline's steps.
struct Step
{
    char letter;
    int numbers;
};

constexpr Step kMove{'M', 2};
constexpr Step kLine{'L', 2};
constexpr Step kCurve{'C', 6};
/// A curve's end point comes first, in the element that says it is a curve; its two control points follow in elements
/// of their own.
constexpr int kCurveControlPoints = 2;
constexpr std::array kSteps{kMove, kLine, kCurve};

// The problem is worded as the rest of a sentence, such as "is not a sketch of Workbench.", so
// that a caller can put the file's name in front.
[[noreturn]] void Refuse(QString const& problem)
{
    throw std::runtime_error(problem.toStdString());
}

QJsonArray WriteOutline(QPainterPath const& outline)
{
    QJsonArray steps;
    for (int i = 0; i < outline.elementCount(); ++i)
    {
        QPainterPath::Element const element = outline.elementAt(i);
        QJsonArray step;
        if (element.isCurveTo())
        {
            // Qt stores a cubic curve as three elements: first control point, second control
            // point, end point. Copying them in that order gives the six numbers just as cubicTo()
            // takes them in ReadOutline().
            step = {QString(kCurve.letter), element.x, element.y};
            for (int data = 1; data <= kCurveControlPoints; ++data)
                step << outline.elementAt(i + data).x << outline.elementAt(i + data).y;
            // Passes over the two elements just written; the loop's own increment then moves to
            // the next step.
            i += kCurveControlPoints;
        }
        else
            step = {QString((element.isMoveTo() ? kMove : kLine).letter), element.x, element.y};
        steps.append(step);
    }
    return steps;
}

QJsonObject WriteShape(Shape const& shape)
{
    auto const tool = std::ranges::find(kToolNames, shape.tool, &ToolName::tool);
    // The colour's name has the form "#rrggbb" and carries no alpha, which is why opacity has its
    // own entry.
    QJsonObject const brush{{"color", shape.brush.color.name()},
                            {"width", shape.brush.width},
                            {"opacity", shape.brush.opacityPercent},
                            {"filled", shape.brush.filled}};
    return {{"tool", tool->name}, {"name", shape.name}, {"brush", brush}, {"outline", WriteOutline(shape.outline)}};
}

/// Reads one shape, and says which it is when it cannot.
class ShapeReader
{
public:
    // Shapes are counted from 1 in messages, so index 0 is reported as shape 1. The type is
    // checked on the original value, since toObject() answers an empty object for anything else.
    ShapeReader(QJsonValue const& value, qsizetype index) : mShape(value.toObject()), mNumber(index + 1)
    {
        if (!value.isObject())
            Fail("is not an object");
    }

    // Braces evaluate from left to right, so a shape with several faults is refused for its tool
    // first, then its name, outline and brush.
    Shape Read() const { return {ReadTool(), ReadText(mShape, "name"), ReadOutline(), ReadBrush()}; }

private:
    [[noreturn]] void Fail(QString const& problem) const
    {
        Refuse(QString("is damaged: shape %1 %2.").arg(mNumber).arg(problem));
    }

    QJsonValue Get(QJsonObject const& object, char const* key) const
    {
        // Only a missing key is undefined. A JSON null passes here and is refused by the type
        // check of the caller.
        QJsonValue const value = object.value(key);
        if (value.isUndefined())
            Fail(QString("has no %1").arg(key));
        return value;
    }

    QString ReadText(QJsonObject const& object, char const* key) const
    {
        QJsonValue const value = Get(object, key);
        if (!value.isString())
            Fail(QString("has a %1 that is not a text").arg(key));
        return value.toString();
    }

    int ReadBrushWhole(QJsonObject const& brush, char const* key, int maximum) const
    {
        // Anything that is not a number becomes -1 and fails the range test, so one message covers
        // text, negative, too large and broken values such as 2.5.
        double const value = Get(brush, key).toDouble(-1);
        if (value < 0 || value > maximum || value != std::floor(value))
            Fail(QString("has a brush %1 that is not a whole number from 0 to %2").arg(key).arg(maximum));
        return static_cast<int>(value);
    }

    SketchTool ReadTool() const
    {
        QString const name = ReadText(mShape, "tool");
        auto const tool = std::ranges::find_if(kToolNames, [&](ToolName const& known) { return name == known.name; });
        if (tool == kToolNames.end())
            Fail("has an unknown tool, “" + name + "”");
        return tool->tool;
    }

    Brush ReadBrush() const
    {
        QJsonValue const value = Get(mShape, "brush");
        if (!value.isObject())
            Fail("has a brush that is not an object");

        QJsonObject const brush = value.toObject();
        QColor const color = QColor::fromString(ReadText(brush, "color"));
        if (!color.isValid())
            Fail("has a brush of no known colour");
        QJsonValue const filled = Get(brush, "filled");
        if (!filled.isBool())
            Fail("has a brush whose filled is neither true nor false");
        return {color, ReadBrushWhole(brush, "width", kMaxWidth), ReadBrushWhole(brush, "opacity", kMaxOpacity),
                filled.toBool()};
    }

    QPainterPath ReadOutline() const
    {
        QJsonValue const value = Get(mShape, "outline");
        QJsonArray const steps = value.toArray();
        // A value that is not an array and an array without steps are refused alike, so an outline
        // that is read has at least one step.
        if (!value.isArray() || steps.isEmpty())
            Fail("has no outline");

        QPainterPath outline;
        for (qsizetype i = 0; i < steps.size(); ++i)
        {
            // ReadStep() has already matched the letter and the count of numbers, so the indexes
            // below stay in range and the last branch can only be a curve.
            auto const [letter, at] = ReadStep(steps[i]);
            if (i == 0 && letter != kMove.letter)
                Fail("has an outline that does not start with “M”");
            if (letter == kMove.letter)
                outline.moveTo(at[0], at[1]);
            else if (letter == kLine.letter)
                outline.lineTo(at[0], at[1]);
            else
                outline.cubicTo(at[0], at[1], at[2], at[3], at[4], at[5]);
        }
        return outline;
    }

    std::pair<char, std::vector<double>> ReadStep(QJsonValue const& value) const
    {
        QJsonArray const step = value.toArray();
        QString const letter = step.isEmpty() ? QString() : step.first().toString();
        // A step that is not an array, or does not begin with a text, yields an empty letter,
        // which matches no known step.
        auto const kind = std::ranges::find(kSteps, letter, [](Step const& known) { return QString(known.letter); });
        if (kind == kSteps.end())
            Fail("has an outline step that is not “M”, “L” or “C”");
        // The letter takes one place itself, so "M" and "L" steps have 3 entries and a "C" step
        // has 7.
        if (step.size() != kind->numbers + 1)
            Fail(QString("has an outline step “%1” without %2 numbers").arg(letter).arg(kind->numbers));

        std::vector<double> numbers;
        for (qsizetype i = 1; i < step.size(); ++i)
        {
            if (!step[i].isDouble() || !std::isfinite(step[i].toDouble()))
                Fail("has an outline point that is not a number");
            numbers.push_back(step[i].toDouble());
        }
        return {kind->letter, numbers};
    }

    QJsonObject mShape;
    qsizetype mNumber;
};

} // namespace

QByteArray WriteShapes(std::vector<Shape> const& shapes)
{
    QJsonArray list;
    for (Shape const& shape : shapes)
        list.append(WriteShape(shape));
    QJsonObject const file{{"format", kFormat}, {"version", kVersion}, {"shapes", list}};
    return QJsonDocument(file).toJson(QJsonDocument::Compact);
}

std::vector<Shape> ReadShapes(QByteArray const& bytes)
{
    QJsonParseError error;
    QJsonDocument const document = QJsonDocument::fromJson(bytes, &error);
    // Covers bytes that are not JSON at all. JSON whose top level is not an object gets past this,
    // becomes an empty object and is refused for its format.
    if (document.isNull())
        Refuse(QString("is not a sketch, or is damaged: %1 at byte %2.").arg(error.errorString()).arg(error.offset));

    QJsonObject const file = document.object();
    if (file.value("format") != kFormat)
        Refuse("is not a sketch of Workbench.");
    // This must come before the equality test, or a newer file would be called damaged. A missing
    // version counts as 0 here and is caught by the next test.
    if (file.value("version").toDouble() > kVersion)
        Refuse("was written by a newer Workbench.");
    if (file.value("version") != kVersion || !file.value("shapes").isArray())
        Refuse("is damaged: it has no version or no list of shapes.");

    std::vector<Shape> shapes;
    QJsonArray const list = file.value("shapes").toArray();
    for (qsizetype i = 0; i < list.size(); ++i)
        shapes.push_back(ShapeReader(list[i], i).Read());
    return shapes;
}

} // namespace workbench
