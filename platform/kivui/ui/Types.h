#pragma once

#include <kivcore/geom/Geometry.h>
#include <kivcore/utility/Flags.h>
#include <kivcore/utility/RefCountedObject.h>
#include <kivcore/utility/SlotList.h>
#include <kivcore/utility/WeakRef.h>

#include <string>

namespace quelm {
class Quelm;
class SupplierInterface;
} // namespace quelm

namespace kivui {

using boost::intrusive_ptr;
using kivcore::geom::PointT;
using kivcore::geom::RectT;
using kivcore::geom::ScaleMatrixT;
using kivcore::utility::Flags;
using kivcore::utility::InsertionOrder;
using kivcore::utility::MakeRef;
using kivcore::utility::SharedFunction;
using kivcore::utility::WeakRef;

namespace ui {

class InputCapture;
class GestureCapture;
class OS_Window;
class UI_Container;
class UI_Node;

/// A host's application window, as the toolkit bridge hands it out.
class PlatformWindow;

} // namespace ui

} // namespace kivui
