#include <kivscripting/Parameter.h>

#include <kivscripting/ScriptException.h>

#include <cmath>

namespace kivscripting {

Parameter Parameter::String(std::string name, std::optional<std::u16string> defaultValue)
{
    Parameter parameter;
    parameter.mName = std::move(name);
    if (defaultValue)
        parameter.mDefault.emplace(std::move(*defaultValue));
    return parameter;
}

Parameter Parameter::Integer(std::string name, int minimum, int maximum)
{
    Parameter parameter;
    parameter.mName = std::move(name);
    parameter.mRange = Range{minimum, maximum};
    return parameter;
}

Values Parameter::Bind(std::string const& function, std::vector<Parameter> const& parameters, Values const& arguments)
{
    if (arguments.size() > parameters.size())
        throw ScriptException(ExceptionType::kWrongArgumentCount, function + ": too many arguments.");

    Values values;
    for (Parameter const& parameter : parameters)
    {
        if (values.size() < arguments.size())
            values.push_back(parameter.Accept(function, arguments[values.size()]));
        else if (parameter.mDefault)
            values.push_back(*parameter.mDefault);
        else
            throw ScriptException(ExceptionType::kWrongArgumentCount,
                                  function + ": " + parameter.mName + " is missing.");
    }
    return values;
}

Value Parameter::Accept(std::string const& function, Value const& argument) const
{
    auto const refuse = [&](ExceptionType type, std::string const& expected) {
        return ScriptException(type, function + ": " + mName + " must be " + expected + ".");
    };

    if (!mRange)
    {
        if (!std::holds_alternative<std::u16string>(argument))
            throw refuse(ExceptionType::kWrongArgumentType, "a string");
        return argument;
    }

    double const* const number = std::get_if<double>(&argument);
    if (!number || *number != std::floor(*number))
        throw refuse(ExceptionType::kWrongArgumentType, "a whole number");
    if (*number < mRange->minimum || *number > mRange->maximum)
        throw refuse(ExceptionType::kArgumentOutOfRange,
                     "from " + std::to_string(mRange->minimum) + " to " + std::to_string(mRange->maximum));
    return static_cast<int>(*number);
}

} // namespace kivscripting
