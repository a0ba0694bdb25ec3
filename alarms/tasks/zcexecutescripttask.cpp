#include "zcexecutescripttask.h"

#include "runtimefolder.h"
#include "zcalarmmanager.h"
#include "zcscriptprocess.h"
#include "zctaskhooks.h"

#include <QColor>
#include <QDir>
#include <QEventLoop>

#include <cerrno>

namespace {

// Error output kept for the popup; the rest is read and dropped.
const int kMaxErrorOutput = 16384;

// The alarm tick waits this long at most for the interpreter to start; a
// later failure to start is reported when it comes.
const int kStartWaitMs = 1000;

}

ZcExecuteScriptTask::ZcExecuteScriptTask(QObject* parent)
    : ZaTask(parent)
    , m_process(new ZcScriptProcess(this))
{
    connect(m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &ZcExecuteScriptTask::onProcessFinished);
    connect(m_process, &QProcess::readyReadStandardError, this, &ZcExecuteScriptTask::collectErrorOutput);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            onFailedToStart();
    });
    // Output that goes to no file is not kept.
    connect(m_process, &QProcess::readyReadStandardOutput, m_process, [this] { m_process->readAllStandardOutput(); });
}

ZcExecuteScriptTask::~ZcExecuteScriptTask()
{
    if (m_process->state() != QProcess::NotRunning) {
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(3000);
    }
    ScriptRunner::removeScriptFile(m_scriptFile);
}

int ZcExecuteScriptTask::edit(QWidget* parent)
{
    return ZcTaskHooks::edit(this, parent);
}

int ZcExecuteScriptTask::execute()
{
    const QVariant scriptValue = parameter(QStringLiteral("SCRIPT"));
    const QString script = scriptValue.isValid() ? scriptValue.toString() : ScriptRunner::defaultScript();
    const bool saveOutput = parameter(QStringLiteral("SAVEOUTPUT")).toBool();
    const QString outputFile = parameter(QStringLiteral("OUTPUTFILE")).toString();
    const bool waitFinished = parameter(QStringLiteral("WAITFINISHED")).toBool();

    // One script at a time per task: the running one finishes this task.
    if (m_process->state() != QProcess::NotRunning || m_openingOutput)
        return TaskFailed;

    m_scriptFile = ScriptRunner::createScriptFile(script.toUtf8());
    if (m_scriptFile.isNull()) {
        // No private folder (another user's, say), or it cannot be written.
        const QString folder = ScriptRunner::scriptFolder();
        setFinished();
        postScriptError(tr("The script could not be written in the folder %1.")
                            .arg(QDir::toNativeSeparators(folder.isEmpty() ? runtimeFolderPath() : folder)));
        return TaskFailed;
    }
    m_errorOutput.clear();

    if (saveOutput && !outputFile.isEmpty()) {
        // Opened on a thread of its own: a FIFO or a share that does not
        // answer never holds the tick. The script starts with the answer.
        m_outputPath = outputFile;
        m_openingOutput = true;
        const ZcPathJobs::ZeStatus status = ZcPathJobs::run<ScriptRunner::ZsOutputFile>(
            outputFile, this, [outputFile] { return ScriptRunner::openOutputFile(outputFile); },
            [this](ZcPathJobs::ZeStatus answer, const ScriptRunner::ZsOutputFile& output) {
                outputOpened(answer, output);
            });
        if (status != ZcPathJobs::Answered) {
            refuseOutput(TaskFileProblem::ofJob(status));
            return TaskFailed;
        }
    } else if (!startScript(-1)) {
        return TaskFailed;
    }

    if (waitFinished) {
        // The clock and the alarm tick go on while the script runs. Members
        // are not touched after the wait: the task may be gone by then.
        QEventLoop loop;
        connect(this, &ZcExecuteScriptTask::runEnded, &loop, &QEventLoop::quit);
        connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
        connect(m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                &QEventLoop::quit);
        if (m_openingOutput || m_process->state() != QProcess::NotRunning)
            loop.exec();
    }
    return TaskDone;
}

