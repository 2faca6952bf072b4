#pragma once

#include <string>

namespace kivworkspace::workspace {

/// What is kept of a panel in order to bring it back.
struct TabData
{
    std::string tabType;
    std::string state; ///< The XML fragment of the panel's saved property list; may be empty.

    friend bool operator==(TabData const&, TabData const&) = default;
};

} // namespace kivworkspace::workspace
