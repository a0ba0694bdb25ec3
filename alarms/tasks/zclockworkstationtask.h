#ifndef ZCLOCKWORKSTATIONTASK_H
#define ZCLOCKWORKSTATIONTASK_H

#include "zatask.h"

// Locks the workstation's display: a system action without parameters or editor.
class ZcLockWorkstationTask : public ZaTask
{
    Q_OBJECT

public:
    explicit ZcLockWorkstationTask(QObject* parent = nullptr);

    bool hasSettings() const override { return false; }
    int edit(QWidget* parent) override;
    int execute() override;
    ZaTask* clone() const override;
    int group() const override { return SystemGroup; }
    int type() const override { return LockWorkstationTask; }
    QString name() const override;
    QString description() const override;
    QIcon icon() const override;
    bool allowsMultiple() const override { return false; }
    bool isSystemShutdown() const override { return false; }
};

#endif
