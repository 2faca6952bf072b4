/*
 * Adapts an event loop or a thread pool to the one interface that callback chains use: each class
 * forwards both calls to the object it holds, and shares its ownership so that it outlives the
 * last pending use.
 */
#include <kivworkspace/deferred/Executor.h>

#include <boost/make_shared.hpp>

namespace twisted {

using kivcore::threads::AsyncEventLoopAdaptor;
using kivcore::threads::AsyncThreadedExecutor;

eventloop_executor::eventloop_executor(boost::shared_ptr<AsyncEventLoopAdaptor> loop) : mLoop(std::move(loop)) {}

executor_ptr eventloop_executor::create(boost::shared_ptr<AsyncEventLoopAdaptor> const& loop)
{
    return boost::make_shared<eventloop_executor>(loop);
}

threaded_executor::threaded_executor(boost::shared_ptr<AsyncThreadedExecutor> pool) : mPool(std::move(pool)) {}

executor_ptr threaded_executor::create(boost::shared_ptr<AsyncThreadedExecutor> const& pool)
{
    return boost::make_shared<threaded_executor>(pool);
}

} // namespace twisted
