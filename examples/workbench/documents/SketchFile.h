#pragma once

#include "Sketch.h"

#include <QByteArray>

namespace workbench {

/// The sketch's shapes as a file: a JSON object that names its format and version, and lists each shape's tool, name,
/// brush and outline. An outline is a list of steps, each a letter and its points: "M" x y moves to a point, "L" x y
/// draws a line to it, "C" x1 y1 x2 y2 x y a curve through two control points.
QByteArray WriteShapes(std::vector<Shape> const& shapes);

/// Raises `std::runtime_error`, with the rest of a sentence that begins with the file's name, for anything that is not
/// such a file.
std::vector<Shape> ReadShapes(QByteArray const& bytes);

} // namespace workbench
