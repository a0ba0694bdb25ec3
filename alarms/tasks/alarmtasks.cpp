/*
 * Maps task type ids to the concrete task classes: createTask builds one task for an id,
 * createTaskPrototypes builds one of each of the nine kinds in the dialog's order, and
 * registerAlarmTasks hands that list to the alarm manager.
 */
#include "alarmtasks.h"

#include "zcalarmmanager.h"
#include "zcexecuteprogramtask.h"
#include "zcexecutescripttask.h"
#include "zclockworkstationtask.h"
#include "zclogoffsystemtask.h"
#include "zcmessageboxtask.h"
#include "zcplaysoundtask.h"
#include "zcpopupboxtask.h"
#include "zcrestartsystemtask.h"
#include "zcshutdownsystemtask.h"

QList<ZaTask*> createTaskPrototypes()
{
    QList<ZaTask*> prototypes;
    // The order of this list, not that of the switch below, sets the order in which the kinds are
    // registered.
    for (int type : {ZaTask::LockWorkstationTask, ZaTask::LogOffSystemTask, ZaTask::RestartSystemTask,
                     ZaTask::ShutdownSystemTask, ZaTask::MessageBoxTask, ZaTask::PopupBoxTask, ZaTask::PlaySoundTask,
                     ZaTask::ExecuteProgramTask, ZaTask::ExecuteScriptTask})
        prototypes << createTask(type);
    return prototypes;
}

void registerAlarmTasks(ZcAlarmManager* manager)
{
    // Each prototype is passed on as created; nothing here keeps the list.
    for (ZaTask* prototype : createTaskPrototypes())
        manager->registerTaskPrototype(prototype);
}

ZaTask* createTask(int type)
{
    switch (type) {
    case ZaTask::ShutdownSystemTask:
        return new ZcShutdownSystemTask();
    case ZaTask::RestartSystemTask:
        return new ZcRestartSystemTask();
    case ZaTask::LogOffSystemTask:
        return new ZcLogOffSystemTask();
    case ZaTask::LockWorkstationTask:
        return new ZcLockWorkstationTask();
    case ZaTask::MessageBoxTask:
        return new ZcMessageBoxTask();
    case ZaTask::PopupBoxTask:
        return new ZcPopupBoxTask();
    case ZaTask::PlaySoundTask:
        return new ZcPlaySoundTask();
    case ZaTask::ExecuteProgramTask:
        return new ZcExecuteProgramTask();
    case ZaTask::ExecuteScriptTask:
        return new ZcExecuteScriptTask();
    }
    // Any id outside the nine cases reaches this line, so an unknown id gives null rather than a
    // task.
    return nullptr;
}
