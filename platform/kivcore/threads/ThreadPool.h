#pragma once

#include <kivcore/threads/AsyncExecutor.h>

#include <memory>
#include <string>

namespace kivcore::threads {

/// A fixed number of named worker threads.
class ThreadPool : public AsyncThreadedExecutor
{
public:
    /// The threads are called "<name> 1", "<name> 2" and so on.
    ThreadPool(std::string const& name, int threadCount);
    ~ThreadPool() override;

    /// Waits for the jobs that are running. No other job runs afterwards.
    void Stop();

    bool CanExecuteHere() const override;

protected:
    void DoExecute(Job job, Delay delay) override;

private:
    struct Workers;
    std::unique_ptr<Workers> mWorkers;
};

} // namespace kivcore::threads
