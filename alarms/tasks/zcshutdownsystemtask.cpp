#include "zcshutdownsystemtask.h"

ZcShutdownSystemTask::ZcShutdownSystemTask(QObject* parent)
    : ZaSystemActionTask(ShutdownSystemTask, ShutdownAction, ":/Images/Tasks/Shutdown.png", parent)
{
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
