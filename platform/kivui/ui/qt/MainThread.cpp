#include <kivcore/threads/AsyncExecutor.h>
#include <kivui/ui/Scheduler.h>
#include <kivui/ui/UI_NodeManager.h>

#include <QCoreApplication>

#include <mutex>

// Makes Qt's event loop the core library's main thread for as long as there is an application object.

namespace kivui::qt {

namespace {

using namespace kivcore::threads;

/// Keeps a thread that still holds the executor from posting to an application that is gone.
std::mutex gLoopMutex;
QObject* gLoop = nullptr;

void RunAfter(Job const& job, Delay delay)
{
    if (delay == Delay::zero())
        return ui::CallReportingErrors(job);

    auto const timer = std::make_shared<ui::Timer>();
    timer->Start(std::chrono::duration<double>(delay).count(), [timer, job] { job(); });
}

void Post(Job job, Delay delay)
{
    std::lock_guard const lock(gLoopMutex);
    if (gLoop)
        QMetaObject::invokeMethod(
            gLoop, [job = std::move(job), delay] { RunAfter(job, delay); }, Qt::QueuedConnection);
}

void SetLoop(QObject* loop)
{
    std::lock_guard const lock(gLoopMutex);
    gLoop = loop;
}

void UnregisterEventLoop()
{
    RegisterMainThread(nullptr);
    SetLoop(nullptr);
}

void RegisterEventLoop()
{
    SetLoop(QCoreApplication::instance());
    RegisterMainThread(boost::make_shared<AsyncEventLoopAdaptor>(Post));
    qAddPostRoutine(UnregisterEventLoop);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(RegisterEventLoop)

} // namespace kivui::qt
