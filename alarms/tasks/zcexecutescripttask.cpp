#include "zcexecutescripttask.h"

#include "zcalarmmanager.h"
#include "zctaskhooks.h"

#include <QColor>
#include <QEventLoop>

namespace {

// Error output kept for the popup; the rest is read and dropped.
const int kMaxErrorOutput = 16384;

// The alarm tick waits this long at most for the interpreter to start; a
// later failure to start is reported when it comes.
const int kStartWaitMs = 1000;

}

ZcExecuteScriptTask::ZcExecuteScriptTask(QObject* parent)
    : ZaTask(parent)
    , m_process(new QProcess(this))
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
    if (m_process->state() != QProcess::NotRunning)
        return TaskFailed;

    m_scriptFile = ScriptRunner::createScriptFile(script.toUtf8());
    if (m_scriptFile.isNull()) {
        setFinished();
        return TaskFailed;
    }

    ScriptRunner::setOutputFile(m_process, saveOutput ? outputFile : QString());
    m_errorOutput.clear();
    ScriptRunner::start(m_process, m_scriptFile);
    // A failure to start is handled by onFailedToStart, also one that comes
    // after this bounded wait.
    if (!m_process->waitForStarted(kStartWaitMs) && m_process->state() == QProcess::NotRunning)
        return TaskFailed;

    if (waitFinished) {
        // The clock and the alarm tick go on while the script runs. Members
        // are not touched after the wait: the task may be gone by then.
        QEventLoop loop;
        connect(m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                &QEventLoop::quit);
        if (m_process->state() != QProcess::NotRunning)
            loop.exec();
    }
    return TaskDone;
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
}

void ZcExecuteScriptTask::onFailedToStart()
{
    ScriptRunner::removeScriptFile(m_scriptFile);
    m_scriptFile = ScriptRunner::ZsScriptFile();
    postScriptError(m_process->errorString());
    setFinished();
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
