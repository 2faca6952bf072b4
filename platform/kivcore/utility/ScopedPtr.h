#pragma once

#include <memory>

namespace kivcore::utility {

/// The sole owner of an object.
template <typename T>
using ScopedPtr = std::unique_ptr<T>;

} // namespace kivcore::utility
