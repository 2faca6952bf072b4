#include "support/servers/ChildProcess.h"

#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace test {

ChildProcess::ChildProcess(std::vector<std::string> const& command, std::string const& outputFile)
{
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string const& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    mID = fork();
    if (mID < 0)
        throw std::runtime_error("cannot start " + command.front());
    if (mID == 0)
    {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        int const output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execvp(arguments.front(), arguments.data());
        _exit(127);
    }
}

ChildProcess::~ChildProcess()
{
    if (mID > 0)
    {
        Signal(SIGKILL);
        Wait();
    }
}

void ChildProcess::Signal(int signal) const
{
    if (mID > 0)
        kill(mID, signal);
}

int ChildProcess::Wait()
{
    int status = 0;
    waitpid(std::exchange(mID, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace test
