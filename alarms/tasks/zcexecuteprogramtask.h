#ifndef ZCEXECUTEPROGRAMTASK_H
#define ZCEXECUTEPROGRAMTASK_H

#include "zatask.h"

// Opens a program with its parameters, or a document in its application.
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
};

#endif
