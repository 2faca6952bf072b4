#pragma once

#include <stdexcept>
#include <string>

namespace kivscripting {

/// What a script finds in the `code` of an error that it catches.
enum class ExceptionType
{
    kWrongArgumentCount = 1,
    kWrongArgumentType = 2,
    kArgumentOutOfRange = 3,
    kConstructionFailed = 4,
    kExecutionFailed = 9,
    kUnknown = 16,
    kUIThreadCallFailed = 18
};

/// The standard message of an exception type.
std::string GetExceptionString(ExceptionType type);

/// An error that reaches the running script as an exception it can catch.
class ScriptException : public std::runtime_error
{
public:
    explicit ScriptException(ExceptionType type) : ScriptException(type, GetExceptionString(type)) {}
    ScriptException(ExceptionType type, std::string const& text) : std::runtime_error(text), mType(type) {}

    ExceptionType GetType() const { return mType; }

private:
    ExceptionType mType;
};

} // namespace kivscripting
