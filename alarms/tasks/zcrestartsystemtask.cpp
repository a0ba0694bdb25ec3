#include "zcrestartsystemtask.h"

#include "systemactions.h"

ZcRestartSystemTask::ZcRestartSystemTask(QObject* parent)
    : ZaTask(parent)
{
}

int ZcRestartSystemTask::edit(QWidget*)
{
    return 1;
}

int ZcRestartSystemTask::execute()
{
    setFinished();
    return performSystemAction(RestartAction) ? TaskDone : TaskFailed;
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

QIcon ZcRestartSystemTask::icon() const
{
    return QIcon(QStringLiteral(":/Images/Tasks/Reboot.png"));
}
