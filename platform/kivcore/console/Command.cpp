/*
 * Splits a line into a command name and arguments, has the registry make the command, and runs it
 * with the caller's output.
 */
#include <kivcore/console/Command.h>

#include <kivcore/console/CommandRegistry.h>
#include <kivcore/threads/ThreadActivity.h>
#include <kivcore/utility/ScopeExit.h>
#include <kivcore/utility/Strings.h>

namespace kivcore::console {

namespace {

constexpr std::u16string_view kBlanks = u" \t\r\n";

std::u16string_view Trim(std::u16string_view text)
{
    // For blank text the search gives npos, which std::min turns into the size; below, npos + 1
    // wraps to 0. Both leave an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

} // namespace

bool ExecuteCommand(std::u16string const& line, UTF16OutputStream& output)
{
    std::u16string_view const text = Trim(line);
    std::u16string const name(text.substr(0, text.find_first_of(kBlanks)));
    std::unique_ptr<Command> const command = CommandRegistry::CreateCommand(name);
    if (!command)
        return false;

    // Flushes on every way out, including an exception from Execute, so output written before a
    // failure still reaches the sink.
    utility::ScopeExit const flush([&] { output.Flush(); });
    threads::ActivityScope const activity(threads::ActivityKind::kCommand, utility::UTF16to8(name));
    command->mOutput = &output;
    command->Execute(std::u16string(Trim(text.substr(name.size()))));
    return true;
}

std::u16string GetUnknownCommandMessage(std::u16string const& line)
{
    return u"Command " + line + u" unknown!. Try 'con.help'.\r\n";
}

} // namespace kivcore::console
