#pragma once

#include <cstdint>
#include <string>

namespace kivcore::threads {

/// The number by which the system and its debuggers know the calling thread.
std::uint32_t GetCurrentThreadID();

/// The system keeps no more of a thread's name, in bytes.
inline constexpr std::size_t kMaxThreadNameLength = 15;

/// Names the calling thread for debuggers.
void SetCurrentThreadName(std::string const& name);

} // namespace kivcore::threads
