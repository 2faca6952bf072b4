#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kivscripting {

/// What passes between a script and a script object. The empty state is the script's `undefined`, and also stands for
/// arguments of the kinds that no parameter takes.
using Value = std::variant<std::monostate, bool, int, double, std::u16string>;
using Values = std::vector<Value>;

/// One parameter of a constructor or a method.
class Parameter
{
public:
    /// A text, which the script may leave out when there is a default.
    static Parameter String(std::string name, std::optional<std::u16string> defaultValue = {});
    /// A whole number from `minimum` to `maximum`.
    static Parameter Integer(std::string name, int minimum, int maximum);

    /// Checks what a script passed to `function`, and gives one value of the declared type for each parameter.
    /// Raises a `ScriptException` that names the parameter at fault.
    static Values Bind(std::string const& function, std::vector<Parameter> const& parameters, Values const& arguments);

private:
    struct Range
    {
        int minimum;
        int maximum;
    };

    Value Accept(std::string const& function, Value const& argument) const;

    std::string mName;
    std::optional<Range> mRange;
    std::optional<Value> mDefault;
};

} // namespace kivscripting
