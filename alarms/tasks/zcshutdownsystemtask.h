#ifndef ZCSHUTDOWNSYSTEMTASK_H
#define ZCSHUTDOWNSYSTEMTASK_H

#include "zasystemactiontask.h"

// Shutdown system: a system action without parameters or editor.
class ZcShutdownSystemTask : public ZaSystemActionTask
{
    Q_OBJECT

public:
    explicit ZcShutdownSystemTask(QObject* parent = nullptr);

    ZaTask* clone() const override;
    QString name() const override;
    QString description() const override;
};

#endif
