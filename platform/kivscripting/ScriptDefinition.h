#pragma once

#include <kivscripting/Parameter.h>
#include <kivscripting/ScriptObject.h>

#include <kivcore/utility/Flags.h>

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace kivscripting {

enum class NamespaceFlag : std::uint32_t
{
    /// The name itself is an object too, so that scripts can call the methods without `new`.
    kFactoryInstance = 0x4000
};

/// What a method touches, which decides the thread that it runs on.
enum class ItemFlag : std::uint32_t
{
    /// Runs on the script's thread, and sees to its own safety.
    kThreadSafe = 0x20000,
    /// Runs on the UI thread while the script waits.
    kUsesApplication = 0x200000,
    /// Runs on the UI thread while the script waits.
    kUsesViews = 0x400000
};

/// How one class of script objects looks to scripts.
struct ScriptDefinition
{
    struct Method
    {
        std::string name;
        std::vector<Parameter> parameters;
        kivcore::utility::Flags<ItemFlag> flags;
        std::string documentation;
        /// Takes the values that `Parameter::Bind` gave.
        std::function<Value(ScriptObject&, Values const&)> call;
    };

    struct Constant
    {
        std::string name;
        int value;
        std::string documentation;
    };

    std::string name;
    kivcore::utility::Flags<NamespaceFlag> flags;
    std::string documentation;
    std::function<boost::intrusive_ptr<ScriptObject>()> create;
    /// Runs on a new object; an answer of false reaches the script as an exception.
    std::optional<Method> constructor;
    std::vector<Method> methods;
    std::vector<Constant> constants;
};

/// Fills a definition from member functions. Their parameters are `int` and `std::u16string`, as declared.
class ScriptDefinitionContext
{
public:
    explicit ScriptDefinitionContext(ScriptDefinition& definition) : mDefinition(definition) {}

    void DefineNamespace(kivcore::utility::Flags<NamespaceFlag> flags, std::string documentation)
    {
        mDefinition.flags = flags;
        mDefinition.documentation = std::move(documentation);
    }

    template <typename Object, typename... Arguments>
    void DefineConstructor(bool (Object::*function)(Arguments...), std::vector<Parameter> parameters,
                           std::string documentation)
    {
        mDefinition.constructor = {
            mDefinition.name, std::move(parameters), {}, std::move(documentation), Adapt(function)};
    }

    template <typename Function>
    void DefineMethod(std::string name, Function function, std::vector<Parameter> parameters,
                      kivcore::utility::Flags<ItemFlag> flags, std::string documentation)
    {
        mDefinition.methods.push_back(
            {std::move(name), std::move(parameters), flags, std::move(documentation), Adapt(function)});
    }

    void DefineConstant(std::string name, int value, std::string documentation)
    {
        mDefinition.constants.push_back({std::move(name), value, std::move(documentation)});
    }

private:
    template <typename Object, typename Result, typename... Arguments>
    static auto Adapt(Result (Object::*function)(Arguments...))
    {
        return [function](ScriptObject& object, Values const& values) {
            return [&]<std::size_t... Index>(std::index_sequence<Index...>)
            {
                return Value(
                    (static_cast<Object&>(object).*function)(std::get<std::decay_t<Arguments>>(values.at(Index))...));
            }
            (std::index_sequence_for<Arguments...>());
        };
    }

    ScriptDefinition& mDefinition;
};

} // namespace kivscripting
