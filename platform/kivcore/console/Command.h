#pragma once

#include <kivcore/UTF16OutputStream.h>

#include <string>

namespace kivcore::console {

/// A console command. The registry makes a new object for every run.
class Command
{
public:
    Command(std::u16string name, std::u16string help) : mName(std::move(name)), mHelp(std::move(help)) {}
    virtual ~Command() = default;

    std::u16string const& GetName() const { return mName; }
    std::u16string const& GetHelp() const { return mHelp; }

    /// `arguments` is the rest of the command line, without blanks at its ends.
    virtual void Execute(std::u16string const& arguments) = 0;

protected:
    /// Where the output of this run goes; for use inside `Execute`.
    UTF16OutputStream& Out() const { return *mOutput; }

private:
    friend bool ExecuteCommand(std::u16string const& line, UTF16OutputStream& output);

    std::u16string mName;
    std::u16string mHelp;
    UTF16OutputStream* mOutput = nullptr;
};

/// Runs a command line on the calling thread and flushes the output. Answers false when its first word names no
/// command; what the command raises reaches the caller.
bool ExecuteCommand(std::u16string const& line, UTF16OutputStream& output);

/// The line that tells the user that `ExecuteCommand` answered false.
std::u16string GetUnknownCommandMessage(std::u16string const& line);

} // namespace kivcore::console