// False when the interpreter did not start within the bounded wait and is
// not starting either.
bool ZcExecuteScriptTask::startScript(int outputDescriptor)
{
    m_process->setOutputDescriptor(outputDescriptor);
    ScriptRunner::start(m_process, m_scriptFile);
    m_process->setOutputDescriptor(-1);
    // A failure to start is handled by onFailedToStart, also one that comes
    // after this bounded wait.
    return m_process->waitForStarted(kStartWaitMs) || m_process->state() != QProcess::NotRunning;
}

void ZcExecuteScriptTask::outputOpened(ZcPathJobs::ZeStatus status, const ScriptRunner::ZsOutputFile& output)
{
    m_openingOutput = false;
    if (status != ZcPathJobs::Answered) {
        refuseOutput(TaskFileProblem::ofJob(status));
        return;
    }
    switch (output.problem) {
    case ScriptRunner::OutputOpened:
        startScript(output.fd());
        return;
    case ScriptRunner::OutputNotRegular:
        refuseOutput(TaskFileProblem::NotRegular);
        return;
    case ScriptRunner::OutputIsLink:
        refuseOutput(TaskFileProblem::IsLink);
        return;
    case ScriptRunner::OutputOfAnotherUser:
        refuseOutput(TaskFileProblem::AnotherUsers);
        return;
    case ScriptRunner::OutputNotOpened:
        break;
    }
    // Its last name is never followed: a loop is on the road to its folder.
    if (output.error == ELOOP)
        refuseOutput(TaskFileProblem::LinkLoop);
    else
        refuseOutput(TaskFileProblem::NotOpened, output.error);
}

// The script is not run; the task ends and says why.
void ZcExecuteScriptTask::refuseOutput(TaskFileProblem::ZeProblem problem, int error)
{
    m_openingOutput = false;
    ScriptRunner::removeScriptFile(m_scriptFile);
    m_scriptFile = ScriptRunner::ZsScriptFile();
    setFinished();
    const QString folder =
        problem == TaskFileProblem::NotAnswering ? ZcPathJobs::fileSystemOf(m_outputPath) : QString();
    const QString text = tr("The script's output file %1 cannot be written.").arg(m_outputPath) + QLatin1Char('\n')
        + TaskFileProblem::text(problem, error, folder);
    ZcAlarmManager::instance()->notify(tr("Can't save script output"), text, QIcon(), QColor(204, 102, 102), false,
                                       false);
    emit runEnded();
}

void ZcExecuteScriptTask::collectErrorOutput()
{
    const QByteArray chunk = m_process->readAllStandardError();
    const int room = kMaxErrorOutput - m_errorOutput.size();
    if (room > 0)
        m_errorOutput += chunk.left(room);
}

void ZcExecuteScriptTask::onProcessFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    ScriptRunner::removeScriptFile(m_scriptFile);
    m_scriptFile = ScriptRunner::ZsScriptFile();
    m_process->readAllStandardOutput();
    collectErrorOutput();
    if (exitCode != 0 || exitStatus != QProcess::NormalExit || !m_errorOutput.isEmpty())
        postScriptError(QString::fromUtf8(m_errorOutput));
    m_errorOutput.clear();
    setFinished();
    emit runEnded();
}

void ZcExecuteScriptTask::onFailedToStart()
{
    ScriptRunner::removeScriptFile(m_scriptFile);
    m_scriptFile = ScriptRunner::ZsScriptFile();
    postScriptError(m_process->errorString());
    setFinished();
    emit runEnded();
}

void ZcExecuteScriptTask::postScriptError(const QString& text)
{
    ZcAlarmManager::instance()->notify(tr("Script error"), text, QIcon(), QColor(204, 102, 102), false, false);
}

ZaTask* ZcExecuteScriptTask::clone() const
{
    ZcExecuteScriptTask* task = new ZcExecuteScriptTask();
    task->setParameters(parameters());
    return task;
}

QString ZcExecuteScriptTask::name() const
{
    return tr("Execute batch script");
}

QString ZcExecuteScriptTask::description() const
{
    return QString();
}

QIcon ZcExecuteScriptTask::icon() const
{
    return QIcon(QStringLiteral(":/Images/Tasks/ExecuteScript.png"));
}
