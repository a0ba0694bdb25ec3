/*
 * Shared body of the system-action tasks: the type, action and icon path fixed at construction
 * drive type, execute, icon and isSystemShutdown.
 */
#include "zasystemactiontask.h"

ZaSystemActionTask::ZaSystemActionTask(ZeTaskType type, ZeSystemAction action, const char* iconPath,
                                       QObject* parent)
    : ZaTask(parent)
    , m_type(type)
    , m_action(action)
    , m_iconPath(iconPath)
{
}

int ZaSystemActionTask::edit(QWidget*)
{
    return 1;
}

int ZaSystemActionTask::execute()
{
    setFinished();
    // The task is marked finished before the action runs, and the action's success alone picks
    // done or failed.
    return performSystemAction(m_action) ? TaskDone : TaskFailed;
}

QIcon ZaSystemActionTask::icon() const
{
    return QIcon(QLatin1String(m_iconPath));
}

bool ZaSystemActionTask::isSystemShutdown() const
{
    // Only shutdown and restart count as a system shutdown.
    return m_action == ShutdownAction || m_action == RestartAction;
}
