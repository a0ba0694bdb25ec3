/*
 * Runs the open-program task in two halves: execute checks the parameters and asks ZcPathJobs to
 * run the launch away from the calling thread, and launched receives the answer. Both halves end
 * the task with setFinished, and each failure is reported through the alarm manager's notice with
 * the file and a reason built by the two tell overloads.
 */
#include "zcexecuteprogramtask.h"

#include "programlauncher.h"
#include "zcalarmmanager.h"
#include "zctaskhooks.h"

#include <QColor>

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
    // A window style outside the ShowNormal to ShowMinimized range, or an empty executable, fails
    // the task before any job is started.
    if (windowStyle < ProgramLauncher::ShowNormal || windowStyle > ProgramLauncher::ShowMinimized
        || executable.isEmpty()) {
        setFinished();
        return TaskFailed;
    }
    // The job lambda captures only copies of the two strings and fills a ZsLaunch by value; the
    // answer lambda brings that result back to this task together with the file.
    const ZcPathJobs::ZeStatus status = ZcPathJobs::run<ZsLaunch>(
        executable, this,
        [executable, parameters] {
            ZsLaunch launch;
            ProgramLauncher::ZeTarget target = ProgramLauncher::Missing;
            launch.result =
                ProgramLauncher::launchProgram(executable, parameters, &target, &launch.document, &launch.error);
            launch.target = target;
            return launch;
        },
        [this, executable](ZcPathJobs::ZeStatus answer, const ZsLaunch& launch) { launched(answer, launch, executable); });
    // Any status other than Answered ends the task here, with the text of the matching file
    // problem.
    if (status != ZcPathJobs::Answered) {
        setFinished();
        tell(executable, TaskFileProblem::ofJob(status));
        return TaskFailed;
    }
    // Done means only that the launch was handed over; how it went is settled in launched.
    return TaskDone;
}

void ZcExecuteProgramTask::launched(ZcPathJobs::ZeStatus status, const ZsLaunch& launch, const QString& file)
{
    setFinished();
    if (status != ZcPathJobs::Answered) {
        tell(file, TaskFileProblem::ofJob(status));
        return;
    }
    // Its start refused: nowhere it may run, arguments too long...
    if (launch.error != 0) {
        tell(file, TaskFileProblem::text(TaskFileProblem::NotOpened, launch.error));
        return;
    }
    // The target decides what is told: a document is opened in its application, a program is told
    // only when its start did not finish within the timeout, and the three file problems are told
    // with their text.
    switch (launch.target) {
    case ProgramLauncher::Document:
        ProgramLauncher::openDocument(launch.document);
        break;
    case ProgramLauncher::Program:
        if (launch.result == ProgramLauncher::StartNotFinished)
            tell(file, tr("Its start did not finish within %1 seconds.").arg(ZcPathJobs::kDefaultTimeoutMs / 1000));
        break;
    case ProgramLauncher::NotAFile:
        tell(file, TaskFileProblem::NotRegular);
        break;
    case ProgramLauncher::AnotherUsersFile:
        tell(file, TaskFileProblem::AnotherUsers);
        break;
    case ProgramLauncher::LinkLoop:
        tell(file, TaskFileProblem::LinkLoop);
        break;
    default:
        break; // started, or missing as the shell's failures are: not shown
    }
}

void ZcExecuteProgramTask::tell(const QString& file, TaskFileProblem::ZeProblem problem)
{
    // Only NotAnswering names a file system in its text, so only then is the folder looked up.
    const QString folder =
        problem == TaskFileProblem::NotAnswering ? ZcPathJobs::fileSystemOf(file) : QString();
    tell(file, TaskFileProblem::text(problem, 0, folder));
}

void ZcExecuteProgramTask::tell(const QString& file, const QString& reason)
{
    const QString text = tr("The alarm's program or document %1 cannot be opened.").arg(file) + QLatin1Char('\n') + reason;
    // The notice has a title, no icon and a fixed red tint.
    ZcAlarmManager::instance()->notify(tr("Can't open application or document"), text, QIcon(), QColor(204, 102, 102),
                                       false, false);
}

ZaTask* ZcExecuteProgramTask::clone() const
{
    ZcExecuteProgramTask* task = new ZcExecuteProgramTask();
    // The clone has no parent and takes a copy of the parameters as its only state.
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
