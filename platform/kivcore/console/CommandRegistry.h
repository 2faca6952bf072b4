#pragma once

#include <kivcore/console/Command.h>

#include <functional>
#include <map>
#include <memory>

namespace kivcore::console {

/// The console commands of the process, for any thread. "con.help" and "con.echo" are always there.
class CommandRegistry
{
public:
    using Factory = std::function<std::unique_ptr<Command>(std::u16string const& name, std::u16string const& help)>;

    /// Registrations of one name stack up: the latest answers, and each needs its own `UnregisterCommand`.
    static void RegisterCommand(std::u16string const& name, std::u16string const& help, Factory factory);
    /// Withdraws the latest registration of the name, if there is one.
    static void UnregisterCommand(std::u16string const& name);

    /// Null for an unknown name.
    static std::unique_ptr<Command> CreateCommand(std::u16string const& name);
    /// Help texts by command name.
    static std::map<std::u16string, std::u16string> GetHelpTexts();

    /// The factory of a class that is constructed from its name and help text.
    template <typename CommandClass>
    static std::unique_ptr<Command> Make(std::u16string const& name, std::u16string const& help)
    {
        return std::make_unique<CommandClass>(name, help);
    }
};

/// Keeps a command registered for as long as it lives.
class [[nodiscard]] ScopedCommand
{
public:
    ScopedCommand(std::u16string name, std::u16string const& help, CommandRegistry::Factory factory)
        : mName(std::move(name))
    {
        CommandRegistry::RegisterCommand(mName, help, std::move(factory));
    }
    ~ScopedCommand() { CommandRegistry::UnregisterCommand(mName); }

    ScopedCommand(ScopedCommand const&) = delete;
    ScopedCommand& operator=(ScopedCommand const&) = delete;

private:
    std::u16string mName;
};

} // namespace kivcore::console
