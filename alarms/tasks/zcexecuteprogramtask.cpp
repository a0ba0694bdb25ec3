#include "zcexecuteprogramtask.h"

#include "programlauncher.h"
#include "zctaskhooks.h"

ZcExecuteProgramTask::ZcExecuteProgramTask(QObject* parent)
    : ZaTask(parent)
{
}

int ZcExecuteProgramTask::edit(QWidget* parent)
{
    return ZcTaskHooks::edit(this, parent);
}

int ZcExecuteProgramTask::execute()
{
    const QString executable = parameter(QStringLiteral("EXECUTABLE")).toString();
    const QString parameters = parameter(QStringLiteral("PARAMETERS")).toString();
    const int windowStyle = parameter(QStringLiteral("WINDOWSTYLE")).toInt();
    setFinished();
    if (windowStyle < ProgramLauncher::ShowNormal || windowStyle > ProgramLauncher::ShowMinimized)
        return TaskFailed;
    const int result = ProgramLauncher::openFile(executable, parameters, windowStyle);
    return result > 32 ? TaskDone : TaskFailed;
}

ZaTask* ZcExecuteProgramTask::clone() const
{
    ZcExecuteProgramTask* task = new ZcExecuteProgramTask();
    task->setParameters(parameters());
    return task;
}

QString ZcExecuteProgramTask::name() const
{
    return tr("Open application or document");
}

QString ZcExecuteProgramTask::description() const
{
    return tr("Open application or document");
}

QIcon ZcExecuteProgramTask::icon() const
{
    return QIcon(QStringLiteral(":/Images/Tasks/ExecuteProgram.png"));
}
