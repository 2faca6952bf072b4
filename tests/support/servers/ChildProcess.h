#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace test {

/// A program that runs beside the test and never outlives it.
class ChildProcess
{
public:
    /// Its output and its errors go to the file.
    ChildProcess(std::vector<std::string> const& command, std::string const& outputFile);
    ~ChildProcess();

    ChildProcess(ChildProcess const&) = delete;
    ChildProcess& operator=(ChildProcess const&) = delete;

    void Signal(int signal) const;

    /// The exit code, or -1 when a signal ended it.
    int Wait();

private:
    pid_t mID;
};

} // namespace test
