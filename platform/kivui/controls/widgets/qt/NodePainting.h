#pragma once

#include <kivui/ui/UI_Node.h>

#include <QRect>

#include <functional>

class QPainter;

/// For stock widgets that have parts of themselves painted by nodes.
namespace kivui::qt {

/// How many of its widget's pixels make one unit of the node.
float GetPixelsPerUnit(ui::UI_Node const& node);

/// A rectangle of the node's widget, in the node's units.
RectT<float> ToNodeRect(ui::UI_Node const& node, QRect const& rect);

/// Lets `draw` paint in the node's units; what it raises is reported.
void PaintInNodeUnits(QPainter& painter, ui::UI_Node const& node, std::function<void(quelm::Quelm&)> const& draw);

/// Paints a light child at its place in its parent.
void DrawChild(quelm::Quelm& drawing, ui::UI_Node const& child);

} // namespace kivui::qt
