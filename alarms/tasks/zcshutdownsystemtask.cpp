#include "zcshutdownsystemtask.h"

#include "systemactions.h"

ZcShutdownSystemTask::ZcShutdownSystemTask(QObject* parent)
    : ZaTask(parent)
{
}

int ZcShutdownSystemTask::edit(QWidget*)
{
    return 1;
}

int ZcShutdownSystemTask::execute()
{
    setFinished();
    return performSystemAction(ShutdownAction) ? TaskDone : TaskFailed;
}

ZaTask* ZcShutdownSystemTask::clone() const
{
    return new ZcShutdownSystemTask();
}

QString ZcShutdownSystemTask::name() const
{
    return tr("Shutdown system");
}

QString ZcShutdownSystemTask::description() const
{
    return tr("Shutdown system");
}

QIcon ZcShutdownSystemTask::icon() const
{
    return QIcon(QStringLiteral(":/Images/Tasks/Shutdown.png"));
}
