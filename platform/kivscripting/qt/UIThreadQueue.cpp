#include <kivscripting/threads/UIThread.h>

#include <QCoreApplication>
#include <QThread>

namespace kivscripting::threads {

bool PostToUIThread(FunctionExecutor job)
{
    QCoreApplication* const application = QCoreApplication::instance();
    return application && QMetaObject::invokeMethod(application, std::move(job), Qt::QueuedConnection);
}

bool IsUIThread()
{
    QCoreApplication const* const application = QCoreApplication::instance();
    return application && application->thread() == QThread::currentThread();
}

} // namespace kivscripting::threads
