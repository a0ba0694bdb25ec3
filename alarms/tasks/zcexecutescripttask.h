#ifndef ZCEXECUTESCRIPTTASK_H
#define ZCEXECUTESCRIPTTASK_H

#include "scriptrunner.h"
#include "taskfileproblem.h"
#include "zatask.h"

#include <QProcess>

class ZcScriptProcess;

// Runs the script text of "SCRIPT" from a fresh temporary file, optionally
// sending its standard output to "OUTPUTFILE" and waiting for its end.
// Anything on its error output, a non-zero exit code or a crash is reported
// as a "Script error" popup. The output file is opened away from the alarm
// tick (ZcPathJobs) and the script starts once it is; a file that cannot be
// used fails the task, told once with the file and the reason.
class ZcExecuteScriptTask : public ZaTask
{
    Q_OBJECT

public:
    explicit ZcExecuteScriptTask(QObject* parent = nullptr);
    ~ZcExecuteScriptTask() override;

    bool hasSettings() const override { return true; }
    int edit(QWidget* parent) override;
    int execute() override;
    ZaTask* clone() const override;
    int group() const override { return ExecuteGroup; }
    int type() const override { return ExecuteScriptTask; }
    QString name() const override;
    QString description() const override;
    QIcon icon() const override;
    bool allowsMultiple() const override { return true; }
    bool isSystemShutdown() const override { return false; }

public slots:
    void onProcessFinished(int exitCode, QProcess::ExitStatus exitStatus);

signals:
    // The run asked by execute ended: the script finished, did not start,
    // or its output file was refused.
    void runEnded();

private:
    bool startScript(int outputDescriptor);
    void outputOpened(ZcPathJobs::ZeStatus status, const ScriptRunner::ZsOutputFile& output);
    void refuseOutput(TaskFileProblem::ZeProblem problem, int error = 0);
    void collectErrorOutput();
    void onFailedToStart();
    void postScriptError(const QString& text);

    ZcScriptProcess* m_process = nullptr;
    QString m_outputPath;
    bool m_openingOutput = false;
    ScriptRunner::ZsScriptFile m_scriptFile;
    QByteArray m_errorOutput;
};

#endif
