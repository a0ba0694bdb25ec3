#include "zclockworkstationtask.h"

#include "systemactions.h"

ZcLockWorkstationTask::ZcLockWorkstationTask(QObject* parent)
    : ZaTask(parent)
{
}

int ZcLockWorkstationTask::edit(QWidget*)
{
    return 1;
}

int ZcLockWorkstationTask::execute()
{
    setFinished();
    return performSystemAction(LockWorkstationAction) ? TaskDone : TaskFailed;
}

ZaTask* ZcLockWorkstationTask::clone() const
{
    return new ZcLockWorkstationTask();
}

QString ZcLockWorkstationTask::name() const
{
    return tr("Locks the workstation's display");
}

QString ZcLockWorkstationTask::description() const
{
    return tr("Locking a workstation protects it from unauthorized use");
}

QIcon ZcLockWorkstationTask::icon() const
{
    return QIcon(QStringLiteral(":/Images/Tasks/Lock.png"));
}
