#pragma once

#include <kivscripting/ScriptRunner.h>

#include <stop_token>

namespace kivscripting::qt {

/// Runs a script in a fresh engine on the calling thread, and releases the objects that it made.
std::optional<ScriptError> EvaluateScript(std::string const& source,
                                          std::function<void(std::u16string const&)> const& print,
                                          std::stop_token const& stop);

} // namespace kivscripting::qt
