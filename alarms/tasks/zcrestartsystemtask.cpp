#include "zcrestartsystemtask.h"

ZcRestartSystemTask::ZcRestartSystemTask(QObject* parent)
    : ZaSystemActionTask(RestartSystemTask, RestartAction, ":/Images/Tasks/Reboot.png", parent)
{
}

ZaTask* ZcRestartSystemTask::clone() const
{
    return new ZcRestartSystemTask();
}

QString ZcRestartSystemTask::name() const
{
    return tr("Restart system");
}

QString ZcRestartSystemTask::description() const
{
    return tr("Restart system");
}
