#include <kivscripting/ScriptException.h>

namespace kivscripting {

std::string GetExceptionString(ExceptionType type)
{
    switch (type)
    {
    case ExceptionType::kWrongArgumentCount:
        return "Wrong number of arguments.";
    case ExceptionType::kWrongArgumentType:
        return "An argument has the wrong type.";
    case ExceptionType::kArgumentOutOfRange:
        return "An argument is out of range.";
    case ExceptionType::kConstructionFailed:
        return "The object could not be constructed.";
    case ExceptionType::kExecutionFailed:
        return "The command could not be executed.";
    case ExceptionType::kUIThreadCallFailed:
        return "The user interface did not answer.";
    case ExceptionType::kUnknown:
        break;
    }
    return "An unknown error occurred.";
}

} // namespace kivscripting
