#include "zclogoffsystemtask.h"

#include "systemactions.h"

ZcLogOffSystemTask::ZcLogOffSystemTask(QObject* parent)
    : ZaTask(parent)
{
}

int ZcLogOffSystemTask::edit(QWidget*)
{
    return 1;
}

int ZcLogOffSystemTask::execute()
{
    setFinished();
    return performSystemAction(LogOffAction) ? TaskDone : TaskFailed;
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

QIcon ZcLogOffSystemTask::icon() const
{
    return QIcon(QStringLiteral(":/Images/Tasks/Logoff.png"));
}
