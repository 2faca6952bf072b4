#pragma once

#include <cstdint>
#include <string>

namespace kivcore::threads {

/// The number by which the system and its debuggers know the calling thread.
std::uint32_t GetCurrentThreadID();

/// Names the calling thread for debuggers. The system keeps the first 15 bytes.
void SetCurrentThreadName(std::string const& name);

} // namespace kivcore::threads
