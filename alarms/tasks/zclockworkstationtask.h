#ifndef ZCLOCKWORKSTATIONTASK_H
#define ZCLOCKWORKSTATIONTASK_H

#include "zasystemactiontask.h"

// Locks the workstation's display: a system action without parameters or editor.
class ZcLockWorkstationTask : public ZaSystemActionTask
{
    Q_OBJECT

public:
    explicit ZcLockWorkstationTask(QObject* parent = nullptr);

    ZaTask* clone() const override;
    QString name() const override;
    QString description() const override;
};

#endif
