#include <kivscripting/factory/ScriptObjectDefinitionRegistrar.h>

#include <mutex>

namespace kivscripting::factory {

namespace {

struct Registrars
{
    std::mutex mutex;
    std::vector<ScriptObjectDefinitionRegistrar*> all;
};

Registrars& GetRegistrars()
{
    static Registrars registrars;
    return registrars;
}

} // namespace

ScriptDefinition ScriptObjectDefinitionInitiator::Build() const
{
    ScriptDefinition definition{.name = mName, .create = mCreate};
    try
    {
        ScriptDefinitionContext context(definition);
        mDefine(context);
    }
    catch (std::exception const&)
    {
        // One faulty class must not keep every script from starting.
    }
    return definition;
}

ScriptObjectDefinitionRegistrar::ScriptObjectDefinitionRegistrar(ScriptObjectDefinitionInitiator initiator)
    : mInitiator(std::move(initiator))
{
    std::scoped_lock const lock(GetRegistrars().mutex);
    GetRegistrars().all.push_back(this);
}

ScriptObjectDefinitionRegistrar::~ScriptObjectDefinitionRegistrar()
{
    std::scoped_lock const lock(GetRegistrars().mutex);
    std::erase(GetRegistrars().all, this);
}

std::vector<std::shared_ptr<ScriptDefinition const>> ScriptDefinitions::InitializeNamespaces()
{
    std::scoped_lock const lock(GetRegistrars().mutex);
    std::vector<std::shared_ptr<ScriptDefinition const>> definitions;
    for (ScriptObjectDefinitionRegistrar* const registrar : GetRegistrars().all)
    {
        if (!registrar->mDefinition)
            registrar->mDefinition = std::make_shared<ScriptDefinition const>(registrar->mInitiator.Build());
        definitions.push_back(registrar->mDefinition);
    }
    return definitions;
}

} // namespace kivscripting::factory
