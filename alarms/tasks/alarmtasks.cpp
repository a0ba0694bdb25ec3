#include "alarmtasks.h"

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
    return {new ZcLockWorkstationTask(), new ZcLogOffSystemTask(), new ZcRestartSystemTask(),
            new ZcShutdownSystemTask(),  new ZcMessageBoxTask(),   new ZcPopupBoxTask(),
            new ZcPlaySoundTask(),       new ZcExecuteProgramTask(), new ZcExecuteScriptTask()};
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
    return nullptr;
}
