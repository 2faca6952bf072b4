#pragma once

namespace kivworkspace::workspace {

/// The side on which a frame is docked, or on which a border frame lies. The values are stored in layout data.
enum class InsertionType
{
    kTop = 0,
    kLeft = 1,
    kBottom = 2,
    kRight = 3,
    kCentre = 4
};

} // namespace kivworkspace::workspace
