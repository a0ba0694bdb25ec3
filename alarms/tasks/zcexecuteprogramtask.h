#ifndef ZCEXECUTEPROGRAMTASK_H
#define ZCEXECUTEPROGRAMTASK_H

#include "taskfileproblem.h"
#include "zatask.h"

// Opens a program with its parameters, or a document in its application.
// The file is looked at and a program started on a thread of its own
// (ZcPathJobs), so a share that does not answer never holds the alarm tick
// or the editor; `execute` returns once that is asked, and the task is
// finished with the answer. A file that is no regular file, another user's
// in a folder others can write, not there in time, or whose start the
// system refused (a mount where nothing may run) fails the task, told once
// with the file and the reason.
class ZcExecuteProgramTask : public ZaTask
{
    Q_OBJECT

public:
    explicit ZcExecuteProgramTask(QObject* parent = nullptr);

    bool hasSettings() const override { return true; }
    int edit(QWidget* parent) override;
    int execute() override;
    ZaTask* clone() const override;
    int group() const override { return ExecuteGroup; }
    int type() const override { return ExecuteProgramTask; }
    QString name() const override;
    QString description() const override;
    QIcon icon() const override;
    bool allowsMultiple() const override { return true; }
    bool isSystemShutdown() const override { return false; }

private:
    struct ZsLaunch {
        int result = 0;
        int target = 0;
        int error = 0;    // errno of a start that failed
        QString document; // as the look reached it
    };
    void launched(ZcPathJobs::ZeStatus status, const ZsLaunch& launch, const QString& file);
    void tell(const QString& file, TaskFileProblem::ZeProblem problem);
    void tell(const QString& file, const QString& reason);
};

#endif
