/*
 * Gives the system-action base the lock-workstation type, action and icon; the class only adds
 * names and a clone that copies no parameters.
 */
#include "zclockworkstationtask.h"

ZcLockWorkstationTask::ZcLockWorkstationTask(QObject* parent)
    : ZaSystemActionTask(LockWorkstationTask, LockWorkstationAction, ":/Images/Tasks/Lock.png", parent)
{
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
