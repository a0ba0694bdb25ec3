#ifndef ZCEXECUTESCRIPTTASK_H
#define ZCEXECUTESCRIPTTASK_H

#include "scriptrunner.h"
#include "zatask.h"

#include <QProcess>

// Runs the script text of "SCRIPT" from a fresh temporary file, optionally
// sending its standard output to "OUTPUTFILE" and waiting for its end.
// Anything on its error output, a non-zero exit code or a crash is reported
// as a "Script error" popup.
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

private:
    void collectErrorOutput();
    void onFailedToStart();
    void postScriptError(const QString& text);

    QProcess* m_process = nullptr;
    ScriptRunner::ZsScriptFile m_scriptFile;
    QByteArray m_errorOutput;
};

#endif
