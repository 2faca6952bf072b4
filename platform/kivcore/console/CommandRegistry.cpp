/*
 * Keeps a stack of registrations for each command name, guarded by one mutex, and makes commands
 * from the top one. Lookups copy what they need under the lock and use it afterwards, so factories
 * and commands run unlocked and may call the registry themselves.
 */
#include <kivcore/console/CommandRegistry.h>

#include <mutex>
#include <optional>
#include <vector>

namespace kivcore::console {

namespace {

class HelpCommand : public Command
{
public:
    using Command::Command;

    void Execute(std::u16string const& prefix) override
    {
        // The width is taken over all names, not just the matching ones, so the help column stays
        // in the same place for every prefix.
        auto const texts = CommandRegistry::GetHelpTexts();
        std::size_t width = 0;
        for (auto const& [name, help] : texts)
            width = std::max(width, name.size());

        for (auto const& [name, help] : texts)
            if (name.starts_with(prefix))
                Out() << name << std::u16string(width - name.size() + 2, u' ') << help << u"\n";
    }
};

class EchoCommand : public Command
{
public:
    using Command::Command;

    void Execute(std::u16string const& text) override { Out() << text << u"\n"; }
};

struct Registration
{
    std::u16string help;
    CommandRegistry::Factory factory;
};

struct Registry
{
    std::mutex mutex;
    // A name in the map has at least one registration; Find and GetHelpTexts call back() without a
    // check.
    std::map<std::u16string, std::vector<Registration>> commands{
        {u"con.help", {{u"Lists the commands, or those that begin with a text", &CommandRegistry::Make<HelpCommand>}}},
        {u"con.echo", {{u"Writes its argument to the output", &CommandRegistry::Make<EchoCommand>}}}};
};

// Built on first use, so a static ScopedCommand can register during start-up. The registry is then
// complete before that object is, and is destroyed after it.
Registry& GetRegistry()
{
    static Registry registry;
    return registry;
}

// Returns a copy, which stays valid when another thread withdraws the registration meanwhile.
std::optional<Registration> Find(std::u16string const& name)
{
    Registry& registry = GetRegistry();
    std::scoped_lock const lock(registry.mutex);
    auto const found = registry.commands.find(name);
    if (found == registry.commands.end())
        return std::nullopt;
    return found->second.back();
}

} // namespace

void CommandRegistry::RegisterCommand(std::u16string const& name, std::u16string const& help, Factory factory)
{
    Registry& registry = GetRegistry();
    std::scoped_lock const lock(registry.mutex);
    // Registering "con.help" again hides the built-in command until the new registration is
    // withdrawn.
    registry.commands[name].push_back({help, std::move(factory)});
}

void CommandRegistry::UnregisterCommand(std::u16string const& name)
{
    Registry& registry = GetRegistry();
    std::scoped_lock const lock(registry.mutex);
    auto const found = registry.commands.find(name);
    if (found == registry.commands.end())
        return;

    found->second.pop_back();
    // An emptied stack has to go, or back() would be called on an empty vector and the name would
    // still count as known.
    if (found->second.empty())
        registry.commands.erase(found);
}

std::unique_ptr<Command> CommandRegistry::CreateCommand(std::u16string const& name)
{
    std::optional<Registration> const registration = Find(name);
    // The factory gets the name and help text under which it was registered, so one class can
    // serve several names.
    return registration ? registration->factory(name, registration->help) : nullptr;
}

std::map<std::u16string, std::u16string> CommandRegistry::GetHelpTexts()
{
    Registry& registry = GetRegistry();
    std::scoped_lock const lock(registry.mutex);
    std::map<std::u16string, std::u16string> texts;
    for (auto const& [name, registrations] : registry.commands)
        texts.emplace(name, registrations.back().help);
    return texts;
}

} // namespace kivcore::console
