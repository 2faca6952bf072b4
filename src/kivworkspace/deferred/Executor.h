#pragma once

#include <kivworkspace/Common.h>

#include <kivcore/threads/AsyncExecutor.h>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

namespace twisted {

/// Where a callback has to run. The thread that fires the deferred waits for it there, so the chain stays in order.
class KIVWORKSPACE_API executor
{
public:
    virtual ~executor() = default;

    virtual bool can_execute_here() = 0;
    virtual void execute(boost::function<void()> const& function) = 0;
};

using executor_ptr = boost::shared_ptr<executor>;

/// Runs callbacks in an event loop, such as the main thread's.
class KIVWORKSPACE_API eventloop_executor : public executor
{
public:
    explicit eventloop_executor(boost::shared_ptr<kivcore::threads::AsyncEventLoopAdaptor> loop);

    static executor_ptr create(boost::shared_ptr<kivcore::threads::AsyncEventLoopAdaptor> const& loop);

    bool can_execute_here() override { return mLoop->CanExecuteHere(); }
    void execute(boost::function<void()> const& function) override { mLoop->Execute(function); }

private:
    boost::shared_ptr<kivcore::threads::AsyncEventLoopAdaptor> mLoop;
};

/// Runs callbacks in a pool of worker threads.
class KIVWORKSPACE_API threaded_executor : public executor
{
public:
    explicit threaded_executor(boost::shared_ptr<kivcore::threads::AsyncThreadedExecutor> pool);

    static executor_ptr create(boost::shared_ptr<kivcore::threads::AsyncThreadedExecutor> const& pool);

    bool can_execute_here() override { return mPool->CanExecuteHere(); }
    void execute(boost::function<void()> const& function) override { mPool->Execute(function); }

private:
    boost::shared_ptr<kivcore::threads::AsyncThreadedExecutor> mPool;
};

} // namespace twisted
