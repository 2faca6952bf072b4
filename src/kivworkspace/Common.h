#pragma once

#include <kivcore/geom/Geometry.h>
#include <kivcore/utility/Flags.h>

#include <boost/intrusive_ptr.hpp>

#include <string>

/// Marks what hosts may use; everything else in the shared object is hidden.
#define KIVWORKSPACE_API __attribute__((visibility("default")))

namespace kivworkspace {

using boost::intrusive_ptr;
using kivcore::geom::PointT;
using kivcore::geom::RectT;
using kivcore::utility::Flags;

} // namespace kivworkspace
