#pragma once

#include <kivscripting/ScriptDefinition.h>

#include <memory>

namespace kivscripting::factory {

/// Knows how to build the definition of one class of script objects.
class ScriptObjectDefinitionInitiator
{
public:
    /// `Object` has a default constructor, a `kScriptName` and a static `DefineScriptObject(ScriptDefinitionContext&)`.
    template <typename Object>
    static ScriptObjectDefinitionInitiator For()
    {
        ScriptObjectDefinitionInitiator initiator;
        initiator.mName = Object::kScriptName;
        initiator.mCreate = [] { return boost::intrusive_ptr<ScriptObject>(new Object()); };
        initiator.mDefine = &Object::DefineScriptObject;
        return initiator;
    }

    /// When defining an item raises, the definition keeps the items before it.
    ScriptDefinition Build() const;

private:
    ScriptObjectDefinitionInitiator() = default;

    std::string mName;
    boost::intrusive_ptr<ScriptObject> (*mCreate)() = nullptr;
    void (*mDefine)(ScriptDefinitionContext&) = nullptr;
};

/// Offers a class to every script that starts while the registrar lives; usually a static of the class's module.
class ScriptObjectDefinitionRegistrar
{
public:
    explicit ScriptObjectDefinitionRegistrar(ScriptObjectDefinitionInitiator initiator);
    ~ScriptObjectDefinitionRegistrar();

    ScriptObjectDefinitionRegistrar(ScriptObjectDefinitionRegistrar const&) = delete;
    ScriptObjectDefinitionRegistrar& operator=(ScriptObjectDefinitionRegistrar const&) = delete;

private:
    friend class ScriptDefinitions;

    ScriptObjectDefinitionInitiator mInitiator;
    std::shared_ptr<ScriptDefinition const> mDefinition;
};

/// The definitions of all registered classes.
class ScriptDefinitions
{
public:
    /// Builds the definitions that nobody has asked for yet, and gives them all. For any thread.
    static std::vector<std::shared_ptr<ScriptDefinition const>> InitializeNamespaces();
};

} // namespace kivscripting::factory
