/*
 * Gives the system-action base the log-off type, action and icon and names the task; its clone is
 * a fresh task that copies no parameters.
 */
#include "zclogoffsystemtask.h"

ZcLogOffSystemTask::ZcLogOffSystemTask(QObject* parent)
    : ZaSystemActionTask(LogOffSystemTask, LogOffAction, ":/Images/Tasks/Logoff.png", parent)
{
}

ZaTask* ZcLogOffSystemTask::clone() const
{
    return new ZcLogOffSystemTask();
}

QString ZcLogOffSystemTask::name() const
{
    return tr("Log off user");
}

QString ZcLogOffSystemTask::description() const
{
    return tr("Log off user from system");
}
